// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: the check column, its toggles and its id lists.
#include "uxfmListaBazowa.h"

#include "GridTableView.h"
#include "uvynWygladKomorek.h"

#include <QSet>
#include <QStringList>

namespace {

// Adds a check column to the list's table view and turns the ticks into comma-separated id lists
// and back. AddCheckColumn stores the view and column index in CheckView and CheckColumn, and the
// other methods do nothing until both are set. Mouse and Space toggles work on view rows, while
// the id lists walk the filtered source rows.
const QString kKolumnaZaznaczenia = QStringLiteral("CheckColumn");

using vyn::views::kolumnaPola;

}   // namespace

void TxfmListaBazowa::AddCheckColumn()
{
    vyn::widgets::GridTableView *view = GetTableView();
    if (!view || view->columnIndex(kKolumnaZaznaczenia) >= 0)
        return;
    vyn::widgets::GridColumnSpec zaznaczenie;
    zaznaczenie.name = kKolumnaZaznaczenia;
    zaznaczenie.width = 20;
    zaznaczenie.customizable = false;
    zaznaczenie.filtering = false;
    zaznaczenie.checkBox = true;
    // The check column goes first and the existing columns follow in their order, which is why
    // CheckColumn is 0 below.
    std::vector<vyn::widgets::GridColumnSpec> kolumny{zaznaczenie};
    for (int i = 0; i < view->columnCount(); ++i)
        kolumny.push_back(view->column(i));
    view->setColumns(kolumny);
    CheckView = view;
    CheckColumn = 0;
}

QString TxfmListaBazowa::GetCheckedIdList(const QString &field)
{
    const int pole = CheckView && CheckColumn >= 0 ? kolumnaPola(*CheckView, field) : -1;
    if (pole < 0)
        return QString();
    QStringList ids;
    // Only rows that pass the filter are read, so a ticked row hidden by the filter is missing
    // from the result.
    for (int wiersz : CheckView->filteredSourceRows()) {
        if (CheckView->sourceValue(wiersz, CheckColumn).toBool())
            ids << CheckView->sourceValue(wiersz, pole).toString();
    }
    return ids.join(u',');
}

void TxfmListaBazowa::SetCheckedIdList(const QString &ids, const QString &field)
{
    const int pole = CheckView && CheckColumn >= 0 ? kolumnaPola(*CheckView, field) : -1;
    if (pole < 0 || ids.isEmpty())
        return;
    const QStringList lista = ids.split(u',');
    // Ids are compared as exact text without trimming: "3,7" ticks rows 3 and 7, but "3, 7" looks
    // for " 7". Ticks are only added, never cleared.
    const QSet<QString> szukane(lista.begin(), lista.end());
    CheckView->beginUpdate();
    for (int wiersz : CheckView->filteredSourceRows()) {
        const QString wartosc = CheckView->sourceValue(wiersz, pole).toString();
        if (!wartosc.isEmpty() && szukane.contains(wartosc))
            CheckView->setSourceCheckValue(wiersz, CheckColumn, true);
    }
    CheckView->endUpdate();
}

void TxfmListaBazowa::PrzelaczZaznaczenie(int row)
{
    if (!CheckView || CheckColumn < 0 || !CheckView->isDataRow(row))
        return;
    // A null cell counts as unticked, so the first toggle ticks it.
    const QVariant v = CheckView->checkValue(row, CheckColumn);
    CheckView->setCheckValue(row, CheckColumn, v.isNull() ? true : !v.toBool());
}

bool TxfmListaBazowa::tvMainMouseDown(vyn::widgets::GridTableView *view, Qt::MouseButton button, const QPoint &pos)
{
    // Returning false leaves the click unhandled; with cell selection on, clicks never toggle
    // here.
    if (view != CheckView || CheckColumn < 0 || button != Qt::LeftButton || view->cellSelect())
        return false;
    const vyn::widgets::GridHitInfo hit = view->hitTest(pos);
    if (hit.area != vyn::widgets::GridHitArea::Cell || hit.column != CheckColumn || !view->isDataRow(hit.row))
        return false;
    PrzelaczZaznaczenie(hit.row);
    return true;
}

bool TxfmListaBazowa::tvMainKeyDown(int key)
{
    if (key != Qt::Key_Space || !CheckView || CheckColumn < 0)
        return false;
    CheckView->beginUpdate();
    // Each selected row flips on its own, so a mixed selection swaps its ticks rather than
    // becoming uniform.
    for (int wiersz : CheckView->selectedRows())
        CheckView->setCheckValue(wiersz, CheckColumn, !CheckView->checkValue(wiersz, CheckColumn).toBool());
    CheckView->endUpdate();
    return true;
}
