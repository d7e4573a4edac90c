// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDrillDown: the list of the source records behind one cell of a pivot grid. Its rows come from
// an item model the opener sets on tvDrillDown (the pivot's drill-down of the cell), never from a
// query of its own; the view commands (summaries, search row, group box, widths, columns, export)
// act on tvDrillDown, and its layout is never stored. The pivot frame's drill action is its only
// opener (Otworz).

#include "uxfmLista.h"

#include <functional>
#include <vector>

class QAbstractItemModel;
class QDialog;

namespace vyn::widgets {
struct GridColumnSpec;
struct SummaryItem;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TfmDrillDown : public TxfmLista
{
    Q_OBJECT

public:
    // "_@PARENT_MAIN_INDEX" (default "-1") must be an integer; below 0 the error message is shown
    // and the frame works all the same.
    TfmDrillDown(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    ~TfmDrillDown() override;

    // With a user-settings file: the view menu's check marks from the view's group box, footer
    // and search row.
    void PrzywrocDrillDown();
    // The drill-down's layout is never stored.
    void ZapamietajDrillDown();
    // Print and export only when the view shows rows.
    void sbDrukujGridClick();
    void miExpTXTClick(const QAction *sender);

    // The drill-down of a pivot cell in a modal list window: the map ("_@TITLE",
    // "_@PARENT_MAIN_INDEX"; "_@NO_SQL_OBJECT" is set), one column per field, the footer and group
    // footer summaries, the cell's rows. `pokaz` shows the window (null: exec). An exception ends
    // the drill quietly.
    static void Otworz(TAppMapa params, QWidget *owner, const std::vector<vyn::widgets::GridColumnSpec> &columns,
                       const std::vector<vyn::widgets::SummaryItem> &summaries, QAbstractItemModel *rows,
                       const std::function<void(QDialog &)> &pokaz = {});

    int lvDrillDown = -1;
    vyn::widgets::GridTableView *tvDrillDown = nullptr;
    int ParentMainIndex = -1;
};
