// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKjkLst (MI_KJK): the quality controls of one subject, a dependent list filtered by the key it is
// given (an order item's tab); adding starts a control of that subject through the control logic.

#include "uxfmListaZalezna.h"

class TfmKjkLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKjkLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
