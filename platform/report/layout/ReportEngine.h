// SPDX-License-Identifier: GPL-3.0-or-later
// One layout pass of a report's design: the engine that places every band of every page.
#pragma once

#include "Report.h"

#include <QList>

namespace vyn::report::detail {

struct LayoutPass
{
    QList<int> totals;          // per sheet, the pages of its numbering
    bool askedTotals = false;   // the pass read the number of pages: a second pass is needed
};

// counting: the first of two passes, whose sheets are dropped once it has read the number of pages.
LayoutPass layOut(Report &report, const QList<int> &totalPages, bool counting, PreparedReport &out);

}   // namespace vyn::report::detail
