// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmM2PLst.h"

namespace {

constexpr TKolumnaListy kKolumnyM2PLst[] = {
    {"PRD_KOD", 150},          {"PRD_NAZWA", 200},
    {"PRD_KOD_KRESKOWY", 150}, {"PRD_NUMER_KATALOGOWY", 150},
    {"PRD_OPIS", 300},         {"STAN", 100, true, "cxerIlosc"},
    {"JM_SYMBOL", 100},
};

}   // namespace

const TOpisListy kOpisM2PLst = {"fmM2PLst", kKolumnyM2PLst, pbEdytuj | pbKlonuj, false, nullptr, "PRD_CZESC"};

#include "moc_ufmM2PLst.cpp"
