// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCzn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uRtePrawa.h"

LogCzn::LogCzn() : TLog(IDX("MI_CZN"))
{
    UstawPrawa(rte::kPrawoTechnologii);
}

// New keys are drawn through AppLog::GenId under the name P_CZN_ID, as text.
QString LogCzn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CZN_ID"));
}
