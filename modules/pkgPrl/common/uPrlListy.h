// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's two lists share: the grid's columns over the data module's editors, the default
// title and the filter that leaves out the rows of inactive price lists.

#include "uxfmKolumny.h"

#include <initializer_list>

class TxfmListaBazowa;

namespace prl {

// The frame's component name and its columns, the editors of the data module's repository applied.
void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny);

// Sets _@TITLE to the title (UTF-8) unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

// The condition NIEAKTYWNY = 0 under the key "NIEAKTYWNY".
void TylkoAktywne(TxfmListaBazowa &lista);

}   // namespace prl
