// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZmwPv (PV_ZMW over V_ZAMOWIENIA_PV, MI_ZMWPV): the orders analysis " · ANALIZA ZAMÓWIEŃ · ":
// the lines of approved customer orders by issue date, product, group and family, contractor and
// recipe, summing ordered quantities and net values in PLN with their change between periods and
// the realised and unrealised parts.

#include "uxfmPivot.h"

class TfmZmwPv : public TxfmPivot
{
    Q_OBJECT

public:
    // Named by its class, as the base names each analysis.
    using TxfmPivot::TxfmPivot;
    ~TfmZmwPv() override;

    void AfterCreate() override;

private:
    void dodajPola();
};
