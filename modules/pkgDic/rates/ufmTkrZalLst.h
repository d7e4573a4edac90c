// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTkrZalLst: the rate types (MI_TKRZAL) as a dependent list of another window, by code.

#include "uxfmListaZalezna.h"

class TfmTkrZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmTkrZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTkrZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTkrZalLst() override;
};
