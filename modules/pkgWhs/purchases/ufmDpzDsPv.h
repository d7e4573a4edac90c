// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzDsPv: the purchase analysis (PV_DPZDS over V_DPZ_DS_PV, MI_DPZDSPV), " · ANALIZA ZAKUPÓW · ":
// the received purchase lines of approved documents by supplier in the rows, quantity, average
// purchase price and value with their trends in the data area, the product, groups, document kind,
// series and supplier's name as filters; the date groupings and the period filter on DATA_PRZYJECIA.
// A period box left unticked shows today's date.

#include "uxfmPivot.h"

class TfmDpzDsPv : public TxfmPivot
{
    Q_OBJECT

public:
    // Named by its class, as the base names each analysis.
    using TxfmPivot::TxfmPivot;
    ~TfmDpzDsPv() override;

    void AfterCreate() override;
    // The base's; then today's date in an unticked period box (the base sets the period's dates here).
    void BeforeShow() override;
};
