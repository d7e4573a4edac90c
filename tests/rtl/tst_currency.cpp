// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-point currency: four decimal places, exact sums, every rounding halves away from zero on
// the decimal value, and a tie at the fourth place never moves a grosz.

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

// Amounts read and products halve away from zero at the fourth decimal, as rounding to cents does.
TEST(Currency, TextsAndProductsHalveAwayFromZero)
{
    const struct
    {
        const char *text;
        std::int64_t units;
        bool ok;
    } texts[] = {
        {"12,5", 125000, true},
        {" -0.33335 ", -3334, true},
        {"0.33345", 3335, true},
        {"0.333450001", 3335, true},
        {"0.33344999", 3334, true},
        {"+2000", 20000000, true},
        {".5", 5000, true},
        {"7.", 70000, true},
        {"0.00005", 1, true},
        {"-0.00005", -1, true},
        {"0.00015", 2, true},
        {"", 0, false},
        {"-", 0, false},
        {".", 0, false},
        {"1.2.3", 0, false},
        {"1e3", 0, false},
        {"A1", 0, false},
        {"99999999999999999999", 0, false},
    };
    for (const auto &c : texts) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_EQ(Currency::fromText(QString::fromLatin1(c.text), &ok).units(), c.units);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 1);
    EXPECT_EQ(Currency::fromDouble(0.00015).units(), 2);
    EXPECT_EQ(Currency::fromDouble(-1.23455).units(), -12346);
    EXPECT_EQ(Currency::fromDouble(1e15).units(), 0);
    // 0.3333 × 12.5 = 4.16625: the product is 4.1663, its cents 4.17; sums are exact.
    const Currency iloczyn = Currency::fromText(QStringLiteral("0.3333")) * Currency::fromDouble(12.5);
    EXPECT_EQ(iloczyn.units(), 41663);
    EXPECT_EQ(iloczyn.rounded(2).units(), 41700);
    EXPECT_EQ((Currency::fromDouble(-0.3333) * Currency::fromDouble(12.5)).units(), -41663);
    EXPECT_EQ((Currency::fromDouble(0.1) + Currency::fromDouble(0.2)).units(), 3000);
}

// An amount to the grosz is its exact value's rounding, whatever four places it was kept at.
TEST(Currency, AFourPlaceTieNeverMovesAGrosz)
{
    const auto tekst = [](const char *t) { return Currency::fromText(QString::fromLatin1(t)); };
    const struct
    {
        const char *co;
        Currency wartosc;
        std::int64_t grosze;   // in ten-thousandths
    } przypadki[] = {
        {"read 0.00495 (0.0050 at four places)", tekst("0.00495"), 0},
        {"read -0.00495", tekst("-0.00495"), 0},
        {"read 0.004951", tekst("0.004951"), 0},
        {"read 0.00505 (0.0051)", tekst("0.00505"), 100},
        {"read 0.0050 exactly", tekst("0.0050"), 100},
        {"read 0.005000001", tekst("0.005000001"), 100},
        {"read 1.23495", tekst("1.23495"), 12300},
        {"0.33 x 1.5 x 0.01 = 0.00495", tekst("0.33") * tekst("1.5") * tekst("0.01"), 0},
        {"-0.33 x 1.5 x 0.01", tekst("-0.33") * tekst("1.5") * tekst("0.01"), 0},
        {"0.67 x 1.5 x 0.01 = 0.01005", tekst("0.67") * tekst("1.5") * tekst("0.01"), 100},
        {"748.50 x 23 % = 172.155", tekst("748.50") * tekst("0.23"), 1721600},
        {"-748.50 x 23 %", tekst("-748.50") * tekst("0.23"), -1721600},
        {"fromDouble(172.155)", Currency::fromDouble(172.155), 1721600},
        {"fromDouble(2.675)", Currency::fromDouble(2.675), 26800},
        {"a sum of two 0.00495", tekst("0.00495") + tekst("0.00495"), 100},
        {"0.0050 read less 0.00005 read", tekst("0.0050") - tekst("0.00005"), 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        EXPECT_EQ(p.wartosc.rounded(2).units(), p.grosze);
    }
    // At no places and at one the same rule: 2.45 is 2, 0.0495 read to one place is 0.0.
    EXPECT_EQ(tekst("2.49995").rounded(0).units(), 20000);
    EXPECT_EQ(tekst("0.04995").rounded(1).units(), 0);
    EXPECT_EQ(tekst("-2.5").rounded(0).units(), -30000);
    // A rounded value still stands for its amount: 0.00495 to three places, then to two, is 0.00.
    EXPECT_EQ(tekst("0.00495").rounded(3).rounded(2).units(), 0);
    EXPECT_TRUE(tekst("0.0050") == tekst("0.00495"));   // equal at four places
}

TEST(Currency, FormattedByTheRegionalSettings)
{
    const QString tekst = Currency::fromDouble(1234.5).format(QStringLiteral("0.00"));
    EXPECT_EQ(tekst, vyn::rtl::FormatFloat(QStringLiteral("0.00"), 1234.5));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("50"))) << tekst.toStdString();
}
