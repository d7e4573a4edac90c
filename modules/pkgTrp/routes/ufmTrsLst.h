// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTrsLst: the routes (V_TRASY, MI_TRS), titled " · LISTA TRAS · ", sorted on the code, with
// the travel time as text and the length. System routes are left out unless the caller sets
// _@NO_SYS_RECORDS itself.

#include "uxfmLista.h"

class TfmTrsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTrsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTrsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTrsLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
