// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's thin lists are made of, as data: the component name, the grid's columns, the
// record buttons it hides and the column its rows are sorted on at start.

#include "uvynSql.h"
#include "uxfmKolumny.h"

#include <initializer_list>
#include <memory>

class TxfmListaBazowa;

namespace mfg {

// The record buttons a list hides, with their menu items: their commands are then refused.
enum TPrzyciskListy { pbDodaj = 1, pbEdytuj = 2, pbKlonuj = 4, pbUsun = 8 };

struct TOpisListy
{
    const char *obiekt;                 // the frame's component name
    int ukryte = 0;                     // TPrzyciskListy bits
    const char *sortowanie = nullptr;   // sorted ascending at start; null: the grid's own order
};

// The list's own editors (EdytorStanow) join the data module's repository.
void UstawListe(TxfmListaBazowa &lista, const TOpisListy &opis, std::initializer_list<TKolumnaListy> kolumny,
                std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne = {});

// A permanent condition of the list's main view.
void WarunekListy(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc);

// Sets _@TITLE to the title unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

}   // namespace mfg
