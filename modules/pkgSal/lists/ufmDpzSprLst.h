// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item lists of sales documents, both dependent lists with no add, clone or delete:
// TfmDpzSprLst the items of a sales document (MI_DPZSPR over V_DPZ_DOKUMENT_SPRZEDAZY), sorted by LP,
// with the batch-reservation mark and the button that reserves stock for the current item through
// the item logic; TfmDpzZalLst the items of an advance invoice with their advance amounts
// (MI_DPZZAL over V_DPZ_ZALICZKA) and the sums of the amounts, edited through its logic object.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmDpzSprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The current item's stock reserved (item logic slot 5 with DPZ_ID); refreshed on a positive
    // result, nothing on an empty list.
    void sbRezerwacjeClick();

    QToolButton *sbRezerwacje = nullptr;

private:
    void zbuduj();
};

class TfmDpzZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
