// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOdp: the waste of a recipe (ODPADY, MI_ODP). A new waste row starts from the choice of an
// active product that is not an end product; it is written with the recipe's right, since it is
// part of the recipe.

#include "uLog.h"

class LogOdp : public TLog
{
public:
    LogOdp();

    QString NewPKValue() override;
    // The product list in choose mode, then the form in insert mode with the product; 0 when no
    // product was chosen (nothing written).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // The product list of waste products in choose mode with the parameters; the chosen key, 0 or
    // less when none.
    static int WybierzProdukt(TAppMapa params, QWidget *owner);
};
