// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzcLst.h"

namespace {

constexpr TKolumnaListy kKolumnyDzcLst[] = {
    {"RODZAJ", 100}, {"OPIS", 150}, {"KOD", 150}, {"STATUS", 100, true, "imSdzStatus"}};

}   // namespace

// The mask names the buttons to take away, so adding, editing and deleting stay and only cloning
// goes.
const TOpisListy kOpisDzcLst = {"fmDzcLst", kKolumnyDzcLst, pbKlonuj};

#include "moc_ufmDzcLst.cpp"
