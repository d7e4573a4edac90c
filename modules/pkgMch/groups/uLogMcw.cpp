// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMcw.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

// Ties the shared record logic to MI_MCW, takes new keys from P_MCW_ID and turns error -301 into a
// message that the feature's code must be unique.
LogMcw::LogMcw() : TLog(IDX("MI_MCW"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}

QString LogMcw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MCW_ID"));
}

QString LogMcw::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Kod cechy musi być wartością unikalną."}});
}
