// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKrt.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties identity cards to their add, edit and delete rights and draws each new key from a named
// generator.
LogKrt::LogKrt() : TLog(IDX("MI_KRT"))
{
    UstawPrawa(TPrawa{QStringLiteral("UPR_PRC_KRT_DDJ"), QStringLiteral("UPR_PRC_KRT_EDC"),
                      QStringLiteral("UPR_PRC_KRT_USN")});
}

QString LogKrt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KRT_ID"));
}
