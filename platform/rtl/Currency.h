// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Currency: a fixed-point amount of four decimal places (whole ten-thousandths in 64 bits), so that
// sums, differences and products of prices and per cents are exact decimals, and rounding to cents
// rounds the decimal value itself (halves away from zero), never its nearest binary fraction:
//     const Currency p = Currency::fromDouble(9.99), d = Currency::fromDouble(15);
//     (p - (p * d * Currency::fromDouble(0.01)).rounded(2)).toDouble()   // 8.49

#include "vynrtl_export.h"

#include <cstdint>

namespace vyn::rtl {

class VYNRTL_EXPORT Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    // The value at four decimal places, halves away from zero (read at 15 significant digits);
    // NaN and values beyond the range give 0.
    static Currency fromDouble(double value);
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }

    double toDouble() const { return double(m_units) / double(kScale); }
    constexpr std::int64_t units() const { return m_units; }

    // Rounded to `places` decimal places (0..4), halves away from zero.
    Currency rounded(int places) const;

    constexpr Currency operator+(Currency other) const { return Currency(m_units + other.m_units); }
    constexpr Currency operator-(Currency other) const { return Currency(m_units - other.m_units); }
    // The product at four decimal places, halves away from zero.
    Currency operator*(Currency other) const;
    constexpr bool operator==(const Currency &other) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

}   // namespace vyn::rtl
