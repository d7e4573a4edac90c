// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszAnalizyPv (PV_MSZ_ANALIZY over V_MSZ_ANALIZY_TYGODNIE, MI_MSZANL_TYDZIEN): reliability per
// object and week - work time, downtime, failures, failure rate, MTTF, MTTR and MTBF. Every week of the
// view is shown whatever the period (the period controls are hidden; "Wyczyść filtry" sits on the
// frame's own panel paFiltry); total cells of the four ratios are blank.

#include "uMchPivot.h"

#include <optional>

class TfmMszAnalizyPv : public TfmMszPv
{
    Q_OBJECT

public:
    TfmMszAnalizyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszAnalizyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void DodajWarunki() override;
    // The base's period rule (its controls are hidden).
    void DatyOkresu(int numer, QDate &od, QDate &do_) const override;
    // The text of a data cell: empty for a total of a ratio field, else none (the value's).
    std::optional<QString> pvMainWSP_AWARYJNOSCIGetDisplayText(const vyn::widgets::PivotCell &cell) const;

    QWidget *paFiltry = nullptr;

private:
    void zbuduj();
    bool polePodzialu(int pole) const;
};
