// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPaw.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogPaw::LogPaw() : TLog(IDX("MI_PAW"))
{}

QString LogPaw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PAW_ID"));
}
