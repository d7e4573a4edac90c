// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLneLst: the list of production lines (V_LINIE, MI_LNE) with the meter state, titled
// " · LINIE PRODUKCYJNE · " unless the opener gives a title. Its tabs follow the current line: the
// work-time entries of the line ("Odczyty licznika", MI_LWS) and the objects on it ("Obiekty", the
// dependent object list in the mode that assigns existing objects to the line).

#include "uMchSlownikLista.h"

extern const TOpisSlownika kOpisLneLst;

class TfmLneLst : public TfmMchSlownikOpisany<kOpisLneLst>
{
    Q_OBJECT
public:
    using TfmMchSlownikOpisany::TfmMchSlownikOpisany;
};
