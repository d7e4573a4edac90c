// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDczLst.h"

namespace {

// Rows come from MI_DCZ, one per part; the quantity column alone names an editor item, cxerIlosc.
constexpr TKolumnaListy kKolumny[] = {{"PRD_KOD", 150}, {"PRD_NAZWA", 300}, {"ILOSC", 100, true, "cxerIlosc"}};

}   // namespace

const TOpisListy kOpisDczLst = {"fmDczLst", kKolumny, pbKlonuj};

#include "moc_ufmDczLst.cpp"
