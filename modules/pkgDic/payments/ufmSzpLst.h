// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSzpLst: the payment methods (V_SPOSOB_ZAPLATY, MI_SZP) in their display order, with the default
// register and whether it may be changed. Add, edit and copy go through the logic, which has the
// database renumber the positions; the whole list is read again afterwards.

#include "uxfmLista.h"

class TfmSzpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSzpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSzpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSzpLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // The current method only (no multiple selection).
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
