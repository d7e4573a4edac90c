// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a table's column holds, as the database declares it, and the check of a value read from a
// file or a server against the narrowest column it reaches: refused before anything is written,
// so that no outside value ends in the engine's overflow or truncation.

#include "pkgAppBase_export.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace AppGranice {

struct TGranicaKolumny
{
    enum class Rodzaj { Brak, Tekst, Liczba };
    Rodzaj rodzaj = Rodzaj::Brak;   // Brak: unknown column or no bound (a blob, a date)
    int znaki = 0;                  // text: characters
    int cyfry = 0;                  // number: digits before the decimal point
    int miejsca = 0;                // number: digits after it
};

// The column's bound read from the database's metadata (once per table and run); Brak when the
// table or column is unknown.
PKGAPPBASE_EXPORT TGranicaKolumny GranicaKolumny(const QString &tabela, const QString &kolumna);
// The narrowest bound of the columns (table, column) a value reaches: the fewest characters, the
// fewest digits before the point and the fewest after it.
PKGAPPBASE_EXPORT TGranicaKolumny
NajwezszaKolumna(std::initializer_list<std::pair<const char *, const char *>> kolumny);
// The largest number the bound holds, written with the decimal comma and blanks between thousands.
PKGAPPBASE_EXPORT QString NajwiekszaWartosc(const TGranicaKolumny &granica);
// Why the value does not fit the bound, in Polish with its limit (the value cut to 60 characters);
// empty when it fits. A number is read with a comma or a point, blanks and a sign allowed; a text
// that is no number does not fit a number column. Without the quote the reason begins with its verb,
// for a caller that names the field itself.
PKGAPPBASE_EXPORT QString Przekroczenie(const TGranicaKolumny &granica, const QString &wartosc, bool zCytatem = true);
// The same for a value the database multiplies by a factor (a column's value given as text) in its
// exact 64-bit arithmetic, the product's scale the sum of both columns' scales: beyond the value's
// own column, a value whose product does not fit is refused with the largest that fits.
PKGAPPBASE_EXPORT QString PrzekroczenieIloczynu(const TGranicaKolumny &granica, const QString &wartosc,
                                                const TGranicaKolumny &granicaCzynnika, const QString &czynnik);
// What a document line's trigger works out from an imported price and quantity, beyond the columns
// the metadata names: the discounted price CENA_WALUTA * (100 + RABAT) / 100 and the value
// ILOSC_JM * CENA_WALUTA * rate * (100 + RABAT) / 100, which its amount function fixes to 6 decimals
// and then to grosze times 10 000, both in 64 bits. An import writes no discount and the document's
// own currency, so the factor is 100 and the rate 1; the metadata cannot give either, nor the 6.
// A net line's VAT, the value in grosze times its rate (the rate given), is bound the same way.
PKGAPPBASE_EXPORT QString PrzekroczenieCenyPozycji(const QString &cena);
PKGAPPBASE_EXPORT QString PrzekroczenieWartosciPozycji(const QString &ilosc, const QString &cena,
                                                       const QString &stawkaNetto = QString());
// The narrowest column a document line's quantity reaches (the line's own and its correction's).
PKGAPPBASE_EXPORT TGranicaKolumny GranicaIlosciPozycji();
// The value as a refusal's quote: cut to 60 characters, an ellipsis marking the cut.
PKGAPPBASE_EXPORT QString Cytat(const QString &wartosc);

}   // namespace AppGranice
