// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plug-in's test checks of its registration table: the steps of a row as letters, and the
// rows still waiting for their classes, which may only shrink.

#include "Identifiers.h"
#include "uvynRejestracjaModulu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

// The row's steps in the order performed: O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot, F free form.
inline QString KrokiWiersza(const TWierszRejestracji &w)
{
    static const char litery[] = "ORAELDWPF";
    QString s;
    for (const TKrokRejestracji k : w.Kroki)
        s += QLatin1Char(litery[k]);
    return s;
}

// The rows as "NAME STEPS", in order; each row's identifier is known to the lookup, and the names of
// the frame actions of the rows with an action step are collected.
inline QStringList WierszeTabeli(const std::vector<TWierszRejestracji> &tabela, QSet<QString> &akcje)
{
    QStringList wiersze;
    for (const TWierszRejestracji &w : tabela) {
        wiersze << w.Nazwa + u' ' + KrokiWiersza(w);
        const int n = AppIF->IConst(w.Nazwa);
        const vyn::ident::Identifier *id = vyn::ident::find(w.Nazwa.toStdString());
        EXPECT_TRUE(id && id->number == n) << w.Nazwa.toStdString();   // some numbers are 0
        if (std::find(w.Kroki.begin(), w.Kroki.end(), krAkcja) != w.Kroki.end())
            akcje.insert(NazwaAkcjiRamki(w.Nazwa, n));
    }
    return wiersze;
}

// The number of rows that perform the step.
inline int IleWierszyZKrokiem(const std::vector<TWierszRejestracji> &tabela, TKrokRejestracji krok)
{
    return int(std::count_if(tabela.begin(), tabela.end(), [&](const TWierszRejestracji &w) {
        return std::find(w.Kroki.begin(), w.Kroki.end(), krok) != w.Kroki.end();
    }));
}

// Every waiting row (Czeka, or CzekaReszta() for some steps) is on the list, and every name on the
// list is a row that still waits; every other row has a class for each of its steps; no row
// without a class escapes Czeka.
inline void SprawdzOczekujace(const std::vector<TWierszRejestracji> &tabela, const QSet<QString> &oczekujace)
{
    QSet<QString> czekajace;
    for (const TWierszRejestracji &w : tabela)
        if (w.Czeka || w.Klasy.czekaReszta)
            czekajace.insert(w.Nazwa);
    for (const QString &nazwa : oczekujace)
        EXPECT_TRUE(czekajace.contains(nazwa)) << "już nie czeka: " << nazwa.toStdString();
    for (const TWierszRejestracji &w : tabela) {
        if (w.Czeka || w.Klasy.czekaReszta) {
            EXPECT_TRUE(oczekujace.contains(w.Nazwa)) << "nowy oczekujący wiersz: " << w.Nazwa.toStdString();
            if (w.Czeka)
                continue;
        }
        for (const TKrokRejestracji k : w.Kroki)
            EXPECT_TRUE(w.Klasy.Ma(k) || w.Klasy.czekaReszta) << w.Nazwa.toStdString() << " krok " << k;
        EXPECT_TRUE(std::any_of(w.Kroki.begin(), w.Kroki.end(), [&](TKrokRejestracji k) { return w.Klasy.Ma(k); }))
            << w.Nazwa.toStdString() << ": a row with no class is marked Czeka";
    }
}

// The text symbols the plug-in of the program folder exports (nm -D): only the entry point is
// expected. Empty, after a failed expectation, when nm cannot read the file.
inline QStringList SymboleModulu(const QString &plik)
{
    QProcess nm;
    nm.start(
        QStringLiteral("nm"),
        {QStringLiteral("-D"), QStringLiteral("--defined-only"), QCoreApplication::applicationDirPath() + u'/' + plik});
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList symbole;
    for (const QString &linia : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList pola = linia.split(u' ', Qt::SkipEmptyParts);
        // Text symbols only: the linker's own data markers are not the plug-in's.
        if (pola.size() == 3 && pola[1] == u"T")
            symbole << pola[2];
    }
    return symbole;
}
