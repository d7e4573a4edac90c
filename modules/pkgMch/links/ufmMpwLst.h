// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMpwLst: the related objects (components) of an object (MI_MPW).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMpwLst;

class TfmMpwLst : public TfmMchListaOpisana<kOpisMpwLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
