// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPaw.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Uses the same three rights as the failure types, but draws its new keys from P_PAW_ID.
LogPaw::LogPaw() : TLog(IDX("MI_PAW"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN")});
}

QString LogPaw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PAW_ID"));
}
