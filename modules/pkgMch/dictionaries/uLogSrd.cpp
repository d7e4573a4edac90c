// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSrd.h"

#include "Identifiers.h"

// The last argument makes TYP the scope, so the record's own TYP limits which codes are compared.
LogSrd::LogSrd() : LogSlownikMsz(IDX("MI_SRD"), "P_SRD_ID", "KOD", "Rodzaj o podanym kodzie już istnieje.", "TYP")
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}
