// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the catalogue's dependent lists: the title, the grid columns as a table, the rows
// sorted by one column at start, a count of rows in the footer and the group footers of another,
// and the clone button hidden; the title of an edit form.

#include "uxfmKolumny.h"

#include <initializer_list>

class TLog;
class TxfmListaBazowa;
class TxfrEdycja;
class QString;
class QToolButton;

namespace cat {

struct OpisListy
{
    const char *tytul;                  // "": the frame's own
    const char *sortowanie = nullptr;   // sorted ascending at start; null: no sorting and no footers
    const char *licznik = nullptr;      // the column whose footers count the rows ("# ##0 pozycji")
};

void UstawListe(TxfmListaBazowa &lista, const OpisListy &opis, std::initializer_list<TKolumnaListy> kolumny);

// The speed button placed after another (the lists' own).
using ::PrzyciskZa;

// Moves the focused row one place (the views' own).
using ::PrzesunWiersz;

// The form's title, the controls kept at least as wide.
void TytulFormularza(TxfrEdycja &forma, const QString &tekst);

}   // namespace cat
