// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCwrLst: the values of a feature group (CECHY_WARTOSCI, MI_CWR), a dependent list filtered on
// FK_CGR, titled " · CECHY ASORTYMENTU · ".

#include "uxfmListaZalezna.h"

class TfmCwrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmCwrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCwrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmCwrLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
