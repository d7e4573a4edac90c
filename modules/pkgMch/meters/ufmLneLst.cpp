// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLneLst.h"

// Describes the production line list purely as data, columns, default title and two detail tabs,
// for the template base that TfmLneLst instantiates on this object.
const TOpisSlownika kOpisLneLst = {
    "fmLneLst",
    {{"ID", 60, false, false}, {"KOD", 124}, {"NAZWA", 200}, {"STAN_LICZNIKA", 100}, {"OPIS", 400}},
    " · LINIE PRODUKCYJNE · ",
    true,
    {{"tsLws", "Odczyty licznika", "MI_LWS", "MI_LWS", "MI_LWS", "FK_LWS_LNE", {}},
     {"tsMaszyny", "Obiekty", "MI_MSZZAL", "MI_MSZ", "MI_MSZ", "FK_LNE", {{"LISTA_LNE", "1"}}}},
};

#include "moc_ufmLneLst.cpp"
