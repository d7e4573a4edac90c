// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMzmLst: the substitutes of an object (MI_MZM).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMzmLst;

class TfmMzmLst : public TfmMchListaOpisana<kOpisMzmLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
