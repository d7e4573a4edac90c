// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDewPrz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uPrzesylkiPrawa.h"

// Puts a second logic on the shipments' table MI_PRZ, adding only their rights and key generator.
LogDewPrz::LogDewPrz() : TLog(IDX("MI_PRZ"))
{
    UstawPrawa(przesylki::kPrawa);
}

QString LogDewPrz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRZ_ID"));
}
