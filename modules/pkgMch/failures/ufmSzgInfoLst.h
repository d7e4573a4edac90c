// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSzgInfoLst: the open failure reports (status 0) of the information panel (MI_SZG_INFO over
// V_SERWIS_ZGLOSZENIA). "Zlecenie" makes a service order from the current report, which then leaves
// the list; "Drukuj" prints the current report.

#include "uxfmLista.h"

class QToolButton;

class TfmSzgInfoLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSzgInfoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSzgInfoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    QToolButton *sbZlecenie = nullptr;

private:
    void zbuduj();
};
