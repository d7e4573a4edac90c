// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzlMszLst.h"

namespace {

constexpr TKolumnaListy kKolumnyDzlMszLst[] = {{"DZL_KOD", 120}, {"DZL_OPIS", 400}};

}   // namespace

// The mask removes editing and cloning, so a row can only be added or deleted.
const TOpisListy kOpisDzlMszLst = {"fmDzlMszLst", kKolumnyDzlMszLst, pbEdytuj | pbKlonuj};

#include "moc_ufmDzlMszLst.cpp"
