// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRbnLst: the bank accounts and registers of one owner (MI_RBN, "_@FK_FIELD" FK_KNT), a
// dependent tab of the contractor and firm forms. A contractor's accounts show no series, balances
// or invoice flag; adding, editing and cloning tell the logic they come from this list, adding for
// a contractor also that the bank is to be chosen first.

#include "uxfmListaZalezna.h"

class TfmRbnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRbnLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
    QString wlasciciel() const;
};
