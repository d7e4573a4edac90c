// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpwRpMmLst: the discrepancy report of warehouse transfers (MI_DPWRPMM over
// V_DPW_RAPORT_NIEZGODNOSCI_MM): the MM- / MM+ pairs whose quantities disagree, as the view decides.
// Read-only whatever the caller asks.

#include "uxfmLista.h"

class TfmDpwRpMmLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDpwRpMmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpwRpMmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpwRpMmLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
