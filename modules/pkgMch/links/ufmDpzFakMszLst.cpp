// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzFakMszLst.h"

namespace {

constexpr TKolumnaListy kKolumnyDpzFakMszLst[] = {
    {"DEW_KOD"},
    {"DEW_DATA_EWIDENCJI"},
    {"DEW_DATA_WYSTAWIENIA"},
    {"PRD_KOD"},
    {"PRD_NAZWA", 100, false},
    {"ILOSC", 100, true, "cxerIlosc"},
    {"JM_BAZOWA_KOD"},
    {"WARTOSC_NETTO", 100, true, "cxerCena"},
    {"WARTOSC_BRUTTO", 100, true, "cxerCena"},
    {"WLT_KOD"},
    {"KNT_KOD"},
    {"KNT_NAZWA", 100, false},
};

}   // namespace

const TOpisListy kOpisDpzFakMszLst = {"fmDpzFakMszLst", kKolumnyDpzFakMszLst, pbDodaj | pbKlonuj | pbUsun, true};

#include "moc_ufmDpzFakMszLst.cpp"
