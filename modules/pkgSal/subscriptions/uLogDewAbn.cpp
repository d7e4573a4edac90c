// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDewAbn.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogDewAbn::LogDewAbn() : TLog(IDX("MI_DEWABN"))
{}

QString LogDewAbn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEWABN_ID"));
}
