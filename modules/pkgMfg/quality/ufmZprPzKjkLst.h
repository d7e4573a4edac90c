// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprPzKjkLst (MI_ZPRPZKJK): the production-order items whose product is under quality control,
// with the controls of the current item on a tab (a control of the item is started there). Opened
// without a logic object. Its box "Pokazuj tylko nieskontrolowane partie" works the other way round
// from the batch list's: cleared, only items not yet controlled are listed; ticked, all.

#include "uxfmLista.h"

class QCheckBox;

class TfmZprPzKjkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZprPzKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprPzKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprPzKjkLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;

    QCheckBox *ckSkontrolowano = nullptr;
    QWidget *tsKontrole = nullptr;

private:
    void zbuduj();
};
