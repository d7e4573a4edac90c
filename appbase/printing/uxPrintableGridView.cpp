// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxPrintableGridView.h"

#include "DataSet.h"
#include "GridControl.h"
#include "GridTableView.h"

#include <QStandardItemModel>
#include <algorithm>
#include <vector>

using vyn::widgets::GridRowKind;
using vyn::widgets::GridTableView;

namespace {

// Copies the visible columns and all rows of a grid's table view into a model of its own when the
// adapter is made, and answers every later question from that copy, so changes in the view after
// that do not reach the print. Columns are gathered first because both the headers and the row
// cells follow their order. A detail view is held as a second adapter with its own copy. Without a
// view the adapter stays empty, with zero columns.
struct Kolumna
{
    QString podpis;
    QString pole;
    int szerokosc = 0;
};

}   // namespace

struct TxPrintableGridView::Prywatne
{
    std::vector<Kolumna> kolumny;
    QStandardItemModel wiersze;
    QList<int> zaznaczone;
    std::unique_ptr<TxPrintableGridView> szczegoly;

    void wczytaj(const GridTableView &widok)
    {
        // Pairs of on-screen position and column index, so plain sorting gives view order: columns
        // 0, 1, 2 shown at positions 2, 0, 1 come out as 1, 2, 0.
        std::vector<std::pair<int, int>> widoczne;
        for (int c = 0; c < widok.columnCount(); ++c)
            if (widok.isColumnVisible(c))
                widoczne.push_back({widok.visualIndex(c), c});
        std::sort(widoczne.begin(), widoczne.end());
        // Maps a printed column to the view's column index and runs parallel to kolumny; the row
        // loop needs it to ask the view for the right cell.
        std::vector<int> indeksy;
        for (const auto &[pozycja, c] : widoczne) {
            const vyn::widgets::GridColumnSpec s = widok.column(c);
            const QString pole = s.field.isEmpty() ? s.name : s.field;
            // The title as the header shows it, none for a column without one.
            kolumny.push_back({s.caption, pole, widok.columnWidth(c)});
            indeksy.push_back(c);
        }
        // Must precede the headers: QStandardItemModel refuses header data for a section beyond
        // its column count.
        wiersze.setColumnCount(int(kolumny.size()));
        for (size_t k = 0; k < kolumny.size(); ++k) {
            wiersze.setHeaderData(int(k), Qt::Horizontal, kolumny[k].podpis, Qt::DisplayRole);
            wiersze.setHeaderData(int(k), Qt::Horizontal, kolumny[k].pole, Qt::UserRole);
        }
        const auto &sumyGrup = widok.groupSummaries();
        for (int w = 0; w < widok.rowCount(); ++w) {
            QList<QStandardItem *> komorki;
            const GridRowKind rodzaj = widok.rowKind(w);
            for (size_t k = 0; k < indeksy.size(); ++k) {
                auto *komorka = new QStandardItem;
                const int c = indeksy[k];
                if (rodzaj == GridRowKind::Data) {
                    const QVariant v = widok.value(w, c);
                    // Numbers stay numbers in the model, all else becomes its display text. The
                    // value is asked by view row but the text by source row, hence the sourceRow
                    // step.
                    komorka->setData(
                        vyn::rtl::isNumericValue(v) ? v : QVariant(widok.sourceDisplayText(widok.sourceRow(w), c)),
                        Qt::DisplayRole);
                } else if (rodzaj == GridRowKind::Group) {
                    if (k == 0)
                        komorka->setText(widok.groupRowText(w));
                } else {
                    QStringList sumy;
                    // The index in the full list, not among the matches, identifies a summary to
                    // the view. Several for one column share its cell, parted by a blank.
                    for (size_t i = 0; i < sumyGrup.size(); ++i)
                        if (sumyGrup[i].place == vyn::widgets::GroupSummaryPlace::GroupFooter
                            && widok.columnIndex(sumyGrup[i].column) == c)
                            sumy << widok.groupSummaryText(w, int(i));
                    komorka->setText(sumy.join(QLatin1Char(' ')));
                }
                komorki << komorka;
            }
            // The model takes ownership of the items.
            wiersze.appendRow(komorki);
        }
        zaznaczone = widok.selectedRows();
    }
};

TxPrintableGridView::TxPrintableGridView(const GridTableView *view, const GridTableView *detail)
    : d(std::make_unique<Prywatne>())
{
    if (view)
        d->wczytaj(*view);
    // The nested adapter is made without a detail of its own, so there is one detail level at
    // most.
    if (detail)
        d->szczegoly = std::make_unique<TxPrintableGridView>(detail);
}

TxPrintableGridView::~TxPrintableGridView() = default;

std::unique_ptr<TxPrintableGridView> TxPrintableGridView::of(const QObject *component)
{
    const GridTableView *widok = qobject_cast<const GridTableView *>(component);
    const GridTableView *szczegoly = nullptr;
    // Null, an unrelated object or a control without an active table view all end in a null
    // adapter.
    if (const auto *siatka = qobject_cast<const vyn::widgets::GridControl *>(component)) {
        widok = siatka->activeTableView();
        szczegoly = siatka->detailLevel().view;
    }
    return widok ? std::make_unique<TxPrintableGridView>(widok, szczegoly) : nullptr;
}

int TxPrintableGridView::columnCount() const
{
    return int(d->kolumny.size());
}

QString TxPrintableGridView::columnCaption(int column) const
{
    return column >= 0 && column < columnCount() ? d->kolumny[size_t(column)].podpis : QString();
}

QString TxPrintableGridView::columnField(int column) const
{
    return column >= 0 && column < columnCount() ? d->kolumny[size_t(column)].pole : QString();
}

int TxPrintableGridView::columnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? d->kolumny[size_t(column)].szerokosc : 0;
}

bool TxPrintableGridView::columnVisible(int column) const
{
    // Hidden columns were dropped on reading, so the index range alone decides.
    return column >= 0 && column < columnCount();
}

const QAbstractItemModel *TxPrintableGridView::model() const
{
    // The model lives only as long as the adapter.
    return &d->wiersze;
}

QList<int> TxPrintableGridView::selectedRows() const
{
    return d->zaznaczone;
}

TxPrintableGrid *TxPrintableGridView::detail() const
{
    return d->szczegoly.get();
}
