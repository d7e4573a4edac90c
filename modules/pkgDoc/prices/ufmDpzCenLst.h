// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzCenLst (MI_DPZCEN): the lines of one receipt in the purchase-price entry, over the receipt
// lines' view (one row per line of the basic price list CNN_PODSTAWOWY), by LP. The edit passes the
// document and the row's product to the logic's edit; lines are neither added, cloned nor deleted.

#include "uxfmListaZalezna.h"

class TfmDpzCenLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzCenLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzCenLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
