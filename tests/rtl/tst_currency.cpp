// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point currency: four decimal places, exact products, rounding to cents halves away from
// zero on the decimal value.

#include "Currency.h"

#include <gtest/gtest.h>
#include <limits>

using vyn::rtl::Currency;

namespace {

// A price after its discount as the order's item dialog shows it: p - round(p * d * 0.01, 2).
double poRabacie(double cena, double rabat)
{
    const Currency p = Currency::fromDouble(cena);
    return (p - (p * Currency::fromDouble(rabat) * Currency::fromDouble(0.01)).rounded(2)).toDouble();
}

}   // namespace

TEST(Currency, CenaPoRabacieTabela)
{
    const struct
    {
        double cena, rabat, wynik;
    } przypadki[] = {
        {100, 12.5, 87.5}, {9.99, 15, 8.49}, {10, 0, 10}, {0.05, 10, 0.04}, {-9.99, 15, -8.49}, {1.15, 50, 0.57},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.cena << " " << c.rabat);
        EXPECT_DOUBLE_EQ(poRabacie(c.cena, c.rabat), c.wynik);
    }
}

TEST(Currency, CzteryMiejscaIZaokraglanie)
{
    EXPECT_EQ(Currency::fromDouble(1.23456).units(), 12346);
    EXPECT_EQ(Currency::fromDouble(-1.23455).units(), -12346);
    EXPECT_EQ(Currency::fromDouble(2.675).rounded(2).units(), 26800);
    EXPECT_EQ(Currency::fromDouble(-2.675).rounded(2).units(), -26800);
    EXPECT_EQ(Currency::fromDouble(1.4985).rounded(2), Currency::fromDouble(1.5));
    EXPECT_EQ(Currency::fromDouble(12.5).rounded(0).units(), 130000);
    EXPECT_EQ(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()).units(), 0);
    // Products too large for one 64-bit step stay exact.
    EXPECT_EQ((Currency::fromDouble(1e9) * Currency::fromDouble(100)).toDouble(), 1e11);
}
