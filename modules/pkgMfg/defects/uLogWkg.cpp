// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWkg.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMfgPrawa.h"

// Binds defect groups to their table identifier, the quality-control right and a key generator,
// leaving the rest to TLog.
LogWkg::LogWkg() : TLog(IDX("MI_WKG"))
{
    UstawPrawa(mfg::kPrawoKontroliJakosci);
}

QString LogWkg::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WKG_ID"));
}
