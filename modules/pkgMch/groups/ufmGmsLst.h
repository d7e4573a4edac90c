// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGmsLst: the list of object groups (GRUPY_MASZYN, MI_GMS): name and description, titled
// " · GRUPY OBIEKTÓW · " unless the opener gives a title; the tab "Cechy" shows the features of the
// current group (MI_MCC) with the feature list's own buttons.

#include "uMchSlownikLista.h"

extern const TOpisSlownika kOpisGmsLst;

class TfmGmsLst : public TfmMchSlownikOpisany<kOpisGmsLst>
{
    Q_OBJECT
public:
    using TfmMchSlownikOpisany::TfmMchSlownikOpisany;
};
