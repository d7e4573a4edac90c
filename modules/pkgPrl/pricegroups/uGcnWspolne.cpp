// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGcnWspolne.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "GridTableView.h"
#include "uLog.h"
#include "uPrlListy.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdycja.h"
#include "uxfmSumyListy.h"
#include "uxfrEdytory.h"

#include <QBoxLayout>
#include <QAction>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace prl {

// Supplies the steps from which the price group logic, lists and forms are put together. The logic
// opens a form with OtworzFormeGrupy, takes the values that belong to another table out of the
// result with Wez, and reaches that table through Tabela, Wiersz and UstawKolumne. The form side
// confirms through ZatwierdzBezZapisu, which only refills and validates the caller's map. The
// table helpers accept a null table and answer with -1 or an empty text, so their calls can be
// chained without a check between them.
int OtworzFormeGrupy(const char *identyfikator, bool edycja, const QString &id, TMapa *params, TMapa *wartosci,
                     QWidget *owner)
{
    const QString nazwa = QLatin1String(identyfikator);
    const int n = AppIF ? AppIF->IConst(nazwa) : 0;
    if (!AppIF || !AppIF->Edits.Exs(n)) {
        FunkcjaNiedostepna(nazwa);
        return -1;
    }
    return AppIF->Edits.Val(n)(n, edycja, id, params, wartosci, owner);
}

QString Wez(TMapa &mapa, const QString &klucz)
{
    const auto it = mapa.find(klucz);
    // A missing key and an empty value look alike to a caller that tests for emptiness.
    if (it == mapa.end())
        return {};
    // Copied before the erase, which invalidates the iterator.
    QString wartosc = it->second;
    mapa.erase(it);
    return wartosc;
}

TvynTable *Tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

int Wiersz(TvynTable *tabela, const TMapa &warunki)
{
    return tabela ? tabela->SelectPkValue(tabela->MakeWhere(&warunki, QString())) : -1;
}

int UstawKolumne(TvynTable *tabela, const QString &pk, const char *kolumna, const QString &wartosc)
{
    if (!tabela)
        return -1;
    TMapa wartosci{{QLatin1String(kolumna), wartosc}};
    QString pole;
    return tabela->UpdatePk(&wartosci, pole, pk, false, false);
}

QString GrupaWiersza(TvynTable *wiersze, const QString &pk, const char *kolumna)
{
    QString grupa;
    if (!wiersze || wiersze->SelectFieldPk(grupa, QLatin1String(kolumna), pk) <= 0)
        return {};
    return grupa.trimmed();
}

int ZatwierdzBezZapisu(TxfrEdycja &forma, QWidget *edKod)
{
    if (!PrzyjmijEdytory(&forma) || !forma.Wartosci || !forma.LogicObject)
        return -1;
    // Cleared so that no key from an earlier attempt or from the caller survives next to the
    // values read from the form.
    forma.Wartosci->clear();
    forma.WczytajWartosci(forma.Wartosci);
    QString pole;
    const int wynik =
        forma.LogicObject->SprawdzPoprawnosc(forma.PkValue, forma.Wartosci, pole, forma.TrybEdycji, false);
    // Only a negative result is reported; zero goes back to the caller without a message.
    if (wynik < 0) {
        if (AppIF)
            AppIF->Blad(wynik, QStringLiteral("'KOD'"), vynKmn::kmnInformacja, 0);
        if (edKod)
            edKod->setFocus();
    }
    return wynik;
}

void ListaGrup(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny)
{
    UstawKolumny(lista, obiekt, kolumny);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
    // The button and the menu action are separate objects, so the clone command has to be hidden
    // in both.
    lista.sbKlonuj->hide();
    lista.miKlonujRekord->setVisible(false);
}

w::ComboBoxEdit *KombiFiltru(TxfmListaBazowa &lista, const char *etykieta, const char *nazwa, int szerokosc)
{
    // The cast is unchecked: the filter panel must already have a box layout.
    auto *filtry = static_cast<QBoxLayout *>(lista.paFilters->layout());
    auto *napis = new QLabel(QString::fromUtf8(etykieta), lista.paFilters);
    // The two-letter prefix is swapped: "cbWaluta" gets the label "laWaluta".
    napis->setObjectName(QStringLiteral("la") + QLatin1String(nazwa).mid(2));
    auto *kombi = w::createEditorAs<w::ComboBoxEdit>(
        std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ComboBox), lista.paFilters);
    kombi->setObjectName(QLatin1String(nazwa));
    kombi->setFixedWidth(szerokosc);
    kombi->setEnabled(false);
    // Positions 0 and 1 put the label and its combo ahead of what the panel holds; a second call
    // would place its pair before the first.
    filtry->insertWidget(0, napis);
    filtry->insertWidget(1, kombi);
    lista.laFilter->hide();
    lista.paFilters->show();
    return kombi;
}

void FiltrListy(TxfmListaBazowa &lista, const char *kolumna, std::unique_ptr<TvynComboBoxId2> picker)
{
    if (!picker)
        return;
    // release() hands the raw pointer on, so from here the where-control, no longer the
    // unique_ptr, is responsible for the picker.
    TvynDbWhereControlMap2 kontrolki{
        {QLatin1String(kolumna), TvynDbWhereControl2(picker.release(), vynSqlGlobal::woEqual, QStringLiteral("0"))}};
    lista.WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), lista.View);
}

}   // namespace prl
