// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application as the login leaves it (LogTestSupport.h: both connections, the constant table,
// the dictionary, user 5 logged in under login record 7), here on workstation 1 and built for the
// database version that a fresh database carries.

#include "LogTestSupport.h"
#include "MessageRecorder.h"

namespace sysdict2 {

using logtest::binValue;
using logtest::count;
using logtest::exec;
using logtest::LoginId;
using logtest::UserId;
using logtest::value;
using logtest::valueIn;

inline const QString WorkstationId = QStringLiteral("1");

// The database version the program is built for: the one a fresh database carries.
inline QString programVersion()
{
    static const QString version = value(QStringLiteral("SELECT WERSJA_PELNA FROM WERSJA")).toString();
    return version;
}

// Every message a test raises is caught here (none is expected unless the test clears it).
class SysTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (AppSql)
            return;
        logtest::application();
        AppData->Stanowisko()[QStringLiteral("ID")] = WorkstationId;
        IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), programVersion());
    }
    void TearDown() override
    {
        EXPECT_EQ(messages.count(), 0) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    }

    MessageRecorder messages{MessageRecorder::Expecting};
};

}   // namespace sysdict2
