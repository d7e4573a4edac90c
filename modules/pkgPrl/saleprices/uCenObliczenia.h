// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sale-price computation of the price form, as plain functions over numbers: the price from the
// margin and the margin from the price, each with the net price in the base currency. The database
// computes the same in its price functions (catalog/sale_price_rules.sql); both must agree to the
// grosz, so each step rounds where the other does, halves away from zero on the decimal value.

namespace prl {

// What a price is computed from: the product's base purchase price and sale VAT rate (per cent),
// the list's kind and currency with its rate (0 when none), the row's rounding step and offset.
struct TPodstawaCeny
{
    double zakup = 0;
    double vat = 0;
    bool brutto = false;
    bool walutaPodstawowa = true;
    double kurs = 0;
    double krok = 0.01;
    double offset = 0;
};

struct TWynikCeny
{
    double cena = 0;    // in the list's currency, net or gross as the list is
    double netto = 0;   // net, in the base currency
    double marza = 0;   // per cent of the purchase price
};

// A rounding step that is no positive number counts as a grosz: a step of 0 would divide by zero.
double KrokZaokraglenia(double krok);

// The price a margin gives: the net price purchase × (1 + margin / 100), its VAT added on a gross
// list or converted at the rate (0 counts as 1) on a foreign one, rounded to the step, the offset
// added; the margin stays as given.
TWynikCeny CenaZMarzy(const TPodstawaCeny &p, double marza);

// The margin a price gives over the purchase price (0 without one), with its net price: a gross
// price less its VAT part, a foreign one at the rate (a rate of 0 gives 0). Step and offset play no part.
TWynikCeny MarzaZCeny(const TPodstawaCeny &p, double cena);

// The two warnings of a margin: negative, and from 0 up to below the product's minimum.
bool MarzaUjemna(double marza);
bool MarzaPonizejMinimalnej(double marza, double minimalna);

}   // namespace prl
