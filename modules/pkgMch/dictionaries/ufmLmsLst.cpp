// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLmsLst.h"

// true hides the filter caption, and the empty list means no dependent tabs.
const TOpisSlownika kOpisLmsLst = {
    "fmLmsLst", {{"ID", 60, false, false}, {"KOD", 100}, {"OPIS", 300}}, " · LOKALIZACJE OBIEKTÓW · ", true, {}};

#include "moc_ufmLmsLst.cpp"
