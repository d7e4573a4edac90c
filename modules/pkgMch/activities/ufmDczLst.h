// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDczLst: the parts an activity needs (MI_DCZ) with their quantities; parts are added from the
// product chooser, a quantity is edited in its form, nothing is cloned.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDczLst;

class TfmDczLst : public TfmMchListaOpisana<kOpisDczLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
