// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved layouts of a table view in an INI file of ours: section "View" holds the view's options
// (footer, group-by box, filter row, automatic width, group footers), one section "Column.<name>"
// per column its position, width, visibility, sort order and index and group index; the filter
// ("Filter") and the summaries ("Summaries") only when asked. Alignment is never stored.
// A restore never creates or deletes a column, ignores names the view lacks, keeps the current
// value of anything the file lacks or garbles, and raises nothing.
//
// Other views (banded, card, chart) store their own items through the same sections and helpers.

#include "vynwidgets_export.h"

#include <QFlags>
#include <QString>

#include <vector>

namespace vyn::rtl {
class IniFile;
}

namespace vyn::widgets {

class GridTableView;
struct FilterItemList;

// Criteria read from a file hold at most this many conditions.
inline constexpr int kMaxRestoredFilterConditions = 1000;

enum class LayoutOption { None = 0, Filter = 0x1, Summaries = 0x2 };
Q_DECLARE_FLAGS(LayoutOptions, LayoutOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayoutOptions)

// The section of an item ("Column.<name>", "Band.<name>", "Series.<name>", "Group.<name>").
VYNWIDGETS_EXPORT QString layoutItemSection(const QString &kind, const QString &name);

// Writes into `ini` (in memory; the caller saves). Erases the sections the view writes first.
VYNWIDGETS_EXPORT void storeGridLayout(const GridTableView &view, vyn::rtl::IniFile &ini,
                                       LayoutOptions options = LayoutOption::None);
VYNWIDGETS_EXPORT void restoreGridLayout(GridTableView &view, const vyn::rtl::IniFile &ini,
                                         LayoutOptions options = LayoutOption::None);

// Makes criteria read from a file safe for the view: a condition whose field is no identifier or
// no bound field of a column of the view is dropped with a WARNING line, the rest stays. False
// (with a WARNING line; the criteria are then not to be used) for more conditions than
// kMaxRestoredFilterConditions. The restore and every reader of a filter file pass through it.
VYNWIDGETS_EXPORT bool restrictFilterToView(const GridTableView &view, FilterItemList &criteria);
// The conditions of the criteria, nested lists' included.
VYNWIDGETS_EXPORT int filterConditionCount(const FilterItemList &criteria);

// The same on a file: the store re-creates the file (false when it cannot be written); the
// restore of a missing file changes nothing.
VYNWIDGETS_EXPORT bool storeGridLayoutToFile(const GridTableView &view, const QString &fileName,
                                             LayoutOptions options = LayoutOption::None);
VYNWIDGETS_EXPORT void restoreGridLayoutFromFile(GridTableView &view, const QString &fileName,
                                                 LayoutOptions options = LayoutOption::None);

}   // namespace vyn::widgets
