// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrj.h"

#include "Identifiers.h"
#include "uCtcPrawa.h"
#include "uAppLog.h"

// Puts project records under the shared CRM edit right and draws their new keys from P_PRJ_ID.
LogPrj::LogPrj() : TLog(IDX("MI_PRJ"))
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
}

QString LogPrj::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRJ_ID"));
}
