// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTsm.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uTrpPrawa.h"

// Gives the vehicle logic its access right and its key generator; everything else comes from TLog.
LogTsm::LogTsm() : TLog(IDX("MI_TSM"))
{
    UstawPrawa(trp::kPrawoTransportu);
}

QString LogTsm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TSM_ID"));
}
