// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmJmLst: the units of measure (JM, MI_JM) by symbol, with their description.

#include "uxfmLista.h"

class TfmJmLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmJmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmJmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmJmLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
