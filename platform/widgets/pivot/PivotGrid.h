// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pivot grid: the field headers of the filter, data, column and row areas above a table of the
// engine's result. A field header is dragged between the areas its field allows, and a click on a
// row or column field's header turns the order of its groups round; a group header
// with subgroups expands and collapses with a click (the state is kept by group texts across
// recalculations); data cells are selected one by one or several at once. Totals follow every
// expanded group, grand totals close each axis.
//
//     PivotGrid grid(parent);
//     grid.engine()->addField(...);
//     grid.setDataSource(&source);
//     connect(&grid, &PivotGrid::cellDoubleClicked, ..., [&](PivotCell c) { auto rows = grid.drillDown(c); });

#include "PivotEngine.h"
#include "vynwidgets_export.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QTableView;

namespace vyn::widgets {

struct PivotCell
{
    int rowGroup = 0;
    int columnGroup = 0;
    int dataIndex = 0;
    bool operator==(const PivotCell &) const = default;
};

enum class PivotAxis { Rows, Columns };

// A style a hook gives a data cell or a field header; invalid colours and no font keep the default.
struct PivotStyle
{
    QColor background;
    QColor foreground;
    std::optional<QFont> font;
};

class VYNWIDGETS_EXPORT PivotGrid : public QWidget
{
    Q_OBJECT
public:
    explicit PivotGrid(QWidget *parent = nullptr);
    ~PivotGrid() override;

    PivotEngine *engine() const;
    void setDataSource(vyn::rtl::DataSource *source);
    void setModel(QAbstractItemModel *model);

    // Flat look: no frames, flat headers.
    void setFlat(bool on);
    bool isFlat() const;
    void setMultiSelect(bool on);
    bool multiSelect() const;
    // The built-in items (hide, order, expand, collapse) of a field header's popup menu; off, the
    // menu is only asked for through headerContextMenuRequested.
    void setHeaderMenuBuiltIn(bool on);
    bool headerMenuBuiltIn() const;
    // The built-in menu of a field (null when the option is off); the caller owns it.
    std::unique_ptr<QMenu> headerMenu(int field);

    // Expansion of the groups of an axis.
    bool isExpanded(PivotAxis axis, int group) const;
    void setExpanded(PivotAxis axis, int group, bool expanded);
    void expandAll();
    void collapseAll();
    // The collapsed groups of an axis by their value paths (what a layout stores).
    QStringList collapsedGroups(PivotAxis axis) const;
    void setCollapsedGroups(PivotAxis axis, const QStringList &paths);

    // Styles of data cells and of field headers; null hooks draw everything by default.
    void setCellStyleHook(std::function<std::optional<PivotStyle>(const PivotCell &)> hook);
    void setFieldHeaderStyleHook(std::function<std::optional<PivotStyle>(int field)> hook);
    // The text of a data cell (shown, printed and exported); a hook that gives nothing keeps the
    // engine's text.
    void setCellTextHook(std::function<std::optional<QString>(const PivotCell &)> hook);
    // Each field header offers its values as a filter list (a drop-down of ticks).
    void setFieldFilterMenus(bool on);
    // The filter list of a field: one checkable action per value, ticked when shown; the caller
    // owns it.
    std::unique_ptr<QMenu> filterMenu(int field);

    // The table and what its cells show.
    QTableView *tableView() const;
    QWidget *areaWidget(PivotArea area) const;
    // The field list window (made on first use, owned by the grid): the hidden fields' headers (those
    // allowed in some area), dragged from it into an area; a header dropped on it is hidden.
    QWidget *fieldList();
    // The text a table cell shows, as printed or exported: a merged cell's text in its first cell only,
    // group headers without their expansion mark.
    QString shownText(int row, int column) const;
    // The header button of a field shown in an area or in the field list; null when none.
    QWidget *fieldHeader(int field) const;
    std::optional<PivotCell> cellAt(int row, int column) const;
    // The table cell of a data cell shown; (-1, -1) when hidden.
    QPoint tablePosition(const PivotCell &cell) const;
    std::vector<PivotCell> selectedCells() const;
    void selectCell(const PivotCell &cell, bool add = false);
    // The source rows of a cell as a model; the caller owns it.
    std::unique_ptr<QAbstractItemModel> drillDown(const PivotCell &cell) const;

    // What a drop of a field header does: the field into the area at the index (-1: end) when allowed
    // and the fields are movable.
    bool dropField(int field, PivotArea area, int index = -1);
    // Off, field headers can no longer be dragged or dropped: the arrangement is locked.
    void setFieldsMovable(bool on);
    bool fieldsMovable() const;

Q_SIGNALS:
    void cellDoubleClicked(vyn::widgets::PivotCell cell);
    void cellPressed(vyn::widgets::PivotCell cell);
    void headerContextMenuRequested(int field, const QPoint &globalPos);

private:
    void rebuild();
    void clicked(int row, int column);

    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
