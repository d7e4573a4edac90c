// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSprPv: the sales analysis (PV_SPR over V_DEW_SPRZEDAZ_PV, MI_DEWSPRPV), " · ANALIZA SPRZEDAŻY · ":
// sold lines of approved documents by sale date, buyer, payer, product, group, cashier, payment
// method and loyalty points, with net and gross values in the base currency and their trends.
// Corrections and automatic kinds never count; non-turnover kinds only for a user with UPR_SPR_WSZ.

#include "uxfmPivot.h"

#include <memory>

namespace vyn::widgets {
class EditItem;
}

class TfmSprPv : public TxfmPivot
{
    Q_OBJECT

public:
    // Named by its class, as the base names each analysis.
    using TxfmPivot::TxfmPivot;
    ~TfmSprPv() override;

    void AfterCreate() override;

private:
    void dodajPola();
    void dodajWarunki();
    // The product type shown as its picture and name.
    std::shared_ptr<vyn::widgets::EditItem> typAsortymentu;
};
