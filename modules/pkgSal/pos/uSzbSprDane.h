// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the point of sale reads from the database: the minutes of the idle logout and the one
// product a typed code or barcode names in the default price list and a warehouse.

#include <QString>

namespace szbspr {

// KSJ_CZAS_BEZCZYNNOSCI of the KONFIGURACJA row KNF_DOMYSLNA, read at each call: "0" when there is
// no row, 1 for an empty or non-numeric value.
int MinutyBezczynnosci();

// The minutes of a stored text: 1 for an empty or non-numeric one.
int MinutyZTekstu(const QString &tekst);

// The idle timer's interval in ms for the minutes; 0 (no idle logout) for 0 or fewer minutes, since
// a timer of interval 0 would fire at once instead of never.
int InterwalBezczynnosci(int minuty);

// ID of the first CENNIKI row with DOMYSLNY 1; 0 when there is none.
int DomyslnyCennik();

enum class Znalezienie {
    Blad,        // the query failed (the data layer reported it)
    Brak,        // no card
    Wiele,       // more than one card
    Nadrzedny,   // a parent card with features
    Jeden,
};

struct TProdukt
{
    Znalezienie wynik = Znalezienie::Brak;
    double cenaNetto = 0;
    double cenaBrutto = 0;
    double stan = 0;
    QString nazwa;
};

// The product whose upper-cased code or barcode matches the trimmed, upper-cased `kod` by LIKE (the
// typed "%" and "_" act as wildcards; a quote is data), in the default price list and the warehouse,
// no template card. An empty price or stock is 0.
TProdukt SzukajProduktu(const QString &kod, int magazyn);

// The information message of a lookup's result; empty for one card and for a failed query.
QString Komunikat(Znalezienie wynik);

}   // namespace szbspr
