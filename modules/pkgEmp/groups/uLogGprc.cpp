// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGprc.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uEmpPrawa.h"

// Guards adding, editing and deleting with separate employee rights and takes new keys from the
// name P_GPRC_ID.
LogGprc::LogGprc() : TLog(IDX("MI_GPRC"))
{
    UstawPrawa({emp::kPrawoDodawania, emp::kPrawoEdycji, emp::kPrawoUsuwania});
}

QString LogGprc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GPRC_ID"));
}
