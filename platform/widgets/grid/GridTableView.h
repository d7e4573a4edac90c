// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table view of a grid: columns declared from specs over a source model (a DataSetModel or
// any other item model), the row indicator, sorting by header clicks (Shift adds a column), the
// filter criteria with the filter row, row or cell selection, styles from a style sheet, and the
// controller operations frames call.
//
// Client mode (default): sorting and filtering fetch every row first (in idle slices) and then
// reorder and filter in memory. Grid mode: the view orders and filters nothing and fetches rows
// only as they are shown; it signals sortingChanged() and filterChanging()/filterChanged() for
// its owner to query again.

#include "FilterCriteria.h"
#include "GridDrag.h"
#include "GridGrouping.h"
#include "GridSort.h"
#include "GridSummary.h"
#include "vynwidgets_export.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QScrollBar;
class QKeyEvent;
class QWheelEvent;

namespace vyn::widgets {

class DataSetModel;
class EditItem;
class StyleSheet;

struct GridColumnSpec
{
    QString name;    // component name
    QString field;   // bound field ("" = unbound: the source column of that caption)
    QString caption;
    int width = 80;
    bool visible = true;
    bool customizable = true;   // offered in the quick customisation
    bool filtering = true;      // has a filter-row editor
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int sortIndex = -1;   // position among the sort keys, -1: not sorted
    int groupIndex = -1;
    QString repositoryItem;
    // FormatFloat of numeric cells, shown only; "": the item's or field's own. A field named as a
    // price, quantity, amount or percent (Figures.h) shows as that kind, whatever is given here.
    QString displayFormat;
    Qt::Alignment alignment = {};   // 0: by field type
    bool mergeCells = false;        // equal neighbouring cells drawn as one
    bool checkBox = false;          // unbound check boxes: Boolean values the view keeps per row
};

enum class GridLines { None, Vertical, Both };
enum class GridHitArea { None, Header, Indicator, Cell, FilterRow, Empty };

// When the filter box above the grid shows: never, while a filter is set, or always.
enum class FilterBoxMode { Never, NonEmpty, Always };

struct GridHitInfo
{
    GridHitArea area = GridHitArea::None;
    int row = -1;      // view row
    int column = -1;   // view column
};

class VYNWIDGETS_EXPORT GridTableView : public QWidget
{
    Q_OBJECT
public:
    explicit GridTableView(QWidget *parent = nullptr);
    ~GridTableView() override;

    // Data
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    DataSetModel *dataSetModel() const;

    // Columns: a price's, quantity's, amount's or percent's column (by its field's name, Figures.h)
    // shows as its kind of figure does, whatever the column's own display format.
    void setColumns(std::span<const GridColumnSpec> specs);
    void addColumn(const GridColumnSpec &columnSpec);
    int columnCount() const;
    GridColumnSpec column(int index) const;
    int columnIndex(const QString &name) const;   // by component name, then by field; -1
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;
    void setColumnWidth(int index, int width);
    int columnWidth(int index) const;
    void moveColumn(int from, int to);   // visual order
    // The header text; an empty caption shows an empty header (not the field name).
    void setColumnCaption(int index, const QString &caption);
    void setColumnCustomizable(int index, bool on);   // offered in the quick customisation
    void setColumnFiltering(int index, bool on);      // has a filter-row editor
    void setColumnMergeCells(int index, bool on);     // equal neighbouring cells drawn as one
    int visualIndex(int index) const;
    // Columns fixed at the left (visually first): the others scroll past them column by column on
    // the view's own horizontal bar, as wide as the view; a column scrolled past stays visible.
    void setColumnFixed(int index, bool fixed);
    bool isColumnFixed(int index) const;
    QScrollBar *fixedColumnsScrollBar() const;   // shown with fixed columns, enabled when some are out of view

    // Options
    void setGridMode(bool on);
    bool gridMode() const;
    void setCellSelect(bool on);   // false: whole rows
    bool cellSelect() const;
    void setMultiSelect(bool on);
    bool multiSelect() const;
    void setIndicatorVisible(bool on);
    void setGridLines(GridLines lines);
    GridLines gridLines() const;
    void setEndEllipsis(bool on);
    void setCellAutoHeight(bool on);
    bool cellAutoHeight() const;
    void setHeaderAutoHeight(bool on);
    void setColumnAutoWidth(bool on);
    bool columnAutoWidth() const;
    void setEmptyText(const QString &text);   // default: the widgets' "no data" text
    void setPercentWildcard(QChar c);
    void setUnderscoreWildcard(QChar c);
    QChar percentWildcard() const;
    QChar underscoreWildcard() const;
    // The format the filter's text form writes dates in (FormatDateTime tokens; "": the regional
    // short date format).
    void setFilterDateFormat(const QString &format);
    QString filterDateFormat() const;
    void setStyleSheetOf(const StyleSheet *sheet);
    const StyleSheet *styleSheetOf() const;
    void beginUpdate();
    void endUpdate();

    // Sorting. Ties sort by the key column (setKeyColumn), then by the tie columns, in the
    // direction of the last key.
    std::vector<SortKey> sortKeys() const;   // view columns
    void setSortKeys(const std::vector<SortKey> &keys);
    void clearSorting();
    // Rows not all read sort on the server: with a hook set, a sort chosen after the columns were
    // set (their own sort stays the client's: every refresh of the list would pay the server's
    // sort) that no filter or grouping needs every row for is left to the source while rows remain
    // to be read and the hook accepts the keys; the owner reads the source again in that order on
    // sortingChanged (ORDER BY the keys, ties by the key column). A footer's summaries then wait
    // for every row, read in that order.
    void setServerSortHook(std::function<bool(const std::vector<SortKey> &keys)> hook);
    bool isSortedOnServer() const;   // the current keys are the source's order

    // Filtering
    FilterItemList filter() const;
    void setFilter(const FilterItemList &criteria);
    void clearFilter();
    QString filterText() const;      // readable, in the widgets' texts
    QString filterSqlText() const;   // in SQL words (FilterSql.h); "" without criteria

    // Filter row
    void setFilterRowVisible(bool on);
    bool isFilterRowVisible() const;
    bool filterRowHasFocus() const;
    void focusFilterRow();
    void setFilterRowFocusedColumn(int column);
    int filterRowFocusedColumn() const;
    QString filterRowText(int column) const;
    void setFilterRowText(int column, const QString &text);
    // Edits a column's filter value with a repository item's editor (null: the plain line edit);
    // a value of a kind other than text becomes an equality condition.
    void setFilterRowItem(int column, std::shared_ptr<EditItem> item);
    QWidget *filterRowEditor(int column) const;
    // The first and last view rows of the merged cell holding a cell: equal neighbours of a
    // column marked for merging; the row alone elsewhere.
    std::pair<int, int> mergedRows(int row, int column) const;

    // Controller
    int rowCount() const;
    int focusedRow() const;
    void setFocusedRow(int row);
    int focusedColumn() const;
    void setFocusedColumn(int column);
    bool first();
    bool prior();
    bool next();
    bool last();
    QVariant value(int row, int column) const;   // raw value of a view row and column
    QVariant value(int row, const QString &column) const;
    QString displayText(int row, int column) const;
    // The value of a check column's cell by view row (null until set; value() and sourceValue()
    // read it too) and its change, by view or source row; the values last as long as the loaded rows.
    QVariant checkValue(int row, int column) const;
    void setCheckValue(int row, int column, const QVariant &value);
    void setSourceCheckValue(int sourceRow, int column, const QVariant &value);
    // The source rows that pass the filter, in the view's order (every group expanded).
    std::vector<int> filteredSourceRows() const;
    int sourceRow(int row) const;
    int viewRow(int sourceRow) const;
    bool locate(const QString &field, const QVariant &value);   // focuses the first row found
    GridHitInfo hitTest(const QPoint &pos) const;               // in this widget's coordinates
    QList<int> selectedRows() const;                            // in selection order
    void selectAll();
    void clearSelection();
    void selectRow(int row, bool add = true);

    // Footer summaries: one item list for the whole view, shown under the items' columns and
    // computed over the rows that pass the filter. In grid mode nothing is computed: after every
    // recalculation the after-summary hook runs, the owner sets the values, and the footer shows
    // their texts as given.
    void setFooterVisible(bool on);
    bool isFooterVisible() const;
    void setFooterSummaries(const std::vector<SummaryItem> &items);
    const std::vector<SummaryItem> &footerSummaries() const;
    // Sets the one item of a column (by the item's `column`), replacing its former item.
    void setFooterSummary(const SummaryItem &item);
    QVariant footerValue(int item) const;
    QString footerText(int item) const;
    void setFooterValue(int item, const QVariant &value);
    void setAfterSummaryHook(std::function<void()> hook);
    void recalculateSummaries();

    // Grouping: a group index per column (-1: not grouped), group rows laid out before their
    // rows, group summaries in group rows and group footers. Selected-row lists hold data rows only.
    void setColumnGroupIndex(int column, int index);   // index -1 ungroups; others shift
    int columnGroupIndex(int column) const;
    std::vector<int> groupedColumns() const;   // in group-index order
    void clearGrouping();
    void setGroupingAllowed(bool on);   // off: headers cannot be grouped by the user
    bool groupingAllowed() const;
    // Date-time columns group by their day (the group row shows the date); off: by the whole value.
    void setGroupDateTimesByDay(bool on);
    bool groupDateTimesByDay() const;
    void setGroupByBoxVisible(bool on);
    bool isGroupByBoxVisible() const;
    void toggleGroupByBox();
    void setGroupSummaries(const std::vector<GroupSummaryItem> &items);
    const std::vector<GroupSummaryItem> &groupSummaries() const;
    void setGroupFooterMode(GroupFooterMode mode);
    GroupFooterMode groupFooterMode() const;
    GridRowKind rowKind(int row) const;
    int rowLevel(int row) const;
    bool isDataRow(int row) const;
    bool isRowExpanded(int row) const;   // group rows
    void setRowExpanded(int row, bool expanded);
    void expandAll();
    void collapseAll();
    // On: a group met for the first time shows its rows (a list whose groups are its sections).
    void setNewGroupsExpanded(bool on);
    QString groupRowText(int row) const;                 // "Caption : value" and the group-row summaries
    QString groupSummaryText(int row, int item) const;   // of the group of a group or group-footer row
    const GridGrouping &grouping() const;
    QString groupText(int group) const;   // the text of a group's row
    // A source row's cell as raw value and as shown, by view column.
    QVariant sourceValue(int sourceRow, int column) const;
    QString sourceDisplayText(int sourceRow, int column) const;

    // The filter box: the active filter's text, its active switch, clear and the builder.
    void setFilterBoxMode(FilterBoxMode mode);
    FilterBoxMode filterBoxMode() const;
    void setFilterActive(bool on);
    bool isFilterActive() const;
    // The filter the rows pass: the criteria when active, else none.
    FilterItemList effectiveFilter() const;
    void addFilterToFilterBox();   // into the recently used list
    const std::vector<FilterItemList> &recentFilters() const;
    void setFilterBuilderHook(std::function<void(QWidget *dialog)> hook);   // runs as the builder opens
    void showFilterBuilder();                                               // modal; applies on OK
    QWidget *filterBoxWidget() const;
    QWidget *groupByBoxWidget() const;
    QWidget *footerWidget() const;

    // Drag and drop. With automatic drag on, dragging a selected row drags the selected rows as
    // a GridDragPayload naming this view, its drag owner and the selected rows' key values. Over
    // this view, a payload is accepted when the drag-over hook says so; a drop calls the drop hook
    // with the key of the row under the point (0 below the last row or over a group row).
    void setAutoDrag(bool on);
    bool autoDrag() const;
    void setDragOwner(QObject *owner);
    QObject *dragOwner() const;
    void setKeyColumn(const QString &column);   // by name or field; default "ID"
    QString keyColumn() const;
    // Columns that break ties after the key where the key alone does not tell rows apart (a list
    // grouped by the key and a price), by name or field; none by default.
    void setTieColumns(const QStringList &columns);
    QStringList tieColumns() const;
    QString selectedIdList() const;       // key values of the selected data rows, "3,9"
    int rowAt(const QPoint &pos) const;   // in this widget's coordinates; -1 over no row
    int keyAt(const QPoint &pos) const;   // the key of the data row there; 0 when none
    void setDragOverHook(std::function<bool(const GridDragPayload &payload, const QPoint &pos)> hook);
    void setDropHook(std::function<void(const GridDragPayload &payload, int targetKey)> hook);
    QWidget *dropTarget() const;   // the widget drag events go to

    // Hooks an owner may take over: return true to consume the event.
    void setKeyHook(std::function<bool(QKeyEvent *)> hook);
    void setWheelHook(std::function<bool(QWheelEvent *)> hook);
    void setCellDoubleClickHook(std::function<bool(int row, int column)> hook);

    // Quick column customisation from the header corner.
    void showColumnCustomization();
    QWidget *columnCustomizationPopup() const;

    // Internals exposed for painting tests and embedding.
    QWidget *tableWidget() const;
    QWidget *filterRowWidget() const;

Q_SIGNALS:
    void focusedRowChanged(int row);
    void sortingChanged();
    void filterChanging(const vyn::widgets::FilterItemList &criteria);
    void filterChanged(const vyn::widgets::FilterItemList &criteria);
    void selectionChanged();
    void cellDoubleClicked(int row, int column);
    void rowsReordered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    friend struct Private;
};

}   // namespace vyn::widgets
