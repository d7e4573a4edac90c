// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDkl.h"

#include "Identifiers.h"
#include "uAppLog.h"

LogDkl::LogDkl() : TLog(IDX("MI_DKL"))
{
    // The rows belong to the orders plug-in's collector exchange: the order register's right.
    UstawPrawa(QStringLiteral("UPR_ZMW_EWD"));
}

QString LogDkl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DKL_ID"));
}
