// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZmnLst: the substitutes of one product (V_ZAMIENNIKI, MI_ZMN), sorted by their priority; the
// substitutes tab of the product card and of the product list.

#include "uxfmListaZalezna.h"

class TfmZmnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZmnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZmnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
