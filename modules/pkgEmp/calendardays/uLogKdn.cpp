// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKdn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uEmpPrawa.h"

// Guards MI_KDN records with emp::kPrawoEdycji and draws their new keys from P_KDN_ID.
LogKdn::LogKdn() : TLog(IDX("MI_KDN"))
{
    UstawPrawa(emp::kPrawoEdycji);
}

QString LogKdn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KDN_ID"));
}
