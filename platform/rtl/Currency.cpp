// SPDX-License-Identifier: GPL-3.0-or-later
#include "Currency.h"

#include "Rounding.h"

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

std::int64_t wZakresie(__int128 v)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    return v < kMin ? kMin : v > kMax ? kMax : std::int64_t(v);
}

}   // namespace

Currency Currency::fromDouble(double value)
{
    const double zaokraglona = roundHalfAway(value, 4) * double(kScale);
    if (!std::isfinite(zaokraglona) || std::fabs(zaokraglona) >= 9.2e18)
        return Currency();
    return Currency(std::llround(zaokraglona));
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
    return Currency(wZakresie(dzielZaokraglajac(__int128(m_units) * other.m_units, kScale)));
}

}   // namespace vyn::rtl
