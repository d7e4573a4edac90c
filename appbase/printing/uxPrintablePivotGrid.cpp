// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxPrintablePivotGrid.h"

#include "PivotGrid.h"
#include "uxPrintableGrid.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {

// A snapshot of the shown table: captions and rows of texts.
class TabelaPivotu : public TxPrintableGrid
{
public:
    TabelaPivotu(const vyn::widgets::PivotGrid &grid, bool withDataFields)
    {
        const QAbstractItemModel *m = grid.tableView()->model();
        const int naglowki = std::max(1, int(grid.engine()->columnFields().size()));
        const bool wierszDanych = int(grid.engine()->dataFields().size()) > 1;
        m_model.setColumnCount(m->columnCount());
        for (int c = 0; c < m->columnCount(); ++c) {
            m_model.setHeaderData(c, Qt::Horizontal, grid.shownText(0, c));
            m_model.setHeaderData(c, Qt::Horizontal, pole(c), Qt::UserRole);
            m_szerokosci.push_back(grid.tableView()->columnWidth(c));
        }
        for (int r = 1; r < m->rowCount(); ++r) {
            if (!withDataFields && wierszDanych && r == naglowki)
                continue;
            QList<QStandardItem *> wiersz;
            for (int c = 0; c < m->columnCount(); ++c)
                wiersz << new QStandardItem(grid.shownText(r, c));   // the model owns them
            m_model.appendRow(wiersz);
        }
    }

    int columnCount() const override { return m_model.columnCount(); }
    QString columnCaption(int c) const override { return m_model.headerData(c, Qt::Horizontal).toString(); }
    QString columnField(int c) const override { return pole(c); }
    int columnWidth(int c) const override { return m_szerokosci.value(c, 80); }
    bool columnVisible(int) const override { return true; }
    const QAbstractItemModel *model() const override { return &m_model; }
    QList<int> selectedRows() const override { return {}; }

private:
    static QString pole(int c) { return QStringLiteral("C") + QString::number(c); }

    QStandardItemModel m_model;
    QList<int> m_szerokosci;
};

}   // namespace

TxPrintablePivotGrid::TxPrintablePivotGrid(vyn::widgets::PivotGrid *grid) : m_grid(grid)
{}

TxPrintablePivotGrid::~TxPrintablePivotGrid() = default;

std::unique_ptr<TxPrintableGrid> TxPrintablePivotGrid::printableGrid(bool withDataFields) const
{
    if (!m_grid)
        return nullptr;
    return std::make_unique<TabelaPivotu>(*m_grid, withDataFields);
}
