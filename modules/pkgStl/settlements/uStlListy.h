// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settlements plug-in's lists share: the title a list takes unless its caller gave one, the
// value captions and pictures of the receivables' columns, a key parameter checked before it becomes a
// condition, and the current row of the open contractor receivables list read again after a
// settlement changed.

#include "uxfmKolumny.h"

#include <initializer_list>

class QString;
class TxfmListaBazowa;

namespace stl {

// The editor items of the receivables' coded columns, by name: "stlKierunek" (1 "Należność", -1
// "Zobowiązanie"), "stlStatus" (0 "Nierozliczono", 1 "Rozliczono" with pictures), "stlStatusKolor"
// and "stlKorekta" (pictures only).
inline constexpr const char *kKierunek = "stlKierunek";
inline constexpr const char *kStatus = "stlStatus";
inline constexpr const char *kStatusKolor = "stlStatusKolor";
inline constexpr const char *kKorekta = "stlKorekta";

// The list's columns over the data module's editors and the items above, its footer counting
// "DEW_KOD" with the sums, and the ascending sort by `sortowanie`; multiple selection.
void UstawListeRozrachunkow(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                            std::initializer_list<TSumaListy> sumy, const char *sortowanie);
// The same with the footer counting `licznik`'s column.
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::initializer_list<TSumaListy> sumy, const char *sortowanie);
// The parameter as a fixed "=" condition of the list: its first whole number, else a key no row has.
void WarunekKlucza(TxfmListaBazowa &lista, const char *parametr);

// The list's "_@TITLE" unless the caller set one (UTF-8).
void TytulListy(TxfmListaBazowa &lista, const char *tytul);
// The open list frame of MI_RZRKNT, when one is open, reads its current row again by its key.
void OdswiezBiezacyRozrachunek();

}   // namespace stl
