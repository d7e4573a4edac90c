// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszCzasyPv (PV_MSZ_CZASY over V_MASZYNY_ANALIZA_CZASOW, MI_MASZYNY_ANALIZA_CZASOW): minutes of
// maintenance work by object and employee in the rows and type of service order in the columns; the
// date groupings and the period filter on DATA.
// A period is a whole period (this week Monday to Sunday, this month to its last day), else the
// pivot base's; the details strip is shown.

#include "uMchPivot.h"

class TfmMszCzasyPv : public TfmMszPv
{
    Q_OBJECT

public:
    TfmMszCzasyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszCzasyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
};
