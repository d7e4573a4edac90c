// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxPrintablePivotGrid.h"

#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uxPrintableGrid.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {

// A snapshot of the shown table: captions and rows of texts. The corner, empty on screen where the
// field bars name the fields, names them on paper: the row fields over their columns in the last
// header row, the column fields beside their rows. The data captions stay where they alone head
// the columns (no column field), and a single data field names its column then.
class TabelaPivotu : public TxPrintableGrid
{
public:
    TabelaPivotu(const vyn::widgets::PivotGrid &grid, bool withDataFields)
    {
        const vyn::widgets::PivotEngine &e = *grid.engine();
        const QAbstractItemModel *m = grid.tableView()->model();
        const std::vector<int> wiersze = e.rowFields(), kolumny = e.columnFields(), dane = e.dataFields();
        const int rogi = std::max(1, int(wiersze.size()));
        const int naglowki = std::max(1, int(kolumny.size()));
        const bool bezPodpisowDanych = !withDataFields && dane.size() > 1 && !kolumny.empty();
        const int ostatni = naglowki - (dane.size() > 1 && !bezPodpisowDanych ? 0 : 1);
        const auto tekst = [&](int r, int c) {
            if (c < rogi && r <= ostatni) {
                if (r == ostatni)
                    return c < int(wiersze.size()) ? e.field(wiersze[size_t(c)]).caption : QString();
                return r < int(kolumny.size()) && c == rogi - 1 ? e.field(kolumny[size_t(r)]).caption : QString();
            }
            if (r == 0 && kolumny.empty() && dane.size() == 1)
                return e.field(dane.front()).caption;
            return grid.shownText(r, c);
        };
        m_model.setColumnCount(m->columnCount());
        for (int c = 0; c < m->columnCount(); ++c) {
            m_model.setHeaderData(c, Qt::Horizontal, tekst(0, c));
            m_model.setHeaderData(c, Qt::Horizontal, pole(c), Qt::UserRole);
            m_szerokosci.push_back(grid.tableView()->columnWidth(c));
        }
        for (int r = 1; r < m->rowCount(); ++r) {
            if (bezPodpisowDanych && r == naglowki)
                continue;
            QList<QStandardItem *> wiersz;
            for (int c = 0; c < m->columnCount(); ++c)
                wiersz << new QStandardItem(tekst(r, c));   // the model owns them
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
