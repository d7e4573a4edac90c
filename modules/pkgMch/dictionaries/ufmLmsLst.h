// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLmsLst: the list of object locations (LOKALIZACJE_MASZYN, MI_LMS): code and description, under
// the base's title.

#include "uMchSlownikLista.h"

extern const TOpisSlownika kOpisLmsLst;

class TfmLmsLst : public TfmMchSlownikOpisany<kOpisLmsLst>
{
    Q_OBJECT
public:
    using TfmMchSlownikOpisany::TfmMchSlownikOpisany;
};
