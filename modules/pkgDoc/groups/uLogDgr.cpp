// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDgr.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Places group maintenance under the right UPR_ADM_KNF and draws new keys from P_DGR_ID.
LogDgr::LogDgr() : TLog(IDX("MI_DGR"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
}

QString LogDgr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DGR_ID"));
}
