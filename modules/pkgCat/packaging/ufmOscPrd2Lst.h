// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOscPrd2Lst: the packaging schemes of a product (V_OSC_2_PRD, MI_OSCPRD2), on the product card.

#include "uxfmListaZalezna.h"

class TfmOscPrd2Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOscPrd2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOscPrd2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
