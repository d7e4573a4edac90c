// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchEdycjaKomorek.h"

#include "Convert.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynDbTechIBC.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include <QSet>

namespace mch {

namespace w = vyn::widgets;

void EdycjaKomorek(TxfmListaBazowa &lista, const QStringList &pola, TZapisKomorki zapis,
                   std::initializer_list<std::shared_ptr<w::EditItem>> wlasne, TPodwojneKlikniecie inne)
{
    w::GridTableView *widok = lista.tvMain;
    // The data module's items of the columns and the list's own, in a repository of the list.
    auto *repozytorium = new w::EditRepository(&lista);
    for (int k = 0; k < widok->columnCount(); ++k) {
        const QString nazwa = widok->column(k).repositoryItem;
        if (!nazwa.isEmpty() && !repozytorium->item(nazwa))
            if (const w::EditItemPtr element = TAppRepozytoria::cxerMain().item(nazwa))
                repozytorium->add(element);
    }
    for (const auto &element : wlasne)
        repozytorium->add(element);
    QSet<int> edytowalne;
    for (const QString &pole : pola) {
        const int k = widok->columnIndex(pole);
        if (k >= 0)
            edytowalne.insert(k);
    }
    w::applyRepository(*widok, *repozytorium,
                       [widok, edytowalne, zapis](const QModelIndex &indeks, const QVariant &wartosc) {
                           if (!edytowalne.contains(indeks.column()))
                               return false;
                           return zapis(widok->sourceRow(indeks.row()), widok->column(indeks.column()).field, wartosc);
                       });
    TxfmListaBazowa *l = &lista;
    widok->setCellDoubleClickHook([l, widok, edytowalne, inne](int wiersz, int kolumna) {
        if (edytowalne.contains(kolumna) && w::editCell(*widok, wiersz, kolumna))
            return true;
        return inne ? inne(wiersz, kolumna) : l->tvMainCellDblClick(wiersz, kolumna);
    });
}

QVariant WartoscWiersza(const TxfmListaBazowa &lista, int wiersz, const QString &pole)
{
    const int k = lista.mdMain->fieldIndex(pole);
    return k < 0 ? QVariant() : lista.mdMain->value(wiersz, k);
}

void UstawWartoscWiersza(TxfmListaBazowa &lista, int wiersz, const QString &pole, const QVariant &wartosc)
{
    const int k = lista.mdMain->fieldIndex(pole);
    if (k >= 0)
        lista.mdMain->setRowValue(wiersz, k, wartosc);
}

bool Zmieniona(const QVariant &stara, const QVariant &nowa, bool data)
{
    const bool pustaStara = vyn::rtl::VarIsNull(stara) || stara.toString().isEmpty();
    const bool pustaNowa = vyn::rtl::VarIsNull(nowa) || nowa.toString().isEmpty();
    if (pustaStara || pustaNowa)
        return pustaStara != pustaNowa;
    return data ? stara.toDateTime() != nowa.toDateTime() : stara.toInt() != nowa.toInt();
}

QString TekstWartosci(const QVariant &wartosc, bool data)
{
    if (!data)
        return QString::number(wartosc.toInt());
    return vyn::rtl::VarIsNull(wartosc) || !wartosc.toDateTime().isValid()
        ? QStringLiteral("_@NULL")
        : vyn::rtl::DateTimeToStr(wartosc.toDateTime());
}

int ZmienWiersz(const TvynView *rekord, const QString &sql, const QVariantList &wartosci)
{
    auto *dbt = rekord ? dynamic_cast<TvynDbTechIBC *>(rekord->getDbT()) : nullptr;
    if (!dbt)
        return -1;
    const bool wlasna = dbt->AutoTransactions;
    if (wlasna && dbt->StartTrans() < 0)
        return -1;
    const int wynik = dbt->ModSql(sql, wartosci);
    if (!wlasna)
        return wynik;
    if (wynik > 0 && dbt->CommitTrans() > 0)
        return wynik;
    dbt->RollbackTrans();
    return -1;
}

}   // namespace mch
