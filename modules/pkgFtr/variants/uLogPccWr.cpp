// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPccWr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uFtrPrawa.h"

// Draws new keys from its own generator, under the MI_PCC identifier and the catalogue rights.
LogPccWr::LogPccWr() : TLog(IDX("MI_PCC"))
{
    UstawPrawa(ftr::PrawaKatalogu());
}

QString LogPccWr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PCCWR_ID"));
}
