// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAdr.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogAdr::LogAdr() : TLog(IDX("MI_ADR"))
{
    // An address is part of its contractor: whoever edits contractors keeps their addresses.
    UstawPrawa(
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_USW")});
}

QString LogAdr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ADR_ID"));
}
