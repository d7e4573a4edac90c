// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sort of a list both ways: over every row, by the grid, and over a first block of 4 rows left
// to read, by the server; the same order of the whole list either way.

#include "FbQuery.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// `klient` and `serwer` are two lists just opened alike; `kolejnosc` names a list's rows in order.
// The server orders by `porzadek`. The client's order, every row read.
template <class Lista>
QStringList SortujKlientaISerwer(Lista &klient, Lista &serwer, const QString &pole, Qt::SortOrder kierunek,
                                 const QString &porzadek, const std::function<QStringList(const Lista &)> &kolejnosc)
{
    EXPECT_TRUE(klient.tvMain->last());
    const std::vector<vyn::widgets::SortKey> klucze{{klient.ZnajdzKolumne(pole), kierunek}};
    klient.tvMain->setSortKeys(klucze);
    EXPECT_FALSE(klient.tvMain->isSortedOnServer()) << "every row read: the grid sorts";

    serwer.iqMain->setFetchBlockSize(4);
    serwer.Refresh(-1);
    EXPECT_EQ(serwer.tvMain->rowCount(), 4) << "the first block";
    serwer.tvMain->setSortKeys(klucze);
    EXPECT_TRUE(serwer.tvMain->isSortedOnServer());
    EXPECT_EQ(serwer.rdMain->GridOrderFields, porzadek);
    EXPECT_TRUE(serwer.tvMain->last());
    EXPECT_EQ(kolejnosc(serwer), kolejnosc(klient));
    return kolejnosc(klient);
}

// A list's rows in order as "code/key" (the grid's KOD and ID columns).
template <class Lista>
QStringList KodyIKlucze(const Lista &lista)
{
    QStringList k;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        k << lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString().trimmed() + u'/'
                + lista.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return k;
}

// The sort by name both ways, the server ordering by the stored upper-case name and the key
// (RD_NAZWA_SORT, ID): the codes starting with `przedrostek` in the client's order, ascending, then
// descending reversed (the same list when descending is the exact reverse). `otworz` opens a list
// as the user would; `obraz` runs after the descending sort, the client list hidden.
template <class Lista>
QList<QStringList> SortujPoNazwieObaKierunki(const std::function<Lista *()> &otworz, const QString &przedrostek,
                                             const std::function<void()> &obraz = {})
{
    const auto kolejnosc = [](const Lista &l) {
        QStringList k;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            k << l.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        return k;
    };
    const struct
    {
        Qt::SortOrder kierunek;
        const char *porzadek;
    } przypadki[] = {{Qt::AscendingOrder, "RD_NAZWA_SORT, ID"}, {Qt::DescendingOrder, "RD_NAZWA_SORT DESC, ID DESC"}};
    QList<QStringList> porzadki;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.porzadek);
        std::unique_ptr<Lista> klient(otworz());
        std::unique_ptr<Lista> serwer(otworz());
        if (!klient || !serwer) {
            ADD_FAILURE() << "no list";
            return porzadki;
        }
        QStringList wszystkie = SortujKlientaISerwer<Lista>(*klient, *serwer, QStringLiteral("NAZWA"), p.kierunek,
                                                            QString::fromLatin1(p.porzadek), kolejnosc);
        if (p.kierunek == Qt::DescendingOrder) {
            klient->hide();
            if (obraz)
                obraz();
            std::reverse(wszystkie.begin(), wszystkie.end());
        }
        porzadki << wszystkie.filter(QRegularExpression(u'^' + QRegularExpression::escape(przedrostek)));
    }
    return porzadki;
}
