// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmBnkLst: the banks (BANKI, MI_BNK), titled " · LISTA BANKÓW · ", sorted by code with the count
// of banks in the footer; system banks are never listed.

#include "uxfmLista.h"

class TfmBnkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmBnkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmBnkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmBnkLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
