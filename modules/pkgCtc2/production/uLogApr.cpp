// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogApr.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Puts the member records under a single right and draws their keys from P_APR_ID.
LogApr::LogApr() : TLog(IDX("MI_APR"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
}

QString LogApr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_APR_ID"));
}
