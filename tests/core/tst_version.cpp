// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynVersion.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Checks TvynVersion as a value of four integer parts: parsing from text, building from integers
// and comparison. Most checks go through AsString, which writes all four parts.
TEST(TvynVersion, ParsesTexts)
{
    // Parts after the fourth are dropped. A part that is no number becomes 0 on its own, so
    // "1.x.3" keeps its 3. Blanks separate parts too, but blanks around a dot add no empty part. A
    // quoted "1.2" is one part and no number, hence 0, and so is a number too large for an int.
    const std::vector<std::pair<const char *, const char *>> przypadki = {
        {"3.0", "3.0.0.0"},       {"", "0.0.0.0"},
        {"1.2.3.4.5", "1.2.3.4"}, {"1.x.3", "1.0.3.0"},
        {"1..3", "1.0.3.0"},      {"1.", "1.0.0.0"},
        {"1 2", "1.2.0.0"},       {"-1.2", "-1.2.0.0"},
        {" 2 . 5 ", "2.5.0.0"},   {"\"7\".8", "7.8.0.0"},
        {"\"1.2\".3", "0.3.0.0"}, {"1.2\t3", "1.2.3.0"},
        {".5", "0.5.0.0"},        {"99999999999", "0.0.0.0"},
    };
    for (const auto &[tekst, oczekiwana] : przypadki) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(TvynVersion(QString::fromUtf8(tekst)).AsString(), QString::fromUtf8(oczekiwana));
    }
    EXPECT_TRUE(TvynVersion(QString()).IsEmpty());
    EXPECT_FALSE(TvynVersion(QStringLiteral("0.0.0.1")).IsEmpty());
}

TEST(TvynVersion, IntegerConstructorClampsSettersDoNot)
{
    TvynVersion v(-1, 2, -3, 4);
    EXPECT_EQ(v.AsString(), QStringLiteral("0.2.0.4"));
    v.SetMajor(-5);
    v.SetBuild(9);
    int a = 0, b = 0, c = 0, d = 0;
    v.AsInteger(a, b, c, d);
    EXPECT_EQ(QList<int>({a, b, c, d}), QList<int>({-5, 2, 0, 9}));
    EXPECT_EQ(v.GetMajor(), -5);
}

TEST(TvynVersion, ComparesPartByPartAsNumbers)
{
    // -1: a < b, 0: equal, 1: a > b
    const std::vector<std::tuple<const char *, const char *, int>> przypadki = {
        {"1.2.3.4", "1.2.4.0", -1}, {"2.0.0.0", "1.9.9.9", 1}, {"1.10.0.0", "1.9.0.0", 1},
        {"1.2", "1.2.0.0", 0},      {"-1", "0", -1},           {"1.0.0.1", "1.0.0.0", 1},
    };
    for (const auto &[tekstA, tekstB, porzadek] : przypadki) {
        SCOPED_TRACE(std::string(tekstA) + " vs " + tekstB);
        const TvynVersion a(QString::fromUtf8(tekstA)), b(QString::fromUtf8(tekstB));
        // All six operators are checked against one expected sign, so they cannot disagree. "1.10"
        // above "1.9" rules out comparing as text.
        EXPECT_EQ(a < b, porzadek < 0);
        EXPECT_EQ(a > b, porzadek > 0);
        EXPECT_EQ(a == b, porzadek == 0);
        EXPECT_EQ(a != b, porzadek != 0);
        EXPECT_EQ(a <= b, porzadek <= 0);
        EXPECT_EQ(a >= b, porzadek >= 0);
    }
}

}   // namespace
