// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZemLst (MI_ZEM): customer orders with the status the e-shop last reported for them
// (V_DEW_ZO_ETARVO). The parameter "SERIA", when not empty, keeps the list to that series for the
// frame's lifetime. No add, edit or clone; delete goes to the logic object the opener gave.

#include "uxfmLista.h"

class TfmZemLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZemLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZemLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZemLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
