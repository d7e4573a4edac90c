// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSzgLst: the register of failure reports (V_SERWIS_ZGLOSZENIA, MI_SZG), also opened to choose a
// report for a service order, then limited to the object of the parameter FK_SZG_MSZ. "Zlecenie"
// makes a service order from the current report and lets the main window recount open reports
// (REFRESH_AWARIE); "Drukuj" prints the current report.

#include "uxfmLista.h"

class QToolButton;

class TfmSzgLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    QToolButton *sbZlecenie = nullptr;

private:
    void zbuduj();
};
