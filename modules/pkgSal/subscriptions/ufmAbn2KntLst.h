// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAbn2KntLst: the subscribers of one subscription (V_ABN_2_KNT, MI_ABN2KNT), a dependent list on
// FK_ABN: the contractor, the documents issued to it, its term and its price rule. No clone.

#include "uxfmListaZalezna.h"

class TfmAbn2KntLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmAbn2KntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAbn2KntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
