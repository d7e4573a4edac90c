// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMdzLst.h"

namespace {

constexpr TKolumnaListy kKolumnyMdzLst[] = {
    {"MSZ_KOD", 120},
    {"MSZ_NAZWA", 250},
    {"GMS_KOD", 150},
    {"MSZ_NUMER_INW", 140},
    {"MSZ_NUMER_FABRYCZNY", 140},
    {"MSZ_KOD_KRESKOWY", 120, false},
    {"MSZ_DATA_WYCOFANIA", 100, false},
};

}   // namespace

// A row here is just a pair of activity and object, so the mask leaves only the buttons that add
// and delete it.
const TOpisListy kOpisMdzLst = {"fmMdzLst", kKolumnyMdzLst, pbEdytuj | pbKlonuj};

#include "moc_ufmMdzLst.cpp"
