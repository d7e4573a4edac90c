// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableViewPrivate.h"

namespace vyn::widgets {

// ---- grouping ----------------------------------------------------------------------------------

void GridTableView::setColumnGroupIndex(int column, int index)
{
    if (column < 0 || column >= columnCount())
        return;
    // The column is taken out before it is put back, so the index counts among the other grouped
    // columns. With columns 2 and 5 grouped, moving 5 to index 0 leaves {2} and then gives {5, 2}.
    // An index past the end appends, and a negative one ungroups.
    std::vector<int> grouped = d->groupColumns();
    std::erase(grouped, column);
    if (index >= 0)
        grouped.insert(grouped.begin() + qMin<qsizetype>(index, qsizetype(grouped.size())), column);
    // Every index is reset and then numbered from 0 without gaps, so a column removed from the
    // middle leaves no hole.
    for (GridColumnSpec &s : d->specs)
        s.groupIndex = -1;
    for (size_t i = 0; i < grouped.size(); ++i)
        d->specs[size_t(grouped[i])].groupIndex = int(i);
    d->onGroupingChanged();
}

int GridTableView::columnGroupIndex(int column) const
{
    return column >= 0 && column < columnCount() ? d->specs[size_t(column)].groupIndex : -1;
}

std::vector<int> GridTableView::groupedColumns() const
{
    return d->groupColumns();
}

void GridTableView::clearGrouping()
{
    for (GridColumnSpec &s : d->specs)
        s.groupIndex = -1;
    d->onGroupingChanged();
}

void GridTableView::setGroupingAllowed(bool on)
{
    d->groupingAllowed = on;
}

bool GridTableView::groupingAllowed() const
{
    return d->groupingAllowed;
}

void GridTableView::setGroupDateTimesByDay(bool on)
{
    if (d->groupDateTimesByDay == on)
        return;
    d->groupDateTimesByDay = on;
    // Day grouping changes which rows belong together, so groups and summaries are built anew, not
    // merely laid out.
    d->applyRows();
}

bool GridTableView::groupDateTimesByDay() const
{
    return d->groupDateTimesByDay;
}

void GridTableView::setGroupByBoxVisible(bool on)
{
    d->groupBox->setVisible(on);
}

bool GridTableView::isGroupByBoxVisible() const
{
    // Asks whether the box is hidden relative to this view, so the toggle also works before the
    // window is on screen.
    return d->groupBox->isVisibleTo(this);
}

void GridTableView::toggleGroupByBox()
{
    setGroupByBoxVisible(!isGroupByBoxVisible());
}

void GridTableView::setGroupSummaries(const std::vector<GroupSummaryItem> &items)
{
    d->groupItems = items;
    d->summaryFormatsRead = false;
    d->applyRows();
}

const std::vector<GroupSummaryItem> &GridTableView::groupSummaries() const
{
    return d->groupItems;
}

void GridTableView::setGroupFooterMode(GroupFooterMode mode)
{
    d->groupFooterMode = mode;
    // The mode decides only whether and where group footer rows appear. Sorting, groups and sums
    // stay valid, so a new layout is enough.
    if (d->rowModel.isGrouped())
        d->relayout();
}

GroupFooterMode GridTableView::groupFooterMode() const
{
    return d->groupFooterMode;
}

GridRowKind GridTableView::rowKind(int row) const
{
    return d->rowModel.rowKind(row);
}

int GridTableView::rowLevel(int row) const
{
    // Without grouping each row is a plain data row at level 0.
    return d->rowModel.isGrouped() ? d->rowModel.layoutRow(row).level : 0;
}

bool GridTableView::isDataRow(int row) const
{
    return row >= 0 && row < rowCount() && rowKind(row) == GridRowKind::Data;
}

bool GridTableView::isRowExpanded(int row) const
{
    const GridLayoutRow l = d->rowModel.layoutRow(row);
    return l.kind == GridRowKind::Group && d->grouping.isExpanded(l.index);
}

void GridTableView::setRowExpanded(int row, bool expanded)
{
    // For a group row the layout's index is the number of the group in the grouping, not a source
    // row.
    const GridLayoutRow l = d->rowModel.layoutRow(row);
    if (l.kind != GridRowKind::Group || d->grouping.isExpanded(l.index) == expanded)
        return;
    d->grouping.setExpanded(l.index, expanded);
    d->relayout();
}

void GridTableView::expandAll()
{
    // Without groups there is nothing to expand, and relayout() would hand the row model an empty
    // grouping in place of its rows.
    if (!d->rowModel.isGrouped())
        return;
    d->grouping.setAllExpanded(true);
    d->relayout();
}

void GridTableView::setNewGroupsExpanded(bool on)
{
    // No relayout follows, so the rows on screen stay as they are.
    d->grouping.setNewGroupsExpanded(on);
}

void GridTableView::collapseAll()
{
    if (!d->rowModel.isGrouped())
        return;
    d->grouping.setAllExpanded(false);
    d->relayout();
}

QString GridTableView::groupRowText(int row) const
{
    const GridLayoutRow l = d->rowModel.layoutRow(row);
    return l.kind == GridRowKind::Group ? d->groupText(l.index) : QString();
}

QString GridTableView::groupSummaryText(int row, int item) const
{
    const GridLayoutRow l = d->rowModel.layoutRow(row);
    // Group rows and group footer rows both carry a group's index, so either kind answers here; a
    // data row has no summaries.
    if (l.kind == GridRowKind::Data || item < 0 || size_t(item) >= d->groupItems.size())
        return QString();
    const GridGroup &g = d->grouping.groups()[size_t(l.index)];
    // The group's sums may be fewer than the items while rows have not been applied since the
    // items changed.
    return size_t(item) < g.summaries.size() ? d->groupSummaryText(size_t(item), g.summaries[size_t(item)]) : QString();
}

const GridGrouping &GridTableView::grouping() const
{
    return d->grouping;
}

QString GridTableView::groupText(int group) const
{
    return group >= 0 && size_t(group) < d->grouping.groups().size() ? d->groupText(group) : QString();
}

QVariant GridTableView::sourceValue(int sourceRow, int column) const
{
    // A check column has no source column behind it, so it is asked first; otherwise it would give
    // an empty value.
    if (d->rowModel.isCheckColumn(column))
        return d->rowModel.checkValue(sourceRow, column);
    const int col = d->rowModel.sourceColumn(column);
    return sourceRow >= 0 && col >= 0 ? d->rowModel.sourceValue(sourceRow, col) : QVariant();
}

QString GridTableView::sourceDisplayText(int sourceRow, int column) const
{
    return sourceRow >= 0 ? d->displayOfSource(sourceRow, column) : QString();
}

}   // namespace vyn::widgets
