// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogHst.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Binds the change history's logic to its register number, its viewing right and its key
// generator.
LogHst::LogHst() : TLog(IDX("MI_HST"))
{
    UstawPrawa(QStringLiteral("UPR_QVR_HST"));
}

QString LogHst::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_HST_ID"));
}
