// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The documents plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user) and the plug-in loaded by the host's loader
// from the program folder, as at start; reads and writes through a connection of the test's own.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uModuly.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace doc_test {

// Once per test program: whether the plug-in loaded.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        aplikacjaPoZalogowaniu();
        return tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDoc.so"));
    }();
    return zaladowany;
}

inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString();
}

class Dokumenty : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    MessageRecorder komunikaty;
};

} // namespace doc_test
