// SPDX-License-Identifier: GPL-3.0-or-later
#include "Currency.h"

#include "Regional.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vyn::rtl {

namespace {

// n / d for d > 0, halves away from zero.
__int128 dzielZaokraglajac(__int128 n, __int128 d)
{
    const __int128 polowa = d / 2;
    return n >= 0 ? (n + polowa) / d : -((-n + polowa) / d);
}

// The sign of a number.
int znak(__int128 v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

std::int64_t wZakresie(__int128 v)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    return v < kMin ? kMin : v > kMax ? kMax : std::int64_t(v);
}

}   // namespace

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e14)
        return Currency();
    // Fifteen significant digits as fixed-point text, then the text's own rounding.
    const int calkowite = value == 0 ? 1 : std::max(1, int(std::floor(std::log10(std::fabs(value)))) + 1);
    return fromText(QString::number(value, 'f', std::max(0, 15 - calkowite)));
}

Currency Currency::fromText(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    const bool ujemna = t.startsWith(u'-');
    const qsizetype poczatek = (ujemna || t.startsWith(u'+')) ? 1 : 0;
    const auto cyfra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    __int128 jednostki = 0;
    int miejsca = -1;   // decimals read so far; -1 before the separator
    int nastepna = 0;   // the fifth decimal
    bool dalsze = false, poprawna = t.size() > poczatek, zakres = true;
    for (qsizetype i = poczatek; i < t.size() && poprawna; ++i) {
        const QChar c = t[i];
        if ((c == u'.' || c == u',') && miejsca < 0) {
            miejsca = 0;
        } else if (!cyfra(c)) {
            poprawna = false;
        } else if (miejsca < 0 || miejsca < 4) {
            zakres = zakres && jednostki <= std::numeric_limits<std::int64_t>::max();
            jednostki = jednostki * 10 + (c.unicode() - u'0');
            miejsca += miejsca < 0 ? 0 : 1;
        } else {
            if (miejsca == 4)
                nastepna = c.unicode() - u'0';
            else
                dalsze = dalsze || c != u'0';
            ++miejsca;
        }
    }
    poprawna = poprawna && zakres && t.size() > poczatek + (miejsca >= 0 ? 1 : 0);
    // Halves away from zero; the rest's sign for the magnitude: below after rounding up, else above.
    int reszta = 0;
    if (poprawna) {
        for (int m = miejsca < 0 ? 0 : std::min(miejsca, 4); m < 4; ++m)
            jednostki *= 10;
        if (nastepna >= 5)
            ++jednostki;
        reszta = nastepna >= 5 ? -1 : (nastepna > 0 || dalsze) ? 1 : 0;
        poprawna = jednostki <= std::numeric_limits<std::int64_t>::max();
    }
    if (ok)
        *ok = poprawna;
    if (!poprawna)
        return Currency();
    return ujemna ? Currency(std::int64_t(-jednostki), -reszta) : Currency(std::int64_t(jednostki), reszta);
}

QString Currency::format(const QString &format) const
{
    return FormatFloat(format, toDouble());
}

Currency Currency::rounded(int places) const
{
    if (places >= 4)
        return *this;
    __int128 krok = 1;
    for (int i = places < 0 ? 0 : places; i < 4; ++i)
        krok *= 10;
    const __int128 n = m_units;
    __int128 q = dzielZaokraglajac(n, krok);
    // A tie at `places` of a value that rounded its amount: that amount lies on one side of it.
    const __int128 r = n - q * krok;
    if (2 * (r < 0 ? -r : r) == krok && m_rest * znak(n) < 0)
        q -= znak(n);
    const __int128 wynik = q * krok;
    return Currency(wZakresie(wynik), n == wynik ? m_rest : znak(n - wynik));
}

Currency Currency::operator*(Currency other) const
{
    const __int128 n = __int128(m_units) * other.m_units;
    const __int128 q = dzielZaokraglajac(n, kScale);
    const int reszta =
        n != q * kScale ? znak(n - q * kScale) : znak(znak(other.m_units) * m_rest + znak(m_units) * other.m_rest);
    return Currency(wZakresie(q), reszta);
}

}   // namespace vyn::rtl
