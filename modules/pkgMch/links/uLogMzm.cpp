// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMzm.h"

#include "Identifiers.h"

// Supplies the shared link logic with the columns for substitute objects.
LogMzm::LogMzm() : LogPowiazanieMsz(IDX("MI_MZM"), "P_MZM_ID", "FK_MZM_MSZ", "FK_MZM_MSZ_ZAMIENNIK")
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}
