// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records every day's walk starts from, each made as a first-day user makes it, through the menu
// and the list's own buttons: a contractor, goods from the catalogue's windows, a receipt that brings
// them into stock, and the step that chooses a row in a list window. Every helper fails the test when
// a window it expects does not come or stays open, and answers the rows' keys as the database holds
// them.

#include "Dzien.h"

#include <QList>
#include <QString>
#include <utility>

namespace kartoteki {

// The step that chooses the row of the key in a list window ("Wybierz").
dzien::Okna::Krok wybierz(const QString &klucz);

// The step that presses the button of the window (saving a header, approving lines and documents).
dzien::Okna::Krok przycisk(const QString &nazwa);

// A contractor saved from CRM › Kontrahenci "Dodaj" with its code and name: its key.
QString kontrahent(const QString &kod, const QString &nazwa);

// Goods kept in stock from Magazyn › Asortyment "Dodaj": the new-product wizard with the code and
// the name (and what the step given sets besides, before it is saved), then the product's card marked
// for sale with the VAT rate for sale and purchase; its key.
QString towar(const QString &kod, const QString &nazwa, int stawkaVat, const dzien::Okna::Krok &kreator = {});

// A line of a document: the product, its quantity and its price (below 0: the price the line
// proposes is kept).
struct Linia
{
    QString towar;
    double ilosc = 0;
    double cena = 0;
};
inline constexpr double kCenaProponowana = -1;

// A receipt (PZ) from Magazyn › Dostawy "Dodaj": the supplier chosen with the header's own button,
// each product chosen in the stock list and its line's quantity and purchase price typed, saved and
// approved. Its key; whether the header offered the supplier in *dostawcaWidoczny. The windows are
// photographed under the name given; the step given fills the header and the approval window besides
// (their dates) first; further windows (a line's batches window) are answered by the steps
// of their classes given.
using KrokiOkien = QList<std::pair<QString, dzien::Okna::Krok>>;
QString przyjecie(const QString &dostawca, const QList<Linia> &linie, const QString &nazwa,
                  bool *dostawcaWidoczny = nullptr, const dzien::Okna::Krok &naglowek = {},
                  const KrokiOkien &inne = {});

// Every window of the run answered and closed, each of the document's lines written.
void sprawdzPrzebieg(const dzien::Okna &okna, qsizetype linie, qsizetype oczekiwane);

}   // namespace kartoteki
