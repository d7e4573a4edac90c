// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRjs.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Gives the shared TLog rules their MI_RJS identity, one common right and a key generator.
LogRjs::LogRjs() : TLog(IDX("MI_RJS"))
{
    UstawPrawa(QStringLiteral("UPR_PRC_RJS"));
}

QString LogRjs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RJS_ID"));
}
