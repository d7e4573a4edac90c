// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export of a pivot grid with every group expanded: the table as the grid shows it (column headers,
// row headers, cells, totals), its first row as the captions. Data cells carry their values, so a
// workbook gets numbers. The grid's expansion is left as it was. Formats as GridExport.h.

#include "GridExport.h"
#include "vynwidgets_export.h"

namespace vyn::widgets {

class PivotGrid;

VYNWIDGETS_EXPORT GridExportTable pivotExportTable(PivotGrid &grid);
VYNWIDGETS_EXPORT bool exportPivot(PivotGrid &grid, GridExportFormat format, const QString &fileName,
                                   QString *error = nullptr);

}   // namespace vyn::widgets
