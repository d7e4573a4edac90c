// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills a list grid: builds one SELECT over a view from the list's conditions, its filter
// and its sort order, opens it through a back-end into the grid's data set, optionally
// computes aggregates over the same rows and puts the cursor back on the current record.

#include "vyn_data16_export.h"
#include "uvynSql.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TvynDbTech;
class TvynView;

namespace vyn::data {
class StringList;
}
namespace vyn::rtl {
class DataSet;
}

class VYN_DATA16_EXPORT TvynRefreshData : public QObject
{
public:
    explicit TvynRefreshData(QObject *owner = nullptr);
    ~TvynRefreshData() override;

    void SetAggregates(const QStringList &value) { Aggregates = value; }
    void SetSelectFields(const QStringList &value) { SelectFields = value; }
    void SetView(TvynView *view);
    TvynView *getView() const { return View; }

    // id > 0: afterwards on the record with that key; 0: on the record that was current; < 0: anywhere.
    // Does nothing when not Active or without a view, MainQuery or MainDb.
    void DoRefresh(int id);
    void DoRefresh(bool keepCurrent) { DoRefresh(keepCurrent ? 0 : -1); }

    // -1 when the data set is missing or closed, else its number of rows.
    int xIleRekordow() const;
    bool xSaRekordy() const;
    // The key of the current record; -1 when there is none.
    int xIdRekordu() const;
    int GetCurrentRecord(TvynRecord &record) const;
    int GetDistinctList(vyn::data::StringList *list, const QString &field, bool withPk) const;
    // The ending of a Polish masculine noun after count: "", "y" or "ów".
    static QString Odmien(int count);

    QString ShowSql() const { return Sql; }
    QString ShowWhere() const { return Where; }
    QString getKeyField() const { return KeyField; }

    TvynDbTech *MainDb = nullptr;
    vyn::rtl::DataSet *MainQuery = nullptr;
    QStringList Aggregates;
    QStringList SelectFields;
    bool Active = true;
    bool SortData = true;
    bool CalculateAggs = false;
    QString SecondOrderField;
    QString GridOrderFields;
    QString ForceOrder;
    QString SelectAggs;
    QString GroupBy;
    QString Having;
    // With GroupKeys (GroupBy columns that decide the others, the first a key of GroupNames), the rows
    // are grouped by those keys alone in an inner select and the other GroupBy columns are read after
    // from GroupNames, a view with one row per value of the first key under the same column name: the
    // plain grouping's rows and columns, sorting short keys. SelectAggs then names each aggregate (AS).
    QString GroupKeys;
    QString GroupNames;
    // With GroupSource, that inner select reads the source it gives for the conditions in force (a
    // select with every view column they name, kept sums in place of many lines) instead of the
    // view; an empty text keeps the view.
    std::function<QString(const TvynConditions &)> GroupSource;
    // With OrderedSource, a server order (GridOrderFields) reads the whole statement it gives for the
    // conditions in force and that order (the grouped rows in that order, read by key); where it
    // gives none, the grouped statement orders by GridOrderFields even when SortData is off.
    std::function<QString(const TvynConditions &, const QString &)> OrderedSource;
    bool UseFilters = true;
    bool FetchAll = false;
    QString ForceSelectFields;

    TvynConditions Conditions;
    TvynConditions FilterConditions;
    TvynRecord AggValues;

private:
    QString whereClause() const;
    QString orderClause() const;
    QString columnList() const;
    QString groupedSql(const QString &view, const QString &order) const;
    QString groupSource() const;
    QString orderedSource() const;
    TvynConditions allConditions() const;
    // Whether the rows of the current conditions hold the key (one keyed statement).
    bool holdsRow(int key) const;

    TvynView *View = nullptr;
    QString KeyField;
    QString Sql;
    QString Where;
};
