// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSpsLst: the downtimes of an order (SERWIS_PRZESTOJE, MI_SPS), planned ones in the order form
// (RZECZYWISTY "0") and actual ones in the execution form ("1"); a new downtime is of the list's kind.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisSpsLst;

class TfmSpsLst : public TfmMchListaOpisana<kOpisSpsLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
