// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWetLst.h"

namespace {

// Describes the stage list as data, columns in order, which the class template takes through
// kOpisWetLst; a column is therefore changed here, not in the class.
constexpr TKolumnaListy kKolumnyWetLst[] = {
    {"LP", 40},
    {"RODZAJ_TXT", 80},
    {"CZAS", 80, true, "cxerIlosc"},
    {"GMS_NAZWA", 150},
    {"MSZ_KOD", 120},
    {"KOSZT", 80, true, "cxerKwota"},
    {"CYKL", 80, true, "cxerIlosc"},
    {"MSZ_NAZWA", 150, false},
};

}   // namespace

const TOpisListy kOpisWetLst = {"fmWetLst", kKolumnyWetLst, pbKlonuj};

#include "moc_ufmWetLst.cpp"
