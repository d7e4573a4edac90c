// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKnt2PrdLst: the suppliers of one product (V_KNT_2_PRD, MI_KNT2PRD), the suppliers tab of the
// product card: each link with its contact person and the rate of its currency.

#include "uxfmListaZalezna.h"

class TfmKnt2PrdLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKnt2PrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKnt2PrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
