// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Client-side evaluation of filter criteria over rows: one bit per row. Texts compare without
// regard to case (Polish letters included), numbers by value, dates without their time; a NULL
// cell meets only the empty test. LIKE uses the view's wildcards ("*" any run, "?" one character).

#include "FilterCriteria.h"
#include "vynwidgets_export.h"

#include <QChar>
#include <functional>
#include <vector>

namespace vyn::widgets {

struct FilterSubject
{
    int rowCount = 0;
    // The column a condition reads (-1: the condition holds for no row).
    std::function<int(const FilterCondition &)> column;
    // The raw value of a cell.
    std::function<QVariant(int row, int column)> value;
    QChar percentWildcard = QLatin1Char('*');
    QChar underscoreWildcard = QLatin1Char('?');
};

// One flag per row: true where the row meets the criteria (an empty list: every row).
VYNWIDGETS_EXPORT std::vector<bool> evaluateFilter(const FilterItemList &criteria, const FilterSubject &subject);

}   // namespace vyn::widgets
