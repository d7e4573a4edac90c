// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMcc.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties the shared record logic to MI_MCC with its three rights, and takes new keys from P_MCC_ID.
LogMcc::LogMcc() : TLog(IDX("MI_MCC"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}

QString LogMcc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MCC_ID"));
}
