// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzlMszLst.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {{"DZL_KOD", 120}, {"DZL_OPIS", 400}};

}   // namespace

const TOpisListy kOpisDzlMszLst = {"fmDzlMszLst", kKolumny, pbEdytuj | pbKlonuj};
