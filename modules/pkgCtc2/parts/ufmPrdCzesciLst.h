// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrdCzesciLst: the products that are parts, consumables and spare parts (V_PRODUKTY over MI_PRD,
// MI_PRDCZESCI), also the parts picker of other modules: never system products, only the active ones
// with TYLKO_AKTYWNE exactly "1". A product added or cloned here is a part, whatever the caller's
// values say.

#include "uxfmLista.h"

class TfmPrdCzesciLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrdCzesciLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrdCzesciLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrdCzesciLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
