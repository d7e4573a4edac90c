// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The features plug-in on the test program's database, loaded by the host's loader as at start.
// Rows are written and read back through the test's own connection, a second one beside the
// program's.

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppInterface.h"
#include "uLog.h"

#include <gtest/gtest.h>

namespace ftr_test {

// The plug-in loaded once per program, as the host loads it at start.
inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgFtr.so"));
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::logika;
using vyn::test::prawa;
using vyn::test::tekst;
using vyn::test::wiersz;
using vyn::test::wykonaj;

class Ftr : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty;
};

}   // namespace ftr_test
