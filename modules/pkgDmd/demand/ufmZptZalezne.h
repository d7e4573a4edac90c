// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dependent lists that explain a product's row of the global demand, each on a tab of it:
//     TfmZptZprLst  MI_ZPTZPR over V_ZAPOTRZEBOWANIE_ZPR: the login's demand of the product summed per
//                   production order, with the order's shortage against the available stock
//     TfmZptPrdLst  MI_ZPTPRD over V_ZAPOTRZEBOWANIE_PRODUKT: the demand summed per ordered set
//     TfmZptZmwLst  MI_ZPTZMW over V_DOKUMENTY_POZYCJE_SZCZEGOLY: the product's supplier-order lines
//                   not fully realised; editing one opens its order
// The first two are read-only and take the master's filters through "aktualizuj_warunki", which
// replaces their fixed conditions on the demand state, the production order and the week (1); any
// other command is "Wywołanie nieznanego polecenia!" and 0.

#include "uxfmListaZalezna.h"

class TfmZptZprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZptZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZptZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZptZprLst() override;

    void AfterCreate() override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};

class TfmZptPrdLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZptPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZptPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZptPrdLst() override;

    void AfterCreate() override;
    // Refreshes without looking for the current record.
    void Refresh(int id) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};

class TfmZptZmwLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZptZmwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZptZmwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZptZmwLst() override;

    // The current line's order document edited by the list's logic object; its answer.
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
