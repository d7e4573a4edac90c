// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDdp.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties the shared logic to MI_DDP, with keys drawn under P_DDP_ID.
LogDdp::LogDdp() : TLogPozycjiDokumentu(IDX("MI_DDP"))
{}

QString LogDdp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DDP_ID"));
}
