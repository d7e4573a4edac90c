// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxPrintableGridView: a grid's table view as grid printing reads it. The visible columns in
// view order with their captions, widths and fields; the rows in on-screen order (group rows
// with their text in the first column, group footers with their summaries); the selected data
// rows; optionally a detail view printed as the detail level of a master-detail print.
// The rows are taken when the adapter is made: make it right before printing.

#include "pkgAppBase_export.h"
#include "uxPrintableGrid.h"

#include <memory>

class QObject;

namespace vyn::widgets {
class GridTableView;
class GridControl;
}   // namespace vyn::widgets

class PKGAPPBASE_EXPORT TxPrintableGridView : public TxPrintableGrid
{
public:
    explicit TxPrintableGridView(const vyn::widgets::GridTableView *view,
                                 const vyn::widgets::GridTableView *detail = nullptr);
    ~TxPrintableGridView() override;

    // The adapter of a grid control's active table view (with the grid's detail level, when set),
    // or of a table view; null for others.
    static std::unique_ptr<TxPrintableGridView> of(const QObject *component);

    int columnCount() const override;
    QString columnCaption(int column) const override;
    QString columnField(int column) const override;
    int columnWidth(int column) const override;
    bool columnVisible(int column) const override;
    const QAbstractItemModel *model() const override;
    QList<int> selectedRows() const override;

    // The detail level, or null.
    TxPrintableGrid *detail() const;

private:
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
