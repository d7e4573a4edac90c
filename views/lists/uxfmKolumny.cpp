// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmKolumny.h"

#include "EditItem.h"
#include "FilterCriteria.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uxfmListaBazowa.h"

#include <QBoxLayout>
#include <QToolButton>
#include <vector>

// Sets up the grid of a list from short tables of data: columns, a text filter, cell editors,
// footer sums and extra buttons. The footer functions share one path: field names become summary
// items through Pozycja, Stopka puts counter and sums in order, and UstawStopke hands them to the
// view. Summaries and filter conditions address columns by name, "tvMain" plus the field by
// default, so the columns have to be added before the filter or a footer looks for them. Fields
// are given as plain C strings and matched exactly.
void DodajKolumny(TxfmListaBazowa &lista, std::initializer_list<TKolumnaListy> kolumny)
{
    for (const TKolumnaListy &k : kolumny)
        lista.DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor, k.format);
}

void FiltrPodobienstwa(TxfmListaBazowa &lista, const QString &tekst, std::initializer_list<const char *> pola)
{
    if (tekst.isEmpty())
        return;
    // Every field is checked before the filter is touched, so one missing column leaves the filter
    // as it was instead of half extended.
    for (const char *pole : pola)
        if (lista.ZnajdzKolumne(QLatin1String(pole)) < 0)
            return;
    using namespace vyn::widgets;
    const QString wzor = QLatin1Char('*') + tekst + QLatin1Char('*');
    // The changes are made on a copy; the grid learns of them through setFilter at the end.
    FilterItemList filtr = lista.tvMain->filter();
    // Emptiness is tested first, since front() on an empty list is undefined. grupa refers into
    // filtr, so the conditions added below end up in the copy that is set.
    FilterItemList &grupa = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list
                                                                               : filtr.addList(FilterBoolOperator::Or);
    grupa.boolOperator = FilterBoolOperator::Or;
    // For text "ab" and field KOD this adds the pattern "*ab*" on column tvMainKOD.
    for (const char *pole : pola)
        grupa.addCondition(
            {QStringLiteral("tvMain") + QLatin1String(pole), QLatin1String(pole), FilterOperator::Like, wzor, wzor});
    lista.tvMain->setFilter(filtr);
}

std::shared_ptr<vyn::widgets::EditItem> EdytorStanow(const char *nazwa,
                                                     std::initializer_list<vyn::widgets::EditChoice> stany)
{
    namespace w = vyn::widgets;
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    // Capturing an initializer_list does not copy its elements, so the change has to be applied
    // during this call, while the caller's array still exists.
    e->changeProperties([stany](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = stany;
    });
    return e;
}

void ZastosujEdytory(TxfmListaBazowa &lista, std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne)
{
    namespace w = vyn::widgets;
    // With no items of its own the list uses the shared repository directly and needs no combined
    // one.
    if (wlasne.size() == 0) {
        w::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
        return;
    }
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    // The shared items are copied into a local repository first and the list's own added after
    // them, so the shared repository stays unchanged for other lists.
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    for (const auto &wlasny : wlasne)
        repozytorium.add(wlasny);
    w::applyRepository(*lista.tvMain, repozytorium);
}

namespace {

void UstawStopke(vyn::widgets::GridTableView &tv, const std::vector<vyn::widgets::SummaryItem> &pozycje,
                 TStopkaListy stopka)
{
    namespace w = vyn::widgets;
    tv.setFooterSummaries(pozycje);
    // Group footers repeat the same items, and only on request. The footer itself can be switched
    // on here but not off: without pokazana its visibility stays as it was.
    if (stopka.grupy)
        tv.setGroupSummaries(w::groupSummariesOf(pozycje, {w::GroupSummaryPlace::GroupFooter}));
    if (stopka.pokazana)
        tv.setFooterVisible(true);
}

// An item under the view's column bound to the field (a banded view's "btvMain" + field), else
// under "tvMain" + field.
vyn::widgets::SummaryItem Pozycja(const vyn::widgets::GridTableView &tv, const char *pole,
                                  vyn::widgets::SummaryKind rodzaj, const QString &format)
{
    QString kolumna = QStringLiteral("tvMain") + QLatin1String(pole);
    // The first column bound to the field and having a name decides: KWOTA gives btvMainKWOTA in a
    // banded view and tvMainKWOTA when no such column is found.
    for (int i = 0; i < tv.columnCount(); ++i)
        if (const vyn::widgets::GridColumnSpec s = tv.column(i); s.field == QLatin1String(pole) && !s.name.isEmpty()) {
            kolumna = s.name;
            break;
        }
    return {kolumna, rodzaj, format, QString()};
}

std::vector<vyn::widgets::SummaryItem> Licznik(const vyn::widgets::GridTableView &tv, const char *licznik,
                                               const char *format = "# ##0 pozycji")
{
    // A null field means a footer without a counter.
    if (!licznik)
        return {};
    return {Pozycja(tv, licznik, vyn::widgets::SummaryKind::Count, QString::fromUtf8(format))};
}

std::vector<vyn::widgets::SummaryItem> Sumy(const vyn::widgets::GridTableView &tv,
                                            std::initializer_list<TSumaListy> sumy)
{
    std::vector<vyn::widgets::SummaryItem> kwoty;
    // A null format becomes an empty string, which leaves the choice of format to the summary.
    for (const TSumaListy &s : sumy)
        kwoty.push_back(
            Pozycja(tv, s.pole, vyn::widgets::SummaryKind::Sum, s.format ? QString::fromUtf8(s.format) : QString()));
    return kwoty;
}

void Stopka(vyn::widgets::GridTableView &tv, std::vector<vyn::widgets::SummaryItem> pozycje,
            std::initializer_list<TSumaListy> sumy, TStopkaListy stopka)
{
    const std::vector<vyn::widgets::SummaryItem> kwoty = Sumy(tv, sumy);
    // With counter C and sums A and B the order is A, B, C when sumyPierwsze is set and C, A, B
    // otherwise.
    pozycje.insert(stopka.sumyPierwsze ? pozycje.begin() : pozycje.end(), kwoty.begin(), kwoty.end());
    UstawStopke(tv, pozycje, stopka);
}

}   // namespace

void StopkaListy(vyn::widgets::GridTableView &tv, const char *licznik, std::initializer_list<TSumaListy> sumy,
                 TStopkaListy stopka)
{
    Stopka(tv, Licznik(tv, licznik), sumy, stopka);
}

void StopkaLicznika(vyn::widgets::GridTableView &tv, TSumaListy licznik, std::initializer_list<TSumaListy> sumy,
                    TStopkaListy stopka)
{
    // A null format falls back to the same text Licznik uses by default, because passing null on
    // would override that default.
    Stopka(tv, Licznik(tv, licznik.pole, licznik.format ? licznik.format : "# ##0 pozycji"), sumy, stopka);
}

void SumyListy(vyn::widgets::GridTableView &tv, const char *licznik, std::initializer_list<const char *> sumy)
{
    std::vector<vyn::widgets::SummaryItem> pozycje = Licznik(tv, licznik);
    // Unlike the TSumaListy variants, each sum here gets the same format with two decimals and
    // stands after the counter.
    for (const char *s : sumy)
        pozycje.push_back(Pozycja(tv, s, vyn::widgets::SummaryKind::Sum, QStringLiteral("# ##0.00")));
    UstawStopke(tv, pozycje, {});
}

QToolButton *PrzyciskTekstowyNaPoczatku(TxfmListaBazowa &lista, const char *nazwa, const char *podpis,
                                        const char *podpowiedz)
{
    auto *b = new QToolButton(lista.paButtons);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // If the panel has no box layout the button is still created as its child and returned, but
    // nobody positions it.
    if (auto *uklad = qobject_cast<QBoxLayout *>(lista.paButtons->layout()))
        uklad->insertWidget(0, b);
    return b;
}

QToolButton *PrzyciskZa(QToolButton *po, const char *nazwa, const char *podpowiedz, int obrazek)
{
    // A po without a parent gives a null panel: the new button then has no parent either, and its
    // ownership falls to the caller.
    QWidget *panel = po->parentWidget();
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    if (const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("il1")))
        b->setIcon(obrazki->icon(obrazek));
    // Without its image the button shows its hint, never an empty face.
    if (b->icon().isNull()) {
        b->setText(b->toolTip());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    // When po sits in the panel but not in this layout, indexOf gives -1 and the button goes to
    // position 0, the front.
    if (auto *uklad = panel ? qobject_cast<QBoxLayout *>(panel->layout()) : nullptr)
        uklad->insertWidget(uklad->indexOf(po) + 1, b);
    return b;
}

void PrzesunWiersz(TxfmListaBazowa &lista, TLog *log, int delta, bool bezWiersza)
{
    // The key is taken before the operation runs, so the move applies to the row focused at the
    // call. Without a logic object the list is just refreshed.
    const int id = lista.BiezaceId();
    if (id <= 0 && !bezWiersza)
        return;
    if (log) {
        TAppMapa params{{QStringLiteral("PI_DELTA"), QString::number(delta)}};
        TAppMapa wynik;
        log->Operacja(TLog::iZMIEN_LP, &params, &lista, id, &wynik);
    }
    lista.Refresh(0);
}
