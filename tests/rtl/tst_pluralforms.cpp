// SPDX-License-Identifier: GPL-3.0-or-later
// Polish plural forms of counts: the one rule, and the noun of a count's text made to agree.
#include "PluralForms.h"

#include <gtest/gtest.h>

namespace {

// Only 1 itself takes the first form: 21 and 101 end in 1 yet expect the third. A last digit of 2
// to 4 takes the second unless the last two digits are 12 to 14, so 122 gives "pozycje" but 112
// "pozycji". The sign is ignored: -3 goes as 3.
TEST(PluralForms, FormByTheLastDigitsOfTheCount)
{
    const struct
    {
        qint64 n;
        // Read back as Latin-1, so a form with Polish letters here would not match; the table
        // below reads UTF-8.
        const char *form;
    } cases[] = {
        {0, "pozycji"},   {1, "pozycja"},   {2, "pozycje"},   {4, "pozycje"},    {5, "pozycji"},  {11, "pozycji"},
        {12, "pozycji"},  {14, "pozycji"},  {21, "pozycji"},  {22, "pozycje"},   {24, "pozycje"}, {25, "pozycji"},
        {101, "pozycji"}, {112, "pozycji"}, {122, "pozycje"}, {1234, "pozycje"}, {-3, "pozycje"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            vyn::rtl::pluralForm(c.n, QStringLiteral("pozycja"), QStringLiteral("pozycje"), QStringLiteral("pozycji")),
            QLatin1String(c.form))
            << c.n;
}

// The noun may come in a wrong form, not just the third: "2 pozycja" and "12 dokumenty" are both
// corrected, while brackets and leading words are kept.
TEST(PluralForms, CountTextsTakeTheNounsFormAndOtherTextsStay)
{
    const struct
    {
        const char *text;
        // Passed beside the text, so it must repeat the number written there.
        qint64 n;
        const char *expected;
    } cases[] = {
        {"1 pozycji", 1, "1 pozycja"},
        {"3 pozycji", 3, "3 pozycje"},
        {"5 pozycji", 5, "5 pozycji"},
        {"( 2 pozycja )", 2, "( 2 pozycje )"},
        {"Pozycji: 1", 1, "Pozycji: 1"},   // the noun is not last
        {"Razem 3 rekordów", 3, "Razem 3 rekordy"},
        {"12 dokumenty", 12, "12 dokumentów"},
        {"1 kart", 1, "1 karta"},
        {"3 kart", 3, "3 karty"},
        {"15 kart", 15, "15 kart"},
        {"Suma: 5", 5, "Suma: 5"},
        {"7 szt.", 7, "7 szt."},
        {"", 1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vyn::rtl::agreeCountNoun(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected)) << c.text;
}

}   // namespace
