// SPDX-License-Identifier: GPL-3.0-or-later
#include "Convert.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace vyn::rtl;

// Blanks are accepted before the number but not after it, and both $ and 0x introduce hexadecimal,
// so "$1F" gives 31. One past the largest int, 2147483648, gives the default 9 rather than a
// wrapped value, while the smallest int still parses.
TEST(Convert, StrToIntDefTable)
{
    struct Case
    {
        const char *text;
        int def;
        int expected;
    };
    const Case cases[] = {
        {"12", 7, 12},        {"12a", 7, 7},
        {"", 7, 7},           {" 12", 7, 12},
        {"12 ", 7, 7},        {"-5", 0, -5},
        {"+5", 0, 5},         {"$1F", 0, 31},
        {"0x10", 0, 16},      {"2147483647", 0, 2147483647},
        {"2147483648", 9, 9}, {"-2147483648", 0, -2147483647 - 1},
        {"1,5", 9, 9},        {"-", 9, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.text), c.def), c.expected) << c.text;
    // The 64-bit reader has the same edge: the lowest value is read exactly, and one past the
    // highest falls back to the default 3.
    EXPECT_EQ(StrToInt64Def(QStringLiteral("-9223372036854775808"), 0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64Def(QStringLiteral("9223372036854775808"), 3), 3);
}

// Text of a variant depends on the type it holds. Null and empty both print as an empty string, so
// the text cannot tell them apart; the checks at the end do.
TEST(Convert, VarToStrOfKinds)
{
    EXPECT_EQ(VarToStr(QVariant()), QString());
    EXPECT_EQ(VarToStr(NullVariant()), QString());
    EXPECT_EQ(VarToStr(QVariant(42)), QStringLiteral("42"));
    // The lowest int and the lowest 64-bit value have no positive counterpart in their own type,
    // so a conversion that negated first and then printed the digits would overflow on them.
    EXPECT_EQ(VarToStr(QVariant(std::numeric_limits<int>::min())), QStringLiteral("-2147483648"));
    EXPECT_EQ(VarToStr(QVariant(std::numeric_limits<qlonglong>::min())), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(VarToStr(QVariant(QMetaType::fromType<int>())), QStringLiteral("0"));   // a typed null prints its zero
    EXPECT_EQ(VarToStr(QVariant(2.5)), QStringLiteral("2,5"));
    EXPECT_EQ(VarToStr(QVariant(1e20)), QStringLiteral("1E20"));
    EXPECT_EQ(VarToStr(QVariant(QStringLiteral("ąę"))), QStringLiteral("ąę"));
    EXPECT_EQ(VarToStr(QVariant(QDate(2024, 3, 5))), QStringLiteral("2024-03-05"));
    EXPECT_EQ(VarToStr(QVariant(QTime(8, 5, 0))), QStringLiteral("08:05:00"));
    EXPECT_EQ(VarToStr(QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 0)))), QStringLiteral("2024-03-05 10:00:00"));
    // A time of exactly midnight is left out of the text, so this value prints like a plain date,
    // unlike the 10:00 one above.
    EXPECT_EQ(VarToStr(QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))), QStringLiteral("2024-03-05"));
    EXPECT_TRUE(VarIsNull(NullVariant()));
    // An invalid QVariant counts as empty, not as null; code that tests for null alone does not
    // catch it.
    EXPECT_FALSE(VarIsNull(QVariant()));
    EXPECT_TRUE(VarIsEmpty(QVariant()));
}

// Tabs and line ends are cut from both ends together with spaces, while the blank between a and b
// stays. The one-sided forms leave the other end untouched.
TEST(Convert, TrimRemovesControlCharacters)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t a b \n")), QStringLiteral("a b"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(TrimRight(QStringLiteral("  x ")), QStringLiteral("  x"));
}

// With the default settings the comma separates decimals, so "2.5" is refused instead of being
// read as 2.5 or 25. Digits may be missing on one side of the comma but not on both, an exponent
// needs its digits, and "1e999" fails because it exceeds the range of a double.
TEST(Convert, StrToFloatTakesTheRegionalDecimalSeparatorOnly)
{
    struct Case
    {
        const char *text;
        bool ok;
        double expected;
    };
    const Case cases[] = {
        {"2,5", true, 2.5},  {" -2,5 ", true, -2.5},  {"+3", true, 3},     {",5", true, 0.5}, {"5,", true, 5},
        {"1E3", true, 1000}, {"1,5e-2", true, 0.015}, {"0,1", true, 0.1},  {"2.5", false, 0}, {"", false, 0},
        {"abc", false, 0},   {"1 000", false, 0},     {"1e", false, 0},    {"-", false, 0},   {",", false, 0},
        {"1e999", false, 0}, {"2,5x", false, 0},      {"1,2,3", false, 0},
    };
    for (const Case &c : cases) {
        double value = -1;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value), c.ok) << c.text;
        // The number is compared for accepted texts only; the 0 in the refused rows is a filler,
        // and what the variable holds after a failure is not checked.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
        }
    }
    EXPECT_EQ(StrToFloatDef(QStringLiteral("x"), 7), 7);
    // Starting from true makes the later check meaningful: the call itself has to clear the flag.
    bool ok = true;
    EXPECT_EQ(StrToFloat(QStringLiteral("x"), &ok), 0);
    EXPECT_FALSE(ok);

    // A changed copy of the settings is passed in, so these two calls use a point while the comma
    // stays in force for the rest of the tests.
    RegionalSettings point = regionalSettings();
    point.decimalSeparator = u'.';
    EXPECT_EQ(StrToFloatDef(QStringLiteral("2.5"), 0, point), 2.5);
    EXPECT_EQ(FloatToStr(2.5, point), QStringLiteral("2.5"));
}

TEST(Convert, FloatAndCurrencyText)
{
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(FloatToStr(0.00001), QStringLiteral("1E-5"));
    EXPECT_EQ(CurrToStr(12.34567), QStringLiteral("12,3457"));
    // The currency form groups thousands with a no-break space, U+00A0, and appends the currency
    // sign; a comparison with an ordinary space would fail.
    EXPECT_EQ(CurrToStrF(1234.5, FloatFormat::Currency, 2), QString::fromUtf8("1\u00A0234,50 zł"));
    // Half away from zero on the decimal value, and a four-place tie moves no grosz.
    EXPECT_EQ(CurrToStr(0.12345), QStringLiteral("0,1235"));
    EXPECT_EQ(CurrToStr(-0.12345), QStringLiteral("-0,1235"));
    // Rounding in two steps would go wrong here: 0.00495 is 0.0050 at four places, and that would
    // round on to 0.01. The expected 0,00 comes from the amount as given.
    EXPECT_EQ(CurrToStrF(0.00495, FloatFormat::Fixed, 2), QStringLiteral("0,00"));
    EXPECT_EQ(CurrToStrF(172.155, FloatFormat::Fixed, 2), QStringLiteral("172,16"));
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1,00; the decimal value gives 1,01.
    EXPECT_EQ(CurrToStrF(1.005, FloatFormat::Fixed, 2), QStringLiteral("1,01"));
    // Four decimals are all that is kept: 1.23456 becomes 1.2346, and the two further places asked
    // for are filled with zeros.
    EXPECT_EQ(CurrToStrF(1.23456, FloatFormat::Fixed, 6), QStringLiteral("1,234600"));
    EXPECT_EQ(IntToStr(-42), QStringLiteral("-42"));
}

TEST(Convert, DatesAndTimesAsText)
{
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(TimeToStr(QTime(10, 5, 3)), QStringLiteral("10:05:03"));
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(10, 5, 3))), QStringLiteral("2024-03-05 10:05:03"));
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("2024-03-05"));
}

// Parts are read in the order year, month, day with dashes between them. Blanks around the text
// and single-digit months or days pass, but a day that does not exist, another separator, a
// reversed order or a time after the date gives an invalid date.
TEST(Convert, StrToDateTable)
{
    const int thisYear = QDate::currentDate().year();
    struct Case
    {
        const char *text;
        QDate expected;
    };
    const Case cases[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {" 2024-3-5 ", QDate(2024, 3, 5)},
        {"24-03-05", QDate(2024, 3, 5)},   // two-digit year: within 50 years of now
        {"99-01-01", QDate(1999, 1, 1)},
        {"03-05", QDate(thisYear, 3, 5)},   // no year: this year
        {"2024-02-30", QDate()},
        {"2024/03/05", QDate()},
        {"05-03-2024", QDate()},
        {"2024-03-05 10:00", QDate()},
        {"", QDate()},
        {"2024-03-", QDate()},
    };
    for (const Case &c : cases) {
        bool ok = false;
        EXPECT_EQ(StrToDate(QString::fromUtf8(c.text), &ok), c.expected) << c.text;
        // The flag and the date have to agree: ok is true exactly for the rows that expect a valid
        // date.
        EXPECT_EQ(ok, c.expected.isValid()) << c.text;
    }
    EXPECT_EQ(StrToDateDef(QStringLiteral("x"), QDate(2000, 1, 1)), QDate(2000, 1, 1));
}

// Hours and minutes are both required, so "10" alone is no time. With a suffix the clock has
// twelve hours: "12:00 am" is midnight, and "13:00 PM" is refused rather than read as 13:00.
TEST(Convert, StrToTimeAndDateTimeTable)
{
    struct TimeCase
    {
        const char *text;
        QTime expected;
    };
    const TimeCase times[] = {
        {"10:05", QTime(10, 5)},   {"10:05:30", QTime(10, 5, 30)},
        {"2:05 PM", QTime(14, 5)}, {"12:00 am", QTime(0, 0)},
        {"25:00", QTime()},        {"10", QTime()},
        {"10:60", QTime()},        {"13:00 PM", QTime()},
    };
    for (const TimeCase &c : times)
        EXPECT_EQ(StrToTime(QString::fromUtf8(c.text)), c.expected) << c.text;

    struct DateTimeCase
    {
        const char *text;
        QDateTime expected;
    };
    // A missing part gets a fixed value: a date alone means midnight, and a time alone falls on
    // 1899-12-30, which is day 0 of the day numbers. Unreadable text after a good date spoils the
    // whole value.
    const DateTimeCase dateTimes[] = {
        {"2024-03-05 10:05:30", QDateTime(QDate(2024, 3, 5), QTime(10, 5, 30))},
        {"2024-03-05", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"10:05", QDateTime(QDate(1899, 12, 30), QTime(10, 5))},
        {"2024-03-05 x", QDateTime()},
        {"x", QDateTime()},
    };
    for (const DateTimeCase &c : dateTimes)
        EXPECT_EQ(StrToDateTime(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Days are counted from 1899-12-30, so 1900-01-01 is 2 and earlier dates are negative. Each row is
// checked in both directions.
TEST(Convert, DelphiDayNumbers)
{
    struct Case
    {
        QDate date;
        int dayNumber;
    };
    const Case cases[] = {
        {QDate(1899, 12, 30), 0},   {QDate(1899, 12, 29), -1},  {QDate(1900, 1, 1), 2},
        {QDate(2000, 1, 1), 36526}, {QDate(2024, 3, 5), 45356},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toDayNumber(c.date), c.dayNumber) << c.date.toString().toStdString();
        EXPECT_EQ(fromDayNumber(c.dayNumber), c.date);
    }

    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5);
    EXPECT_EQ(fromTDateTime(36526.75), QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
    // before day 0 the fraction still counts forward in the day
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // The whole part is cut toward zero and the size of the fraction is the time: -1.25 is day -1
    // at 06:00. Rounding down to -2 instead would give 18:00 on December 28.
    EXPECT_EQ(fromTDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // The last millisecond of a day has a fraction that a double holds only approximately.
    // Converting back must round to the nearest millisecond, since cutting could lose one.
    const QDateTime precise(QDate(2024, 3, 5), QTime(23, 59, 59, 999));
    EXPECT_EQ(fromTDateTime(toTDateTime(precise)), precise);
}
