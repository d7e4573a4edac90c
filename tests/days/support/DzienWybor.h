// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of a list as a user finds them: the row of a value focused or selected, the row chosen in a
// picker window by a double click, the list frame of a class inside a window or a tab.

#include "Dzien.h"

#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace dzien {

// The grid row whose column of that caption or field shows the text, -1 when none.
inline int wiersz(TxfmListaBazowa *lista, const QString &kolumna, const QString &tekst)
{
    const int k = lista ? lista->ZnajdzKolumne(kolumna) : -1;
    for (int r = 0; k >= 0 && r < lista->tvMain->rowCount(); ++r)
        if (lista->tvMain->value(r, k).toString().trimmed() == tekst)
            return r;
    return -1;
}

// The row of that value chosen in a picker window by a double click, as a user picks it.
inline void wybierz(QWidget *okno, const QString &kolumna, const QString &tekst)
{
    TxfmListaBazowa *lista = ramka(okno);
    ASSERT_NE(lista, nullptr) << okno->metaObject()->className();
    const int r = wiersz(lista, kolumna, tekst);
    ASSERT_GE(r, 0) << "no row " << tekst.toStdString() << " in " << lista->metaObject()->className();
    // The double click's first press focuses the row.
    lista->tvMain->setFocusedRow(r);
    lista->tvMainCellDblClick(r, 0);
}

// The first list frame of that class inside the widget (a window, a tab, a board), or null.
inline TxfmListaBazowa *lista(QWidget *w, const char *klasa)
{
    if (!w)
        return nullptr;
    for (TxfmListaBazowa *l : w->findChildren<TxfmListaBazowa *>())
        if (QLatin1String(l->metaObject()->className()) == QLatin1String(klasa))
            return l;
    return nullptr;
}

}   // namespace dzien
