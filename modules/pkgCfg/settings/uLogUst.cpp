// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogUst.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Binds the MI_UST logic to its one right and its own key generator.
LogUst::LogUst() : TLog(IDX("MI_UST"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
}

QString LogUst::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_UST_ID"));
}
