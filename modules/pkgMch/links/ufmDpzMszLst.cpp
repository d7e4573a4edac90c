// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzMszLst.h"

namespace {

constexpr TKolumnaListy kKolumnyDpzMszLst[] = {
    {"DEW_KOD"},
    {"DEW_DATA_EWIDENCJI"},
    {"DEW_DATA_WYSTAWIENIA"},
    {"STATUS", 100, true, "imDewStatus"},
    {"PRD_KOD"},
    {"PRD_NAZWA"},
    {"ILOSC", 100, true, "cxerIlosc"},
    {"JM_BAZOWA_KOD"},
    {"WARTOSC", 100, true, "cxerCena"},
};

}   // namespace

const TOpisListy kOpisDpzMszLst = {"fmDpzMszLst", kKolumnyDpzMszLst, pbDodaj | pbKlonuj | pbUsun, true};

#include "moc_ufmDpzMszLst.cpp"
