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

// n / d for d > 0, halves to even.
__int128 dzielDoParzystej(__int128 n, __int128 d)
{
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 reszta = r < 0 ? -r : r;
    if (2 * reszta > d || (2 * reszta == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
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
    if (poprawna) {
        for (int m = miejsca < 0 ? 0 : std::min(miejsca, 4); m < 4; ++m)
            jednostki *= 10;
        if (nastepna > 5 || (nastepna == 5 && (dalsze || jednostki % 2 != 0)))
            ++jednostki;
        poprawna = jednostki <= std::numeric_limits<std::int64_t>::max();
    }
    if (ok)
        *ok = poprawna;
    return poprawna ? Currency(std::int64_t(ujemna ? -jednostki : jednostki)) : Currency();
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
    return Currency(wZakresie(dzielZaokraglajac(m_units, krok) * krok));
}

Currency Currency::operator*(Currency other) const
{
    return Currency(wZakresie(dzielDoParzystej(__int128(m_units) * other.m_units, kScale)));
}

}   // namespace vyn::rtl
