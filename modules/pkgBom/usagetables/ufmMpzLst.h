// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMpzLst: the symbols of one usage table (V_MACIERZE_PRZEDZIALY, MI_MPZ) in their order, on the
// page "Symbole" of the usage tables' list and form; no copy.

#include "uxfmListaZalezna.h"

class TfmMpzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
