// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWrb: products made on maintained objects (WYROBY, MI_WRB). A product and its stages
// (WYROBY_ETAPY, MI_WET) are entered in one form: adding a product runs in a transaction of its
// own, which the stage list and the stage forms share, so that a cancelled form leaves neither the
// product nor its stages. Only the table layer refuses a product (an empty code).

#include "uLog.h"

class LogWrb : public TLog
{
public:
    LogWrb();

    QString NewPKValue() override;
    // Inserts the product of the values map with an empty code unless one is given: its key or the
    // failure code. No validation, no required checks.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *) override;
    // The new product edited in its form: the form's result, or the failed insert's code.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The products' table and the stages' table and view.
    void ZmienDbTech(TvynDbTech *dbt) override;
};
