// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmEtkLst: the labels of one register (MI_ETK over V_ETYKIETY), the register's identifier number
// given by the caller as _MI (a whole number; any other text lists nothing). Adding and cloning
// pass _MI on to the editor, which files the new label under that register.

#include "uxfmLista.h"

class TfmEtkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmEtkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEtkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEtkLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
    TAppMapa *zRejestrem(TAppMapa *params, TAppMapa &wlasne) const;
};
