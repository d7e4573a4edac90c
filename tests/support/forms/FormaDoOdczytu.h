// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A walk of a list window's own commands by a user who may not change its rows, the form a reader
// opens checked by uwagiPodgladu.

#include "FormaPodgladu.h"
#include "ModalDriver.h"
#include "ZatwierdzonySql.h"

#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace vyn::test {

// The users who may not change a row: one without any right, refused every command, and one holding
// the fixtures' rights but `prawoEdycji`, who sees the row's area and so reads the row.
struct UzytkownikBezZapisu
{
    const char *opis;
    QString prawa;
    bool czyta;
};

inline std::array<UzytkownikBezZapisu, 2> uzytkownicyBezZapisu(const QString &prawoEdycji)
{
    return {UzytkownikBezZapisu{"no right", QString(), false},
            UzytkownikBezZapisu{"reader", PrawaLogikiBez({prawoEdycji}), true}};
}

// A list window opened by `otworz` worked by a user who may not change its rows: `naLiscie` acts on
// the list window first (makes a row current), then its own "Dodaj", "Edytuj" and "Usuń" are pressed
// and the window closed. With `odczyt` "Edytuj" opens the row's form to be read: `naFormie` reads it,
// its faults as a read-only form go to *odczyt, and "Zamknij" closes it. The classes of the windows
// shown (the list window's alone when no form opened); every step done.
inline QStringList spacerBezZapisu(const std::function<void()> &otworz, const ModalDriver::Step &naLiscie,
                                   QStringList *odczyt = nullptr, const ModalDriver::Step &naFormie = {})
{
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    kierowca.then(okno);
    if (naLiscie)
        kierowca.then(naLiscie);
    kierowca.press(QStringLiteral("sbDodaj")).press(QStringLiteral("sbEdytuj"));
    if (odczyt)
        kierowca
            .then([&](QWidget *w) {
                okno(w);
                *odczyt = uwagiPodgladu(w);
                if (naFormie)
                    naFormie(w);
            })
            .press(QStringLiteral("btAnuluj"));   // "Zamknij"
    kierowca.press(QStringLiteral("sbUsun")).press(QStringLiteral("btAnuluj"));
    otworz();
    EXPECT_EQ(kierowca.pending(), 0);
    return okna;
}

}   // namespace vyn::test
