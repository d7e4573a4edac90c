// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKprLst: the production categories of raw materials (V_KATEGORIE_PRODUKTOW, MI_KPR), titled
// " · GRUPY PRODUKCYJNE SUROWCÓW · " unless the caller gives a title; inactive
// ones only for a service user; the tab "Surowce" lists the focused category's products.
// TfmPrdKprLst: the products of one category (V_PRODUKTY through the product logic, MI_PRDKPR):
// base products only, no system ones; a product added there belongs to the category, and with
// OPERACJE_JEDNYM_OKNEM "1" (handed on to the product logic) the list has no edit button.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmKprLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKprLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsSurowce = nullptr;

private:
    void zbuduj();
};

class TfmPrdKprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrdKprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrdKprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrdKprLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
