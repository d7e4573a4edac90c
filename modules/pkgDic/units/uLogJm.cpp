// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogJm.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uDicPrawa.h"

// Sets the rights for units of measure and draws new keys from a database generator.
LogJm::LogJm() : TLog(IDX("MI_JM"))
{
    UstawPrawa(dic::kPrawoJednostek);
}

QString LogJm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_JM_ID"));
}
