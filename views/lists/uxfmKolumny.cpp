// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmKolumny.h"

#include "FilterCriteria.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"

void DodajKolumny(TxfmListaBazowa &lista, std::initializer_list<TKolumnaListy> kolumny)
{
    for (const TKolumnaListy &k : kolumny)
        lista.DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor, k.format);
}

void FiltrPodobienstwa(TxfmListaBazowa &lista, const QString &tekst, std::initializer_list<const char *> pola)
{
    if (tekst.isEmpty())
        return;
    for (const char *pole : pola)
        if (lista.ZnajdzKolumne(QLatin1String(pole)) < 0)
            return;
    using namespace vyn::widgets;
    const QString wzor = QLatin1Char('*') + tekst + QLatin1Char('*');
    FilterItemList filtr = lista.tvMain->filter();
    FilterItemList &grupa = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list
                                                                               : filtr.addList(FilterBoolOperator::Or);
    grupa.boolOperator = FilterBoolOperator::Or;
    for (const char *pole : pola)
        grupa.addCondition(
            {QStringLiteral("tvMain") + QLatin1String(pole), QLatin1String(pole), FilterOperator::Like, wzor, wzor});
    lista.tvMain->setFilter(filtr);
}

void SumyListy(vyn::widgets::GridTableView &tv, const char *licznik, std::initializer_list<const char *> sumy)
{
    namespace w = vyn::widgets;
    const QString kolumna = QStringLiteral("tvMain");
    std::vector<w::SummaryItem> pozycje = {
        {kolumna + QLatin1String(licznik), w::SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()}};
    for (const char *s : sumy)
        pozycje.push_back({kolumna + QLatin1String(s), w::SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()});
    tv.setFooterSummaries(pozycje);
    tv.setGroupSummaries(w::groupSummariesOf(pozycje, {w::GroupSummaryPlace::GroupFooter}));
    tv.setFooterVisible(true);
}
