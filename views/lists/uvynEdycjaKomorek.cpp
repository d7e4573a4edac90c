// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynEdycjaKomorek.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmListaBazowa.h"

#include <QSet>

namespace vyn::views {

namespace w = vyn::widgets;

// Makes the named columns of a list editable in place and sends each accepted value to the
// caller's function. Editors come from the shared repository by the columns' item names and from
// the caller's own items. The write callback and the double-click hook share one set of column
// indexes, so a column outside it can be neither written nor opened here.
void EdycjaKomorek(TxfmListaBazowa &lista, const QStringList &pola, TZapisKomorki zapis,
                   std::initializer_list<std::shared_ptr<w::EditItem>> wlasne, TPodwojneKlikniecie inne)
{
    w::GridTableView *widok = lista.tvMain;
    // The data module's items of the columns and the list's own, in a repository of the list.
    auto *repozytorium = new w::EditRepository(&lista);
    for (int k = 0; k < widok->columnCount(); ++k) {
        const QString nazwa = widok->column(k).repositoryItem;
        // Columns that share an item name add its editor once.
        if (!nazwa.isEmpty() && !repozytorium->item(nazwa))
            if (const w::EditItemPtr element = TAppRepozytoria::cxerMain().item(nazwa))
                repozytorium->add(element);
    }
    for (const auto &element : wlasne)
        repozytorium->add(element);
    QSet<int> edytowalne;
    for (const QString &pole : pola) {
        // Indexes are taken once, so the columns must exist before this call; a field without a
        // column is skipped.
        const int k = widok->columnIndex(pole);
        if (k >= 0)
            edytowalne.insert(k);
    }
    w::applyRepository(*widok, *repozytorium,
                       [widok, edytowalne, zapis](const QModelIndex &indeks, const QVariant &wartosc) {
                           if (!edytowalne.contains(indeks.column()))
                               return false;
                           // The view's row is translated to the source row, as sorting or
                           // filtering can make them differ.
                           return zapis(widok->sourceRow(indeks.row()), widok->column(indeks.column()).field, wartosc);
                       });
    TxfmListaBazowa *l = &lista;
    widok->setCellDoubleClickHook([l, widok, edytowalne, inne](int wiersz, int kolumna) {
        // If the editor does not open, the double click falls through to the other handler.
        if (edytowalne.contains(kolumna) && w::editCell(*widok, wiersz, kolumna))
            return true;
        return inne ? inne(wiersz, kolumna) : l->tvMainCellDblClick(wiersz, kolumna);
    });
}

}   // namespace vyn::views
