// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The feature stock lists: the feature products of one base product (ID_PRD_BAZOWY).
//     TfmPccPrLst   for receipts (MI_PCCPR over V_PCC_PRZYJECIE), always in the current warehouse
//     TfmPccSmgLst  for issues (MI_PCCSMG over V_PCC_STANY_MAGAZYNOWE) in FK_MGZ (or the current
//                   warehouse) at the prices of FK_CNN (or the default price list), in stock only
//                   unless "Stany zerowe" is down (it starts so when the last stock-for-issue list
//                   closed with all stock shown)
// "Add" is operation 1 of the feature logic (MI_PCC) for the base product (0 without one), "edit"
// the feature product's edit form (MI_PRDCECHY); no clone, no delete. The current row is
// remembered in the login map for the next list of the same kind.

#include "uxfmLista.h"

class QToolButton;

// What both lists share.
class TfmPccLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPccLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const char *klucz);
    TfmPccLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const char *klucz);

    void BeforeDestroy() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

protected:
    // The footers, the hidden buttons and the remembered row; then the base product's condition.
    void przygotuj();
    void warunekProduktu();
    QString m_klucz;   // the remembered row's key in the login map
};

class TfmPccPrLst : public TfmPccLst
{
    Q_OBJECT
public:
    TfmPccPrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPccPrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

class TfmPccSmgLst : public TfmPccLst
{
    Q_OBJECT
public:
    TfmPccSmgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPccSmgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    void RefreshRecord(int id, TAppMapa *values) override;
    void sbStanyZeroweClick();

    QToolButton *sbStanyZerowe = nullptr;

private:
    void zbuduj();
};
