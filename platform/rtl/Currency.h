// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Currency: a fixed-point amount of four decimal places (whole ten-thousandths in 64 bits), so that
// sums and differences are exact. Every rounding halves away from zero on the decimal value, never
// its nearest binary fraction: amounts read and products to the ten-thousandth, amounts to cents.
// A value keeps which side of its four places the amount it stands for lay on, so rounding it to
// fewer places rounds that amount: a tie at the fourth place never moves a grosz.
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
    // The value at four decimal places (read at 15 significant digits); NaN and values beyond the
    // range give 0.
    static Currency fromDouble(double value);
    // A decimal text ("-12,5", "0.33335", spaces around it) at four decimal places; anything else or
    // a value beyond the range gives 0 and *ok false.
    static Currency fromText(const QString &text, bool *ok = nullptr);
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }

    double toDouble() const { return double(m_units) / double(kScale); }
    constexpr std::int64_t units() const { return m_units; }

    // Rounded to `places` decimal places (0..4): the amount the value stands for, halves away from
    // zero (0.00495 read or multiplied to 0.0050 rounds to 0.00).
    Currency rounded(int places) const;

    constexpr Currency operator+(Currency other) const
    {
        return Currency(m_units + other.m_units, sign(m_rest + other.m_rest));
    }
    constexpr Currency operator-(Currency other) const
    {
        return Currency(m_units - other.m_units, sign(m_rest - other.m_rest));
    }
    // The product at four decimal places.
    Currency operator*(Currency other) const;
    // The amount in the regional settings' FormatFloat of `format` ("0.00").
    QString format(const QString &format) const;
    // Equal amounts at four places, wherever they came from.
    constexpr bool operator==(const Currency &other) const { return m_units == other.m_units; }

private:
    constexpr explicit Currency(std::int64_t units, int rest = 0) : m_units(units), m_rest(std::int8_t(rest)) {}
    static constexpr int sign(long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
    std::int64_t m_units = 0;
    // The sign of what the four places left out: the amount less m_units.
    std::int8_t m_rest = 0;
};

}   // namespace vyn::rtl
