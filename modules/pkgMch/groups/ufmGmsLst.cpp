// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGmsLst.h"

// Describes the object group list as data for its template base: columns, default title and one
// tab whose rows are tied to the group by FK_GMS.
const TOpisSlownika kOpisGmsLst = {"fmGmsLst",
                                   {{"ID", 60, false, false}, {"NAZWA", 200}, {"OPIS", 400}},
                                   " · GRUPY OBIEKTÓW · ",
                                   false,
                                   {{"ts1", "Cechy", "MI_MCC", "MI_MCC", "MI_MCC", "FK_GMS", {}}}};

#include "moc_ufmGmsLst.cpp"
