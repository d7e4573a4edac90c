// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPwd.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogPwd::LogPwd() : TLog(IDX("MI_PWD"))
{
    // The same three rights as in LogDpl, so the plan and the notifications are granted together.
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
}

QString LogPwd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PWD_ID"));
}
