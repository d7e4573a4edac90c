// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWlt.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uDicPrawa.h"

// Ties the shared logic to MI_WLT and its right; new keys come through P_WLT_ID.
LogWlt::LogWlt() : TLog(IDX("MI_WLT"))
{
    UstawPrawa(dic::kPrawoSlownikow);
}

QString LogWlt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WLT_ID"));
}
