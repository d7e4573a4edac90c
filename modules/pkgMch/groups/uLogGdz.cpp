// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGdz.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties the shared record logic to MI_GDZ with its three rights, and takes new keys from P_GDZ_ID.
LogGdz::LogGdz() : TLog(IDX("MI_GDZ"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
}

QString LogGdz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GDZ_ID"));
}
