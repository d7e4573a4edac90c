// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vyn::rtl {

namespace {

constexpr int kCyfry = 15;

}   // namespace

double roundHalfAway(double value, int places)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    places = std::clamp(places, 0, kCyfry);
    // d.dddddddddddddde±x: 15 significant digits and the exponent of the first one.
    std::array<char, 40> bufor{};
    const double modul = std::fabs(value);
    const auto [koniec, blad] =
        std::to_chars(bufor.data(), bufor.data() + bufor.size(), modul, std::chars_format::scientific, kCyfry - 1);
    if (blad != std::errc())
        return value;
    const std::string tekst(bufor.data(), koniec);
    const std::size_t e = tekst.find('e');
    std::string cyfry = tekst.substr(0, e);
    cyfry.erase(std::remove(cyfry.begin(), cyfry.end(), '.'), cyfry.end());
    const int wykladnik = std::atoi(tekst.c_str() + e + 1);
    // Digits kept: those before the decimal point and `places` after it.
    const int zachowane = wykladnik + 1 + places;
    if (zachowane >= kCyfry)
        return value;
    if (zachowane < 0)
        return std::copysign(0.0, value);
    std::int64_t liczba = 0;
    for (int i = 0; i < zachowane; ++i)
        liczba = liczba * 10 + (cyfry[std::size_t(i)] - '0');
    if (cyfry[std::size_t(zachowane)] >= '5')
        ++liczba;
    // The integer times 10^-places, converted once so the result is the double nearest the decimal.
    const std::string wynik = std::to_string(liczba) + "e-" + std::to_string(places);
    double zaokraglona = 0.0;
    std::from_chars(wynik.data(), wynik.data() + wynik.size(), zaokraglona);
    return std::copysign(zaokraglona, value);
}

}   // namespace vyn::rtl
