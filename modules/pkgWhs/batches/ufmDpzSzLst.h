// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzSzLst: the deliveries of a product, one row per batch received on an approved receipt
// (MI_DPZSZ over the batch-and-document view the opener passes), in the order of their entry;
// FK_MGZ narrows them to a warehouse. Commands (ExecCmd):
//     "aktualizuj_warunki"  the warehouse of the map's FK_MGZ replaces the list's (1)
// The button sbDrukujPartie prints the labels of the selected batches (PI_PRTNSRDS); for one
// batch it asks first how many labels and what quantity per package (DI_PRT_DS_PRN).

#include "uxfmListaZalezna.h"

class TfmDpzSzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzSzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzSzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzSzLst() override;

    void AfterCreate() override;
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void sbDrukujPartieClick();

    QToolButton *sbDrukujPartie = nullptr;

private:
    void zbuduj();
};
