// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture user's rights between groups of tests of the modules' logic.

#include "ZatwierdzonySql.h"
#include "uAppData.h"

#include <gtest/gtest.h>

namespace vyn::test {

// Each group of tests starts and ends with the fixture user holding the logic's rights, so a group
// that narrows them for its own cases leaves no trace in the next group.
class PrawaGrupy : public ::testing::EmptyTestEventListener
{
    void OnTestSuiteStart(const ::testing::TestSuite &) override { przywroc(); }
    void OnTestSuiteEnd(const ::testing::TestSuite &) override { przywroc(); }
    static void przywroc()
    {
        if (AppData)
            AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = PrawaLogiki();
    }
};

inline const bool kPrawaGrupy = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrawaGrupy);
    return true;
}();

}   // namespace vyn::test
