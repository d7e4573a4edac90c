// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting and number checks used for SQL literals.
#include "SqlLiteral.h"

#include <gtest/gtest.h>

using namespace vyn::rtl;

// Checks the text that goes into SQL statements: quoting with a chosen quote and a chosen set of
// characters to double, and the two tests that decide whether a text may stand as a bare number.
// The number tests must judge the whole text, from the first character to the last.
TEST(SqlLiteral, QuotedDoublesEveryTwinCharacter)
{
    const QString q = QStringLiteral("'");
    EXPECT_EQ(sqlQuoted(QString(), q, q), QStringLiteral("''"));
    EXPECT_EQ(sqlQuoted(QStringLiteral("O'Brien'' x"), q, q), QStringLiteral("'O''Brien'''' x'"));
    // The third argument lists the characters to double, apart from the surrounding quote: with
    // both kinds listed, the double quote inside is doubled too. With an empty list, as in the
    // next check, even the quote itself stays single.
    EXPECT_EQ(sqlQuoted(QStringLiteral("a'b\"c"), q, QStringLiteral("'\"")), QStringLiteral("'a''b\"\"c'"));
    EXPECT_EQ(sqlQuoted(QStringLiteral("a'b"), q, QString()), QStringLiteral("'a'b'"));
}

TEST(SqlLiteral, NumbersAreSignedAsciiDigitsWithAnOptionalFractionAndExponent)
{
    // The last row is an Arabic-Indic digit three, which a Unicode-aware digit test would accept.
    const struct
    {
        const char16_t *text;
        bool integer;
        bool number;
    } cases[] = {
        {u"0", true, true},        {u"-12", true, true},  {u"+7", true, true},       {u"1.5", false, true},
        {u"1.", false, true},      {u".5", false, true},  {u"-2.5E+3", false, true}, {u"1e9", false, true},
        {u"", false, false},       {u"-", false, false},  {u".", false, false},      {u"1,5", false, false},
        {u"1 2", false, false},    {u"1e", false, false}, {u"0x1F", false, false},   {u"1;DROP", false, false},
        {u"\u0663", false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(isSqlInteger(text), c.integer) << text.toStdString();
        EXPECT_EQ(isSqlNumber(text), c.number) << text.toStdString();
    }
}

TEST(SqlLiteral, ATrailingLineBreakOrNulIsNoNumber)
{
    // A regular expression ending in "$" can match before a final line feed. QString(QChar(0)) is
    // one character long, not empty.
    for (const QString &tail :
         {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"), QString(QChar(0))}) {
        for (const QString &number : {QStringLiteral("1"), QStringLiteral("-2.5e3")}) {
            const QString text = number + tail;
            EXPECT_FALSE(isSqlInteger(text)) << text.toStdString();
            EXPECT_FALSE(isSqlNumber(text)) << text.toStdString();
        }
    }
}
