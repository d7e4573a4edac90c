// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKcnLst: the CN codes (V_KODY_CN, MI_KCN): code, description, supplementary unit and the mass
// flag as "Tak"/"Nie", the count of codes in the footer; no clone.

#include "uxfmLista.h"

class TfmKcnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKcnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKcnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKcnLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
