// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What keeps an edit form that a list's "Edytuj" opened for a reader from being only read: not in
// its read mode ("_@PODGLAD"), a save offered, a title without "PODGLĄD", a close button that is not
// "Zamknij", or an editor or command left enabled (empty for a form shown read-only); and a walk of a
// list window's own commands by a user who may not change its rows.

#include "ModalDriver.h"
#include "ZatwierdzonySql.h"
#include "uxfrEdycja.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace vyn::test {

inline QStringList uwagiFormyDoOdczytu(QWidget *okno)
{
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    if (!forma)
        return {QStringLiteral("not an edit form: %1").arg(okno ? okno->metaObject()->className() : "none")};
    if (!forma->Podglad)
        return {QStringLiteral("not read-only")};
    QStringList uwagi;
    if (forma->btZatwierdz->isVisibleTo(forma))
        uwagi << QStringLiteral("save offered");
    if (!forma->stxTytul->text().contains(QStringLiteral("PODGLĄD")))
        uwagi << QStringLiteral("title [%1]").arg(forma->stxTytul->text());
    if (forma->btAnuluj->text() != u"Zamknij")
        uwagi << QStringLiteral("close button [%1]").arg(forma->btAnuluj->text());
    for (QWidget *w : forma->findChildren<QWidget *>()) {
        const bool edytor = qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w);
        if (edytor && w != forma->btAnuluj && w->isEnabled() && w->isVisibleTo(forma))
            uwagi << QStringLiteral("enabled %1").arg(w->objectName());
    }
    return uwagi;
}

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
                *odczyt = uwagiFormyDoOdczytu(w);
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
