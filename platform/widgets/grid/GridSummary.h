// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Summaries of a view: footer items under their columns and group items in group rows and group
// footers. An item names the column it stands under, its kind and its display format (a Delphi
// FormatFloat format, literal text such as "Suma: " included); a view shows the number as its
// column's cells do and keeps only the format's words (columnSummaryFormat). Values are computed over a list
// of rows through a value accessor, so every view (table, banded, card, chart, tree) shares the
// one computation. No Qt Widgets.

#include "vynwidgets_export.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace vyn::widgets {

// The SQL aggregate of each kind is summaryKindSql(); None is never computed.
enum class SummaryKind { None, Sum, Min, Max, Count, Average };

struct SummaryItem
{
    QString column;   // component name (or field) of the column it stands under
    SummaryKind kind = SummaryKind::None;
    QString format;   // FormatFloat format; "" gives the value's plain text
    QString field;    // column whose values are summed; "" = `column` itself

    bool operator==(const SummaryItem &other) const = default;
};

// Where group summaries show: in the group row (after its caption) or in the group footer.
enum class GroupSummaryPlace { GroupRow, GroupFooter };

struct GroupSummaryItem : SummaryItem
{
    GroupSummaryPlace place = GroupSummaryPlace::GroupFooter;

    bool operator==(const GroupSummaryItem &other) const = default;
};

// The items again as group items, each once per place, in the items' order.
VYNWIDGETS_EXPORT std::vector<GroupSummaryItem> groupSummariesOf(std::span<const SummaryItem> items,
                                                                 std::initializer_list<GroupSummaryPlace> places);

// Group footers: never, only under expanded groups, or always (collapsed groups too).
enum class GroupFooterMode { Hidden, VisibleWhenExpanded, AlwaysVisible };

// " SUM ", " MIN ", " MAX ", " COUNT ", " AVG " ("" for None).
VYNWIDGETS_EXPORT QString summaryKindSql(SummaryKind kind);

// The value of a kind over `rows`; `value(row)` reads one row. Null values are skipped: COUNT
// counts the non-null values (as SQL COUNT(field) does), SUM of nothing is 0, AVG, MIN and MAX of
// nothing are null. Numbers sum and average as double; MIN and MAX compare numbers, dates and
// texts (Polish order, case ignored) and keep the value's type.
VYNWIDGETS_EXPORT QVariant computeSummary(SummaryKind kind, std::span<const int> rows,
                                          const std::function<QVariant(int row)> &value);

// The text of a value under a format: numbers through FormatFloat (COUNT as an integer), dates
// as the regional date, null as "" and anything else as its text.
VYNWIDGETS_EXPORT QString summaryText(const SummaryItem &item, const QVariant &value);

// The format of a summary shown as its column's cells show numbers: the item's own words around
// the number ("Razem: ", " pozycji") and the cells' format (`cellFormat`; "" for plain numbers); a
// count is a whole number whatever the column holds.
VYNWIDGETS_EXPORT QString columnSummaryFormat(const SummaryItem &item, const QString &cellFormat);

// The same text for any value under a FormatFloat format ("" for null).
VYNWIDGETS_EXPORT QString valueText(const QVariant &value, const QString &format = QString());
// Negative, zero or positive as a compares to b (neither null): numbers and dates by value, texts
// in Polish order without regard to case.
VYNWIDGETS_EXPORT int compareSummaryValues(const QVariant &a, const QVariant &b);
// Computes a list of items over the same rows: `column(item)` gives the source column an item
// reads (-1: none; the item then gives null, or 0 rows counted), `value(row, column)` a cell.
VYNWIDGETS_EXPORT std::vector<QVariant> computeSummaries(std::span<const SummaryItem> items, std::span<const int> rows,
                                                         const std::function<int(const SummaryItem &)> &column,
                                                         const std::function<QVariant(int row, int column)> &value);

}   // namespace vyn::widgets
