// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of components: TfmZsrLstZal (MI_ZSR), the components of one order item or of one serial
// number (then only those outside any order), with "Informacje" opening the batches of the current
// component's line; TfmZprpzSurLst (MI_ZPRPZSUR), the raw materials of the listed unfinished items
// with what the workers took, used and returned, optionally of one warehouse.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QToolButton;

class TfmZsrLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZsrLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZsrLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZsrLstZal() override;

    // A serial number's components: those of no order.
    void AfterCreate() override;
    // "ZUZYCIE" "1" gives the edit back where editing is disabled.
    void BeforeShow() override;
    // The batches of the current component's line in their list window; nothing without rows.
    void sbPartieClick();

    QToolButton *sbPartie = nullptr;

private:
    void zbuduj();
};

class TfmZprpzSurLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZprpzSurLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprpzSurLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprpzSurLst() override;

    // The title, the warehouse of "MGZ_ID" when above 0, items at 1 to 3 of "ID_ZPRPZ_LST" only.
    void AfterCreate() override;

private:
    void zbuduj();
};
