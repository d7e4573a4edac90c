// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a form opened to be read showed: its title, whether a save was offered, the editors,
// buttons and list actions left enabled, the lists inside it, and the goods' codes of its "Pozycje" tab with that list's enabled commands.

#include "Dzien.h"

#include "LayoutGroup.h"
#include "forms/FormaPodgladu.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace podglad {

// What a read-only form showed.
struct OdczytFormy
{
    QString tytul;
    bool zapis = true;           // the save button offered
    QStringList wlaczone;        // editors and buttons still enabled, the close button aside
    QStringList akcje;           // menu items and shortcuts of its lists still enabled
    int listy = 0;               // the lists inside it
    QStringList pozycje;         // the goods' codes in the lines tab
    int poleceniaPozycji = -1;   // enabled commands of the lines list
};

inline OdczytFormy odczytaj(QWidget *okno, const QString &towar)
{
    OdczytFormy p;
    auto *forma = qobject_cast<TxfrEdycja *>(okno);
    if (!forma)
        return p;
    p.tytul = forma->stxTytul->text();
    p.zapis = forma->btZatwierdz->isVisible();
    for (QWidget *w : forma->findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
             || qobject_cast<QAbstractSpinBox *>(w))
            && w != forma->btAnuluj && w->isEnabled() && w->isVisibleTo(forma))
            p.wlaczone << w->objectName();
    p.akcje = vyn::test::wlaczoneAkcje(forma);
    p.listy = int(forma->findChildren<TxfmListaBazowa *>().size());
    auto *element = forma->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciPozycje"));
    TxfmListaZalezna *lista = element ? element->findChild<TxfmListaZalezna *>() : nullptr;
    if (!lista)
        return p;
    for (const dzien::Wiersz &w : dzien::wiersze(lista))
        for (const QString &v : w)
            if (v == towar)
                p.pozycje << v;
    p.poleceniaPozycji = 0;
    for (QAbstractButton *b : lista->findChildren<QAbstractButton *>())
        if (b->isEnabled() && b->isVisibleTo(lista))
            ++p.poleceniaPozycji;
    return p;
}

}   // namespace podglad
