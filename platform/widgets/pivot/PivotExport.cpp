// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotExport.h"

#include "PivotGrid.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace vyn::widgets {

// Walks the grid's table cell by cell with all groups open into a GridExportTable, which
// exportPivot() hands to writeGridExport(); the walk changes the grid and puts it back, so the
// grid is not const.
GridExportTable pivotExportTable(PivotGrid &grid)
{
    // Read before expandAll(), which empties both sets of collapsed paths.
    const QStringList collapsed[] = {grid.collapsedGroups(PivotAxis::Rows), grid.collapsedGroups(PivotAxis::Columns)};
    grid.expandAll();
    GridExportTable t;
    const QAbstractItemModel *m = grid.tableView()->model();
    const PivotEngine *e = grid.engine();
    for (int c = 0; c < m->columnCount(); ++c) {
        t.names << QString::number(c);
        t.captions << grid.shownText(0, c);
        t.widths.push_back(grid.tableView()->columnWidth(c));
    }
    for (int r = 1; r < m->rowCount(); ++r) {
        GridExportRow row;
        for (int c = 0; c < m->columnCount(); ++c) {
            row.texts << grid.shownText(r, c);
            const std::optional<PivotCell> cell = grid.cellAt(r, c);
            // A cell shown empty gets no value, so a cell blanked by the text hook stays blank in
            // the export too.
            row.values.push_back(cell && !row.texts.back().isEmpty()
                                     ? e->cellValue(cell->rowGroup, cell->columnGroup, cell->dataIndex)
                                     : QVariant());
        }
        t.rows.push_back(std::move(row));
    }
    grid.setCollapsedGroups(PivotAxis::Rows, collapsed[0]);
    grid.setCollapsedGroups(PivotAxis::Columns, collapsed[1]);
    return t;
}

bool exportPivot(PivotGrid &grid, GridExportFormat format, const QString &fileName, QString *error)
{
    return writeGridExport(pivotExportTable(grid), format, fileName, error);
}

}   // namespace vyn::widgets
