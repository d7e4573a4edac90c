// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grouping layer of a view: rows already sorted by their grouping columns are cut into
// nested groups (one level per grouping column), and the groups are laid out as group rows,
// data rows and group-footer rows with their levels, following which groups are expanded.
// Expansion survives a rebuild for the groups whose values are unchanged. No Qt Widgets.

#include "GridSummary.h"
#include "vynwidgets_export.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vyn::widgets {

enum class GridRowKind { Data, Group, GroupFooter };

struct GridGroup
{
    int level = 0;
    int parent = -1;   // enclosing group, -1 at level 0
    int first = 0;     // positions in the grouped rows: [first, last]
    int last = -1;
    QVariant value;   // the grouping column's value in the group
    bool expanded = false;
    std::vector<QVariant> summaries;   // values of the group summary items, in item order
};

struct GridLayoutRow
{
    GridRowKind kind = GridRowKind::Data;
    int level = 0;    // data rows: the number of grouping levels
    int index = -1;   // data: position in the grouped rows; group and footer: group
};

class VYNWIDGETS_EXPORT GridGrouping
{
public:
    GridGrouping();
    ~GridGrouping();
    GridGrouping(const GridGrouping &) = delete;
    GridGrouping &operator=(const GridGrouping &) = delete;

    // Cuts `rows` (source rows, sorted by the grouping columns first) into `levels` levels:
    // `same(level, a, b)` tells whether source rows a and b hold the same value in that level's
    // column and `value(level, row)` reads it. Expansion of groups with the same values as before
    // is kept; new groups start collapsed, or expanded after setNewGroupsExpanded(true).
    void build(std::vector<int> rows, int levels, const std::function<bool(int level, int a, int b)> &same,
               const std::function<QVariant(int level, int row)> &value);
    void clear();

    int levelCount() const;
    const std::vector<int> &rows() const;              // source rows in grouped order
    const std::vector<GridGroup> &groups() const;      // in layout order
    std::span<const int> groupRows(int group) const;   // source rows of a group
    int groupOfRow(int position, int level) const;     // the group of a level holding a row position

    void setExpanded(int group, bool expanded);
    void setAllExpanded(bool expanded);
    bool isExpanded(int group) const;
    void setNewGroupsExpanded(bool on);

    // Group summaries: `values` per group, in item order.
    void computeSummaries(std::span<const SummaryItem> items, const std::function<int(const SummaryItem &)> &column,
                          const std::function<QVariant(int row, int column)> &value);

    // The rows to show: with no level, every row as a data row. `allExpanded` lays every group
    // out expanded whatever its state (exports and prints).
    std::vector<GridLayoutRow> layout(GroupFooterMode footers, bool allExpanded = false) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
