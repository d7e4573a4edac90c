// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMpw.h"

#include "Identifiers.h"

// Supplies the shared link logic with the columns for related objects.
LogMpw::LogMpw() : LogPowiazanieMsz(IDX("MI_MPW"), "P_MPW_ID", "FK_MPW_MSZ", "FK_MPW_MSZ_POWIAZANA")
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}
