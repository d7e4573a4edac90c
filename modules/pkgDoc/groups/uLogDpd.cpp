// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpd.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Places party maintenance under the right UPR_ADM_KNF and draws new keys from P_DPD_ID.
LogDpd::LogDpd() : TLog(IDX("MI_DPD"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
}

QString LogDpd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPD_ID"));
}
