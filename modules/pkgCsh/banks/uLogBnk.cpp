// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogBnk.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uCshPrawa.h"

// Ties the bank logic to the MI_BNK index and the finance right, and gets new keys from
// AppLog::GenId.
LogBnk::LogBnk() : TLog(IDX("MI_BNK"))
{
    UstawPrawa(csh::kPrawoFinansow);
}

QString LogBnk::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_BNK_ID"));
}
