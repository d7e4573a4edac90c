// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point currency: four decimal places, exact products, rounding to cents halves away from
// zero on the decimal value.

#include "Currency.h"
#include "Regional.h"

#include <QString>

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

// Amounts read and products halve to even at the fourth decimal; rounding to cents stays halves away.
TEST(Currency, TextsAndProductsHalveToEven)
{
    const struct
    {
        const char *text;
        std::int64_t units;
        bool ok;
    } texts[] = {
        {"12,5", 125000, true},    {" -0.33335 ", -3334, true},
        {"0.33345", 3334, true},   {"0.333450001", 3335, true},
        {"+2000", 20000000, true}, {".5", 5000, true},
        {"7.", 70000, true},       {"0.00005", 0, true},
        {"0.00015", 2, true},      {"", 0, false},
        {"-", 0, false},           {".", 0, false},
        {"1.2.3", 0, false},       {"1e3", 0, false},
        {"A1", 0, false},          {"99999999999999999999", 0, false},
    };
    for (const auto &c : texts) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_EQ(Currency::fromText(QString::fromLatin1(c.text), &ok).units(), c.units);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 0);
    EXPECT_EQ(Currency::fromDouble(0.00015).units(), 2);
    EXPECT_EQ(Currency::fromDouble(-1.23455).units(), -12346);
    EXPECT_EQ(Currency::fromDouble(1e15).units(), 0);
    // 0.3333 × 12.5 = 4.16625: the product is 4.1662, its cents 4.17; sums are exact.
    const Currency iloczyn = Currency::fromText(QStringLiteral("0.3333")) * Currency::fromDouble(12.5);
    EXPECT_EQ(iloczyn.units(), 41662);
    EXPECT_EQ(iloczyn.rounded(2).units(), 41700);
    EXPECT_EQ((Currency::fromDouble(-0.3333) * Currency::fromDouble(12.5)).units(), -41662);
    EXPECT_EQ((Currency::fromDouble(0.1) + Currency::fromDouble(0.2)).units(), 3000);
}

TEST(Currency, FormattedByTheRegionalSettings)
{
    const QString tekst = Currency::fromDouble(1234.5).format(QStringLiteral("0.00"));
    EXPECT_EQ(tekst, vyn::rtl::FormatFloat(QStringLiteral("0.00"), 1234.5));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("50"))) << tekst.toStdString();
}
