// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goods side of the trade day as its user makes it, each through the menu and the list's own
// buttons: goods from the catalogue's windows, their price on a price list, a receipt that brings
// them into stock. Every helper fails the test when a window it expects does not come or stays
// open, and answers the rows' keys as the database holds them.

#include "Dzien.h"
#include "KartotekiDnia.h"

#include <QList>
#include <QVariant>
#include <QString>

namespace handel {

// Goods from the catalogue's windows, a receipt into stock and its lines, as every day makes them.
using kartoteki::Linia;
using kartoteki::przyjecie;
using kartoteki::towar;

// The product's net price on the price list, typed in the price's form opened from the "Ceny" tab of
// Magazyn › Asortyment on the product; false when the form did not save. `marza` takes the form's
// "Marża bieżąca" as it opened.
bool cena(const QString &produkt, const QString &cennik, double netto, QVariant *marza = nullptr);

// The product picker's box "Tylko asortyment przeznaczony dla odbiorcy" as the picker opened.
struct Wybor
{
    bool widoczny = false, zaznaczony = false;
};

// The step of the stock list a document's or an order's lines are chosen from: all goods offered
// (not only the buyer's own), the products chosen in turn while it stays open, then "Zakończ" once
// each was chosen.
dzien::Okna::Krok zeStanow(const QStringList &towary, Wybor *wybor = nullptr);

// A sales invoice (FA) from Sprzedaż › Dokumenty "Dodaj": its kind chosen, the buyer with the
// header's own button, each product chosen from the stock list (all goods, not only the buyer's
// own) and its quantity typed at the price the basic price list gives (the line's price, checked),
// saved, approved, the print choices closed. Its key. The approval dialog is confirmed as it opens
// unless a step for it is given. A kind other than FA is chosen by its code, and the header's own
// choices (its date, a price list in a currency) are made by the step given, after the buyer;
// `wybor` takes the picker's recipient box as the picker opened.
struct Naglowek
{
    QString rodzaj = QStringLiteral("FA");
    dzien::Okna::Krok krok;
};
QString faktura(const QString &nabywca, const QList<Linia> &linie, const QString &nazwa,
                const dzien::Okna::Krok &zatwierdzenie = {}, const Naglowek &naglowek = {}, Wybor *wybor = nullptr);

}   // namespace handel
