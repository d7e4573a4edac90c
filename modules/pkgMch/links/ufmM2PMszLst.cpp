// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmM2PMszLst.h"

namespace {

constexpr TKolumnaListy kKolumnyM2PMszLst[] = {
    {"KOD"},
    {"NAZWA"},
    {"OPIS"},
    {"NUMER_DEKLARACJI_ZGODNOSCI"},
    {"NUMER_UDT"},
    {"DATA_DOPUSZCZENIA"},
    {"DATA_ZAKUPU"},
    {"DATA_ODBIORU"},
    {"NUMER_INW"},
    {"NUMER_FABRYCZNY"},
    {"ROK_PRODUKCJI"},
    {"KNT_KOD"},
    {"KNT_NAZWA"},
    {"GPRD_KOD"},
    {"TMS_NAZWA"},
    {"GMS_NAZWA"},
    {"RODZAJ_TXT"},
    {"DATA_GWARANCJI"},
    {"DATA_WYCOFANIA"},
    {"KOD_KRESKOWY"},
    {"LMS_KOD"},
};

}   // namespace

const TOpisListy kOpisM2PMszLst = {"fmM2PMszLst", kKolumnyM2PMszLst, pbEdytuj | pbKlonuj};

#include "moc_ufmM2PMszLst.cpp"
