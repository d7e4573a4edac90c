// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmIewRapLst: the report of intra-Community acquisitions or supplies (V_INTRASTAT_RAPORT,
// MI_IEWRAP): net values summed per contractor and triangular flag for the direction KIERUNEK and
// the dates DATA_OD to DATA_DO of its parameters, each condition only when given.

#include "uxfmLista.h"

class TfmIewRapLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmIewRapLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIewRapLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIewRapLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
