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

#include <functional>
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
