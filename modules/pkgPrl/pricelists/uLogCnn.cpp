// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCnn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uPrlPrawa.h"

// Sets the right shared by the price list logics and draws new keys from P_CNN_ID.
LogCnn::LogCnn() : TLog(IDX("MI_CNN"))
{
    UstawPrawa(prl::kPrawoCennikow);
}

QString LogCnn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CNN_ID"));
}
