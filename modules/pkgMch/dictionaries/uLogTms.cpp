// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTms.h"

#include "Identifiers.h"

// The checked column is NAZWA, not KOD, and without a scope it is compared across all types.
LogTms::LogTms() : LogSlownikMsz(IDX("MI_TMS"), "P_TMS_ID", "NAZWA", "Typ obiektu o podanej nazwie już isntnieje.")
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}
