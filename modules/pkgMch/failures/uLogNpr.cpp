// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogNpr.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Supplies the repair log's identifier and the three rights for its base, and takes new keys from
// P_NPR_ID.
LogNpr::LogNpr() : TLog(IDX("MI_NPR"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN")});
}

QString LogNpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_NPR_ID"));
}
