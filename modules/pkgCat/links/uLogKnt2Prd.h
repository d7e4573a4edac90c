// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKnt2Prd: the logic of contractor-product links (KNT_2_PRD, MI_KNT2PRD): a contractor supplies
// a product on its terms. Adding from the contractor side ("PRD_2_KNT" "1") asks for the product
// first; a link without a contractor asks for the contractor. The database keeps one default
// supplier per product.

#include "uLog.h"

class LogKnt2Prd : public TLog
{
public:
    LogKnt2Prd();

    QString NewPKValue() override;
    // The form's result, or 0 when a pick was cancelled.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
