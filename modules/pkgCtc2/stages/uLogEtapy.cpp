// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEtapy.h"

#include "Identifiers.h"
#include "uCtcPrawa.h"
#include "uAppLog.h"

// Stage and task records share the CRM edit right, set on construction, but draw new keys from
// separate generators, P_PET_ID and P_PZD_ID.
LogPet::LogPet() : TLog(IDX("MI_PET"))
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
}

QString LogPet::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PET_ID"));
}

LogPzd::LogPzd() : TLog(IDX("MI_PZD"))
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
}

QString LogPzd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PZD_ID"));
}
