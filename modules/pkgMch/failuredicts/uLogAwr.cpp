// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAwr.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties the logic object to MI_AWR and its three rights, and draws new keys from P_AWR_ID.
LogAwr::LogAwr() : TLog(IDX("MI_AWR"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN")});
}

QString LogAwr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_AWR_ID"));
}
