// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSaw.h"

#include "Identifiers.h"

// Hands the key generator, the unique column and the refusal message to LogSlownikMsz, then sets
// the rights.
LogSaw::LogSaw() : LogSlownikMsz(IDX("MI_SAW"), "P_SAW_ID", "NAZWA", "Skutek awarii o podanej nazwie już istnieje")
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN")});
}
