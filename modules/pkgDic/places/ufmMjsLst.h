// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMjsLst: the places (V_MIEJSCOWOSCI, MI_MJS) by name, with their province.

#include "uxfmLista.h"

class TfmMjsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMjsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMjsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMjsLst() override;

private:
    void zbuduj();
};
