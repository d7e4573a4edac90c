// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPljLst: the loyalty points ledger (V_PROGRAM_LOJALNOSCIOWY, MI_PLJ), oldest operation first,
// read-only: no add, edit, clone or delete unless the caller set "_@DISABLE_EDITING" itself.

#include "uxfmLista.h"

class TfmPljLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPljLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
