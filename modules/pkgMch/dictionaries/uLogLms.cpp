// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLms.h"

#include "Identifiers.h"

// Without a fifth argument the scope is empty, so codes are compared across all locations.
LogLms::LogLms() : LogSlownikMsz(IDX("MI_LMS"), "P_LMS_ID", "KOD", "Lokalizacja o podanym kodzie już istnieje.")
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}
