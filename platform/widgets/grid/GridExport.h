// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export of a whole table view: every row (not only the selected or fetched ones) with every
// group expanded, the visible columns in view order under their captions, group rows, group
// footers and the footer as the view shows them. Formats: plain text (no separators: columns
// padded to their widths), HTML, XLSX and XML (a rows-and-cells document of ours).

#include "vynwidgets_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace vyn::widgets {

class GridTableView;

enum class GridExportFormat { Text = 1, Html = 2, Xlsx = 3, Xml = 4 };

enum class GridExportRowKind { Data, Group, GroupFooter, Footer };

struct GridExportRow
{
    GridExportRowKind kind = GridExportRowKind::Data;
    int level = 0;
    QStringList texts;              // per exported column; a group row: its text in the first
    std::vector<QVariant> values;   // data rows: raw values per exported column
};

struct GridExportTable
{
    QStringList names;   // column names
    QStringList captions;
    std::vector<int> widths;   // pixels
    std::vector<GridExportRow> rows;
    QString title;   // the workbook sheet's name (a list's title); empty: the writer's own
};

// The rows and columns an export writes.
VYNWIDGETS_EXPORT GridExportTable gridExportTable(GridTableView &view);

// The file's extension by format ("txt", "html", "xlsx", "xml").
VYNWIDGETS_EXPORT QString gridExportExtension(GridExportFormat format);

// Writes the file; false with `error` set when it cannot.
VYNWIDGETS_EXPORT bool exportGrid(GridTableView &view, GridExportFormat format, const QString &fileName,
                                  QString *error = nullptr, const QString &title = QString());
// Writes a table made elsewhere (a pivot grid's) the same way.
VYNWIDGETS_EXPORT bool writeGridExport(const GridExportTable &table, GridExportFormat format, const QString &fileName,
                                       QString *error = nullptr);

}   // namespace vyn::widgets
