// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved layouts of a pivot grid in an INI file of ours (version 1):
//
//     [PivotGrid]
//     Version=1
//     [Field.<component name>]          one per field
//     Area=row|column|filter|data
//     AreaIndex=0                       order within the area
//     Visible=1
//     SortOrder=asc|desc
//     SortBySummary=<data field's component name, or empty>
//     TopValueCount=0
//     TopValueShowOthers=0
//     FilterCount=2                     the values left out, as PivotEngine::filterKey texts
//     Filter1=number:2014
//     [CollapsedRows] / [CollapsedColumns]
//     Count=1
//     Group1=<value path of a collapsed group, percent-encoded>
//
// A restore never creates or deletes a field, ignores names the grid lacks, keeps what the file
// lacks or garbles, and raises nothing.

#include "vynwidgets_export.h"

#include <QString>
#include <QVariant>

namespace vyn::rtl {
class IniFile;
}

namespace vyn::widgets {

class PivotGrid;

// Writes into `ini` (in memory; the caller saves), erasing what an earlier store wrote.
VYNWIDGETS_EXPORT void storePivotLayout(const PivotGrid &grid, vyn::rtl::IniFile &ini);
// False, changing nothing, when `ini` holds no pivot layout.
VYNWIDGETS_EXPORT bool restorePivotLayout(PivotGrid &grid, const vyn::rtl::IniFile &ini);

// The same on a file: the store re-creates the file (false when it cannot be written); the
// restore of a missing or foreign file changes nothing and answers false.
VYNWIDGETS_EXPORT bool storePivotLayoutToFile(const PivotGrid &grid, const QString &fileName);
VYNWIDGETS_EXPORT bool restorePivotLayoutFromFile(PivotGrid &grid, const QString &fileName);

// A value back from its filter key (PivotEngine::filterKey).
VYNWIDGETS_EXPORT QVariant pivotFilterValue(const QString &key);

}   // namespace vyn::widgets
