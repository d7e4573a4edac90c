// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDdpLst (MI_DDP, V_DOKUMENTY_DUPLIKATY): the duplicates issued of one document (parameter
// DEW_ID), sorted by the document's code, counted in the footers.

#include "uxfmLista.h"

class TfmDdpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDdpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDdpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The base's conditions and FK_DEW = DEW_ID, taken again at each refresh (no rows for a
    // parameter that is no integer).
    void DodajWarunki() override;

private:
    void zbuduj();
};
