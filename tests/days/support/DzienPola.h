// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form's fields as a user works them, beside Dzien.h's value setting: an item picked from a combo's
// list, the button of a picker field clicked, a page of the tabs chosen by its caption, the items a
// combo offers; and a list opened from the menu that must open.

#include "Dzien.h"

#include "EditorTypes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace dzien {

// The list of the menu or bar path (as otworz()), with a test failure when it does not open.
inline TxfmListaBazowa *otworzListe(const QStringList &sciezka)
{
    TxfmListaBazowa *l = otworz(sciezka);
    EXPECT_NE(l, nullptr) << qPrintable(sciezka.join(QStringLiteral(" › ")));
    return l;
}

// Chooses the item of the key in a combo editor of the window, as a user picks it from the list;
// false (and a test failure) when the list does not offer it.
inline bool wybierzPozycje(QWidget *okno, const char *pole, const QString &klucz)
{
    auto *e = okno ? okno->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole)) : nullptr;
    auto *lista = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
    const int i = lista ? lista->findData(klucz.toInt()) : -1;
    EXPECT_GE(i, 0) << pole << " offers no " << qPrintable(klucz);
    if (i < 0 || !lista->isEnabled())
        return false;
    lista->setCurrentIndex(i);
    Q_EMIT lista->activated(i);
    QCoreApplication::processEvents();
    return true;
}

// Clicks the first button of a button editor of the form (the chooser it opens is a step).
inline bool przyciskPola(QWidget *formularz, const char *pole)
{
    auto *e = formularz ? formularz->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole)) : nullptr;
    auto *b = e ? e->findChild<QToolButton *>() : nullptr;
    EXPECT_NE(b, nullptr) << pole;
    if (!b || !b->isEnabled())
        return false;
    b->click();
    QCoreApplication::processEvents();
    return true;
}

// A page of the form's tab control by its caption, made current as a click on its tab does.
inline bool strona(QWidget *formularz, const QString &podpis)
{
    for (QTabWidget *t : formularz->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i).trimmed() == podpis) {
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                QCoreApplication::processEvents();
                return t->currentIndex() == i;
            }
    ADD_FAILURE() << "no page " << qPrintable(podpis);
    return false;
}

// The texts a combo editor of the form offers, in order; empty when there is no such combo.
inline QStringList pozycje(QWidget *formularz, const char *pole)
{
    QStringList teksty;
    auto *e = formularz ? formularz->findChild<vyn::widgets::EditorWidget *>(QLatin1String(pole)) : nullptr;
    if (auto *c = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr)
        for (int i = 0; i < c->count(); ++i)
            teksty << c->itemText(i);
    return teksty;
}

}   // namespace dzien
