// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Client sorting of a view's rows: a stable permutation by one or more columns. Texts compare in
// Polish order without regard to case (cached collation keys), numbers and dates by value,
// NULL first in ascending order. Keys of a column are computed once and kept until invalidated.

#include "vynwidgets_export.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vyn::widgets {

struct SortKey
{
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
};

class VYNWIDGETS_EXPORT GridSorter
{
public:
    GridSorter();
    ~GridSorter();
    GridSorter(const GridSorter &) = delete;
    GridSorter &operator=(const GridSorter &) = delete;

    using ValueFn = std::function<QVariant(int row, int column)>;

    // Rows 0..rowCount-1 in sorted order; equal rows keep their order.
    std::vector<int> sort(int rowCount, const std::vector<SortKey> &keys, const ValueFn &value);
    // The rank of a row's value in a column the last sort ordered by (equal values, equal
    // ranks); -1 when that column has not been sorted since its keys were invalidated.
    int rank(int column, int row) const;
    // Forget cached keys (all, or one row's after its values changed).
    void invalidate();
    void invalidateRow(int row);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
