// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmM2PUslugiLst: the products flagged as services that are linked to an object (MI_M2P_USLUGI);
// adding asks the logic object of the parts for a service.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisM2PUslugiLst;

class TfmM2PUslugiLst : public TfmMchListaOpisana<kOpisM2PUslugiLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
