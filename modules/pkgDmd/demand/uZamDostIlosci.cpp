// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZamDostIlosci.h"

#include <cmath>

// Works out the order quantities of one product, rounding them to four decimals at the end so that
// the multiple is applied to the unrounded figure.
double Zaokraglij4(double wartosc)
{
    return std::round(wartosc * 10000.0) / 10000.0;
}

TIlosciZamowienia PoliczIlosci(const TDaneZamowienia &d)
{
    TIlosciZamowienia wynik;
    double potrzeba = d.zapotrzebowanie;
    // Taken before the minimum stock and the ordered quantity change the need, so the switches
    // never affect it.
    wynik.brakujaca = Zaokraglij4(potrzeba > d.dostepna ? potrzeba - d.dostepna : 0);
    if (d.zMinimalnym)
        potrzeba += d.minimalny;
    if (d.zZamowiona)
        potrzeba -= d.zamowiona;
    if (potrzeba > d.dostepna) {
        const double licznik = d.licznik == 0 ? 1 : d.licznik;
        const double mianownik = d.mianownik == 0 ? 1 : d.mianownik;
        wynik.sugerowana = potrzeba - d.dostepna;
        wynik.wJednostce = wynik.sugerowana * mianownik / licznik;
        // Rounds up to whole multiples: 23 with a multiple of 10 gives ceil(2.3) * 10 = 30. A
        // multiple of 0 is skipped, as it would divide by zero.
        if (d.zWielokrotnoscia && d.wielokrotnosc > 0)
            wynik.wJednostce = std::ceil(wynik.wJednostce / d.wielokrotnosc) * d.wielokrotnosc;
    }
    wynik.sugerowana = Zaokraglij4(wynik.sugerowana);
    wynik.wJednostce = Zaokraglij4(wynik.wJednostce);
    return wynik;
}
