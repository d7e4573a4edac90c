// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPCcWrLst: the picker of the feature values offered for a product (V_PRD_CECHY_WARTOSCI,
// MI_PCCWR). With FK_PRD it lists only that product's values, kept across refreshes, and its add
// makes a value of the product's feature group.

#include "uxfmLista.h"

class TfmPCcWrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPCcWrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPCcWrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPCcWrLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
