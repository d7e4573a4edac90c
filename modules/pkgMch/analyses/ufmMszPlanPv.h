// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszPlanPv (PV_MSZ_PLAN over V_DZIALANIA_PLAN, MI_DPL): the activity plan as planned minutes by
// object group and activity group in the rows and by year and week (collapsed) in the columns. The
// filter-area fields stay visible; "Planuj" runs the plan generation, "Drukuj" the print of the work
// to do for the ticked bounds; a period is a whole period (this week Monday to Sunday, this year to
// 31 December); the details strip's "Edytuj" shows the keys of the selected rows.

#include "uMchPivot.h"

class QToolButton;

class TfmMszPlanPv : public TfmMszPv
{
    Q_OBJECT

public:
    TfmMszPlanPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszPlanPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void HideFilterItems() override;

    void sbPlanujClick();
    void sbDrukujCzynnosciClick();
    void sbEdytujClick();

    QToolButton *sbPlanuj = nullptr;
    QToolButton *sbDrukujCzynnosci = nullptr;

private:
    void zbuduj();
};
