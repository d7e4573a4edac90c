// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quantities of a supplier order for one product: what is missing, the suggestion in the base
// unit and in the order unit. The ordering procedure of the database applies the same rule to the
// other products of the supplier.

// The figures of the product and the switches of the order dialog.
struct TDaneZamowienia
{
    double zapotrzebowanie = 0;   // demand not covered by reservations
    double dostepna = 0;          // stock available
    double minimalny = 0;         // minimum stock
    double zamowiona = 0;         // already on order
    double licznik = 0;           // order unit: base units per ...
    double mianownik = 0;         // ... this many order units; 0 counts as 1
    double wielokrotnosc = 0;     // ordering multiple in the order unit
    bool zMinimalnym = false;
    bool zZamowiona = false;
    bool zWielokrotnoscia = false;
};

struct TIlosciZamowienia
{
    double brakujaca = 0;    // demand less available, not below 0
    double sugerowana = 0;   // in the base unit
    double wJednostce = 0;   // in the order unit, rounded up to the multiple when asked
};

// Four decimal places, halves up (the values are never negative).
double Zaokraglij4(double wartosc);

TIlosciZamowienia PoliczIlosci(const TDaneZamowienia &dane);
