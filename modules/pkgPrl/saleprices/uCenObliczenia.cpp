// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCenObliczenia.h"

#include "Rounding.h"

namespace prl {

namespace {

double doGroszy(double x)
{
    return vyn::rtl::roundHalfAway(x, 2);
}

// The net price of a price in the list's currency: a gross one less its VAT part, a foreign one then
// at the rate given.
double netto(const TPodstawaCeny &p, double cena, double kurs)
{
    double n = cena;
    if (p.brutto)
        n = cena - doGroszy(cena * p.vat / (p.vat + 100));
    if (!p.walutaPodstawowa)
        n = doGroszy(n * kurs);
    return n;
}

}   // namespace

double KrokZaokraglenia(double krok)
{
    return krok > 0 ? krok : 0.01;
}

TWynikCeny CenaZMarzy(const TPodstawaCeny &p, double marza)
{
    const double kurs = p.kurs == 0 ? 1 : p.kurs;
    const double netto0 = (marza * 0.01 + 1) * p.zakup;
    // A gross list in a foreign currency (never made by the price-list form) converts first, then adds VAT.
    double podstawa = netto0;
    if (!p.walutaPodstawowa)
        podstawa = doGroszy(podstawa / kurs);
    if (p.brutto)
        podstawa = podstawa + doGroszy(p.vat * 0.01 * podstawa);
    const double krok = KrokZaokraglenia(p.krok);
    const double k = vyn::rtl::roundHalfAway((1 / krok) * podstawa, 0);
    TWynikCeny w;
    w.cena = doGroszy(k * krok) + p.offset;
    w.netto = netto(p, w.cena, kurs);
    w.marza = marza;
    return w;
}

TWynikCeny MarzaZCeny(const TPodstawaCeny &p, double cena)
{
    TWynikCeny w;
    w.cena = cena;
    w.netto = netto(p, cena, p.kurs);
    w.marza = p.zakup != 0 ? doGroszy((w.netto - p.zakup) / p.zakup * 100) : 0;
    return w;
}

bool MarzaUjemna(double marza)
{
    return marza < 0;
}

bool MarzaPonizejMinimalnej(double marza, double minimalna)
{
    return marza >= 0 && marza < minimalna;
}

}   // namespace prl
