// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpw.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Ties the shared logic to MI_DPW, with keys drawn under P_DPW_ID.
LogDpw::LogDpw() : TLogPozycjiDokumentu(IDX("MI_DPW"))
{}

QString LogDpw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPW_ID"));
}
