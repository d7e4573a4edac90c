// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOscPrdLst: the products a packaging scheme is linked to (V_OSC_2_PRD, MI_OSCPRD).

#include "uxfmListaZalezna.h"

class TfmOscPrdLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOscPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOscPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
