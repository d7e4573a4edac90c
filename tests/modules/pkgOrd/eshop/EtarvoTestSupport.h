// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test triggers of the e-shop frame's tests, made through the program's own back-end: a trigger made
// from the test's second attachment would not be seen by the program's attachment.

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"

#include <QString>
#include <gtest/gtest.h>

namespace etarvo_test {

// DDL through the program's own back-end, committed: its attachment knows the change at once.
inline bool wProgramie(const QString &sql)
{
    return AppDM->DbT->ModSql(sql) >= 0 && AppDM->DbT->CommitTrans() >= 0;
}

// A trigger of the test, dropped when the test leaves its scope.
class TestowyWyzwalacz
{
public:
    TestowyWyzwalacz(const QString &nazwa, const QString &definicja) : m_nazwa(nazwa)
    {
        EXPECT_TRUE(wProgramie(QStringLiteral("CREATE TRIGGER ") + nazwa + u' ' + definicja));
    }
    ~TestowyWyzwalacz() { EXPECT_TRUE(wProgramie(QStringLiteral("DROP TRIGGER ") + m_nazwa)); }
    TestowyWyzwalacz(const TestowyWyzwalacz &) = delete;
    TestowyWyzwalacz &operator=(const TestowyWyzwalacz &) = delete;

private:
    QString m_nazwa;
};

// Fails (integer division by zero) when the condition holds.
inline QString blad(const QString &warunek)
{
    return QStringLiteral("AS DECLARE N INTEGER = 0; BEGIN IF (") + warunek + QStringLiteral(") THEN N = 1 / N; END");
}

}   // namespace etarvo_test
