// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOkrLst: the billing periods (V_OKRESY, MI_OKR): name, number and unit; the list frame's own
// add, edit, clone and delete on LogOkr.

#include "uxfmLista.h"

class TfmOkrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOkrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOkrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
