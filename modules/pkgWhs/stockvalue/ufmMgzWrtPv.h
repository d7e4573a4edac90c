// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMgzWrtPv: the receipts and issues analysis (PV_MGZWRT over V_MGZ_DOKUMENTY_WARTOSC_PRD),
// " · ANALIZA PRZYCHODÓW I ROZCHODÓW · ": the warehouse document lines by document in the rows,
// quantity and value with their trends in the data area, the document kind, direction, series,
// contractor, product, groups, warehouse and purchase price available; the date groupings and the
// period filter on DEW_DATA_EWIDENCJI. A period box left unticked shows today's date.

#include "uxfmPivot.h"

class TfmMgzWrtPv : public TxfmPivot
{
    Q_OBJECT

public:
    // Named by its class, as the base names each analysis.
    using TxfmPivot::TxfmPivot;

    void AfterCreate() override;
    // The base's; then today's date in an unticked period box (the base sets the period's dates here).
    void BeforeShow() override;
};
