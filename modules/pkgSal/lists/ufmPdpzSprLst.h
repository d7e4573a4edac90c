// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPdpzSprLst: the sold batches (MI_PDPZSPR over V_PDPZ_SPRZEDAZ), " · PARTIE · " unless the
// opener names a title: document items with the batch they were issued from, its price and the sale
// price. FK_KNT (the item's document's contractor), FK_DPZ and FK_PRD above 0 each narrow the list.

#include "uxfmLista.h"

class TfmPdpzSprLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPdpzSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPdpzSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};
