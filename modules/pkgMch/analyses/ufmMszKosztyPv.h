// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszKosztyPv (PV_MSZ_KOSZTY over V_MASZYNY_ANALIZA_KOSZTOW, MI_MASZYNY_ANALIZA_KOSZTOW): maintenance
// costs by type of service order, kind of object, object and employee in the rows and kind of cost in
// the columns; the date groupings and the period filter on DATA_WYKONANIA.
// A period is a whole period (this week Monday to Sunday, this month to its last day), else the
// pivot base's; the details strip is shown.

#include "uMchPivot.h"

class TfmMszKosztyPv : public TfmMszPv
{
    Q_OBJECT

public:
    TfmMszKosztyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszKosztyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
};
