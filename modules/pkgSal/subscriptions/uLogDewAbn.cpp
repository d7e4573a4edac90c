// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDewAbn.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogDewAbn::LogDewAbn() : TLog(IDX("MI_DEWABN"))
{
    // The links of issued sales documents: under the right to issue them.
    UstawPrawa(QStringLiteral("UPR_SPR_WDK"));
}

QString LogDewAbn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEWABN_ID"));
}
