// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEtk.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Binds the labels' logic to its register number, its right and its key generator.
LogEtk::LogEtk() : TLog(IDX("MI_ETK"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
}

QString LogEtk::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ETK_ID"));
}
