// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTmsLst: the list of object types (TYPY_MASZYN, MI_TMS): name and description, titled
// " · TYPY OBIEKTÓW · " unless the opener gives a title.

#include "uMchSlownikLista.h"

extern const TOpisSlownika kOpisTmsLst;

class TfmTmsLst : public TfmMchSlownikOpisany<kOpisTmsLst>
{
    Q_OBJECT
public:
    using TfmMchSlownikOpisany::TfmMchSlownikOpisany;
};
