// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMcwLst.h"

namespace {

// Describes the feature value list: the feature's name beside its value.
constexpr TKolumnaListy kKolumnyMcwLst[] = {{"MCC_NAZWA", 200}, {"WARTOSC", 200}};

}   // namespace

// The mask names the buttons this edit-only list goes without.
const TOpisListy kOpisMcwLst = {"fmMcwLst", kKolumnyMcwLst, pbDodaj | pbKlonuj | pbUsun};

#include "moc_ufmMcwLst.cpp"
