// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAgr.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Sets a separate right for each kind of operation on piece-work groups and draws new keys from
// P_AGR_ID.
LogAgr::LogAgr() : TLog(IDX("MI_AGR"))
{
    UstawPrawa(TPrawa{QStringLiteral("UPR_PRD_ZPR_PLN"), TLog::BezPrawa, QStringLiteral("UPR_PRD_ZPR_PLN")});
}

QString LogAgr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_AGR_ID"));
}
