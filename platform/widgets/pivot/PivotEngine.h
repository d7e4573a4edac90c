// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pivot engine: fields laid out in four areas (row, column, filter, data) over the rows of an
// item model or a data source's data set, and the result computed from them: nested row and column
// groups, cells, totals and grand totals, and the source rows behind any cell. No widget code.
//
//     PivotEngine engine;
//     PivotField data; data.fieldName = "DATA"; data.area = PivotArea::Column;
//     data.groupInterval = PivotGroupInterval::DateYear; engine.addField(data);
//     PivotField sum; sum.fieldName = "KWOTA"; sum.area = PivotArea::Data; engine.addField(sum);
//     engine.setDataSource(&source);            // computes; again whenever the data set reopens
//     const PivotGroup &years = engine.columnRoot();
//     QVariant v = engine.cellValue(engine.rowRoot().id, years.children[0], 0);
//
// Row and column fields group in the order of their area index; data fields give one summary
// each. Groups are ordered by value: null first, then numbers and dates by value, texts in Polish
// order (the locale sort, on by default) or by code. Fields that are not visible, filter fields and
// fields of no source column take no part. Group ids are indexes into the axis' group table; the
// root of an axis is the grand total. Figures show as grids show them, the layout decided once per
// field: cells by their field's kind, counts as whole numbers, averages of quantities and plain
// numbers with at most two decimals, changes in percent as percents.

#include "GridSummary.h"
#include "vynwidgets_export.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;

namespace vyn::rtl {
class DataSource;
}

namespace vyn::widgets {

class EditItem;

enum class PivotArea { Row = 0x1, Column = 0x2, Filter = 0x4, Data = 0x8 };
Q_DECLARE_FLAGS(PivotAreas, PivotArea)
Q_DECLARE_OPERATORS_FOR_FLAGS(PivotAreas)

// Default: the value itself. Dates: the year, the quarter (1-4), the month (1-12) or the day of
// the month (1-31) of a date value. Custom: the field's group function.
enum class PivotGroupInterval { Default, DateYear, DateQuarter, DateMonth, DateDay, Custom };

// The change against the previous column group of the same parent: Percent in percent (null for
// the first group, a previous value of 0 or null, and column totals), Absolute as the difference
// (null for the first group, a previous value of null, and column totals).
enum class PivotVariation { None, Percent, Absolute };

struct PivotField
{
    QString name;   // component name
    QString caption;
    QString fieldName;   // source column (matched without regard to case)
    PivotArea area = PivotArea::Filter;
    int areaIndex = -1;   // order within the area; -1: after the numbered ones
    bool visible = true;
    PivotAreas allowedAreas = PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter | PivotArea::Data;
    PivotGroupInterval groupInterval = PivotGroupInterval::Default;
    // Custom grouping: (source row, value) -> group value.
    std::function<QVariant(int row, const QVariant &value)> groupValue;
    SummaryKind summary = SummaryKind::Sum;
    PivotVariation variation = PivotVariation::None;
    // FormatFloat of the data cells of a plain number field ("" takes the item's); a price,
    // quantity, amount or percent field's cells show as their kind of figure does (Figures.h).
    QString displayFormat;
    QPointer<EditItem> repositoryItem;
    // Group values left out: the rows whose group value of this field is listed take no part,
    // whatever the field's area (also when it is hidden).
    QVariantList filterValues;
    bool allowFilter = true;   // off: the field's header offers no filter list
    // Row and column fields: the order of their groups, by value or, when sortBySummary names a
    // data field, by that field's summary over the group (ties by value).
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QString sortBySummary;   // component name of a data field; "" by value
    // Only the first topValueCount groups of each parent (0: all); the rest is left out or, with
    // topValueShowOthers, summed up in one last group (isOthers()).
    int topValueCount = 0;
    bool topValueShowOthers = false;
    // Row and column fields: an expanded group of this field is followed by its total (off: the
    // grid shows its subgroups only; the grand total stays).
    bool totalsVisible = true;
};

struct PivotGroup
{
    int id = 0;
    int parent = -1;   // -1 for the root
    int level = -1;    // -1 for the root, else the index among the axis' fields
    QVariant value;    // the group value
    QString text;
    std::vector<int> children;   // ordered
    bool others = false;         // the group of the values beyond the top values
};

class VYNWIDGETS_EXPORT PivotEngine : public QObject
{
    Q_OBJECT
public:
    explicit PivotEngine(QObject *parent = nullptr);
    ~PivotEngine() override;

    // Fields, in the order of creation.
    int addField(const PivotField &field);
    int fieldCount() const;
    const PivotField &field(int index) const;
    // Changes a field and computes again.
    void changeField(int index, const std::function<void(PivotField &)> &change);
    // True when any field has filter values.
    bool isFiltering() const;
    // Clears the filter of every field, computing once.
    void clearFilters();
    // The distinct group values of a field over all source rows (filters and top values aside), in
    // group order: what a filter can leave out.
    QVariantList fieldValues(int index) const;
    QString groupValueText(int index, const QVariant &value) const;
    // The key a filter value is compared and stored by: equal keys, equal values.
    static QString filterKey(const QVariant &value);
    int fieldIndex(const QString &name) const;   // by component name; -1
    // Moves a field into an area at an index (-1: the end) when the area is allowed to it; the
    // indexes of the area are numbered again. False, changing nothing, when it is not allowed.
    bool moveField(int index, PivotArea area, int areaIndex = -1);
    // The visible fields of an area in their order (field indexes).
    std::vector<int> areaFields(PivotArea area) const;

    // The rows: an item model (values read with Qt::EditRole, columns named by their horizontal
    // header) or a data source (fetched in full; computed again when the data set reopens).
    void setModel(QAbstractItemModel *model);
    void setDataSource(vyn::rtl::DataSource *source);
    QAbstractItemModel *model() const;

    // Texts in Polish order (true, the default) or by character code.
    void setLocaleSort(bool on);
    bool localeSort() const;

    // Computes the result now (done by every change above, except between beginUpdate() and the
    // last endUpdate(), which computes once).
    void recalculate();
    void beginUpdate();
    void endUpdate();
    int sourceRowCount() const;

    // The result.
    const std::vector<PivotGroup> &rowGroups() const;
    const std::vector<PivotGroup> &columnGroups() const;
    const PivotGroup &rowRoot() const { return rowGroups().front(); }
    const PivotGroup &columnRoot() const { return columnGroups().front(); }
    std::vector<int> rowFields() const { return areaFields(PivotArea::Row); }
    std::vector<int> columnFields() const { return areaFields(PivotArea::Column); }
    std::vector<int> dataFields() const { return areaFields(PivotArea::Data); }
    // A group of an axis by the group values of its fields from the top; -1 when none.
    int findRowGroup(const QVariantList &path) const;
    int findColumnGroup(const QVariantList &path) const;

    // The summary of the data field (index among dataFields()) at a row group and a column group,
    // with the field's variation applied; null where no row falls.
    QVariant cellValue(int rowGroup, int columnGroup, int dataIndex) const;
    QString cellText(int rowGroup, int columnGroup, int dataIndex) const;
    // The FormatFloat layout cellText gives a data field's numbers ("": their own digits; a change
    // in percent is followed by " %").
    QString cellFormat(int dataIndex) const;
    // The source rows that make a cell, in source order.
    std::vector<int> cellRows(int rowGroup, int columnGroup) const;
    // Those rows as a model over the source (all its columns); the caller owns it.
    std::unique_ptr<QAbstractItemModel> drillDown(int rowGroup, int columnGroup) const;

Q_SIGNALS:
    void layoutChanged();   // fields changed or moved
    void filterChanged();   // the filter values of a field changed
    void calculated();      // a new result

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
