// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Currency: a fixed-point amount of four decimal places (whole ten-thousandths in 64 bits), so that
// sums and differences are exact, amounts read and products are taken to the nearest ten-thousandth
// (halves to even), and rounding to cents rounds the decimal value itself (halves away from zero),
// never its nearest binary fraction:
//     const Currency p = Currency::fromDouble(9.99), d = Currency::fromDouble(15);
//     (p - (p * d * Currency::fromDouble(0.01)).rounded(2)).toDouble()   // 8.49

#include "vynrtl_export.h"

#include <cstdint>

class QString;

namespace vyn::rtl {

class VYNRTL_EXPORT Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    // The value at four decimal places, halves to even (read at 15 significant digits); NaN and
    // values beyond the range give 0.
    static Currency fromDouble(double value);
    // A decimal text ("-12,5", "0.33335", spaces around it) at four decimal places, halves to even;
    // anything else or a value beyond the range gives 0 and *ok false.
    static Currency fromText(const QString &text, bool *ok = nullptr);
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }

    double toDouble() const { return double(m_units) / double(kScale); }
    constexpr std::int64_t units() const { return m_units; }

    // Rounded to `places` decimal places (0..4), halves away from zero.
    Currency rounded(int places) const;

    constexpr Currency operator+(Currency other) const { return Currency(m_units + other.m_units); }
    constexpr Currency operator-(Currency other) const { return Currency(m_units - other.m_units); }
    // The product at four decimal places, halves to even.
    Currency operator*(Currency other) const;
    // The amount in the regional settings' FormatFloat of `format` ("0.00").
    QString format(const QString &format) const;
    constexpr bool operator==(const Currency &other) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

}   // namespace vyn::rtl
