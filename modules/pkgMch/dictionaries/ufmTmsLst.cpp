// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTmsLst.h"

// Supplies the component name, columns and default title to the template base.
const TOpisSlownika kOpisTmsLst = {
    "fmTmsLst", {{"ID", 60, false, false}, {"NAZWA", 191}, {"OPIS", 445}}, " · TYPY OBIEKTÓW · ", false, {}};

#include "moc_ufmTmsLst.cpp"
