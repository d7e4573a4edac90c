// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmDynPivot: the pivot frame of the generated analyses. Its constructor runs the presentation
// action PREZENTACJA with OWNER = paGrid and DONT_OPEN_QUERY, takes the generated grid over as
// pvMain, sorts its fields into SortFields and SortByFields by the presentation set PARAM_SET and
// its percent-variation fields into TrendFields. A refresh sends the period's condition text
// (and the caller's WARUNEK, and the settlement batch of WARUNEK_ROZLICZENIE) to the presentation
// entity through PRESENTATION_DO_REFRESH_WARUNEK; the frame's own query takes no part.
//
// Layouts are keyed by MAIN_INDEX_PIVOT_INI and the column PREZENTACJA: every owner's layouts are
// offered, and another owner's default serves when the user has none.

#include "uxfmPivot.h"

class PKGXVIEWS_EXPORT TxfmDynPivot : public TxfmPivot
{
    Q_OBJECT

public:
    TxfmDynPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    // The pivot creators' signature: keeps the map and reads _@SQL_INDEX, nothing else.
    TxfmDynPivot(int sqlIndex, int unused, TAppMapa *params, QWidget *owner);
    ~TxfmDynPivot() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void Refresh(int mode) override;
    void HideFilterItems() override;
    bool SaRekordy() const override;
    TxUkladyAnalizKlucz KluczUkladow() const override;
    QString LinkPomocy() const override;

    // The condition text of the current period and switches (what Refresh sends).
    QString TekstWarunku() const;
    // The first field whose component name equals the name (ignoring case); -1 when none.
    int PvFieldByName(const QString &name) const;
    void ExpandPivot();

    QString FrameName;
    QString ConditionTable;
    QString ConditionDateColumn;
    QString PresentationName;
    bool RefreshAllowed = false;

private:
    void przejmijSiatke();
    void klasyfikujPola();
};
