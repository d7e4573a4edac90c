// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regional.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace vyn::rtl;

namespace {

// The regional thousands separator (no-break space) written visibly in the tables.
QString withNbsp(const char *text)
{
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

}   // namespace

TEST(Regional, PolishSettings)
{
    const RegionalSettings &s = regionalSettings();
    EXPECT_EQ(s.decimalSeparator, u',');
    EXPECT_EQ(s.thousandSeparator, QChar(0x00A0));
    EXPECT_EQ(s.dateSeparator, u'-');
    EXPECT_EQ(s.shortDateFormat, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(s.currencyString, QStringLiteral("zł"));
    EXPECT_EQ(s.longMonthNames.size(), 12);
    EXPECT_EQ(s.longDayNames.size(), 7);
}

TEST(Regional, FormatFloatTable)
{
    struct Case
    {
        const char *format;
        double value;
        const char *expected;
    };
    const Case cases[] = {
        {"0.00", 1234.5, "1234,50"},
        {"#,##0.00", 1234567.891, "1_234_567,89"},
        {"#,##0.00", -1234, "-1_234,00"},
        {",0.00;-,0.00", -1234567.5, "-1_234_567,50"},
        {"0.####", 2.5, "2,5"},
        {"0.####", 2, "2"},
        {"0.0000", 2.5, "2,5000"},
        // rounding: half away from zero, on the value taken at 15 significant digits
        {"0", 0.5, "1"},
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.125, "-0,13"},
        {"0.00", 0.285, "0,29"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 9.995, "10,00"},
        {"0.00", 2.675, "2,68"},
        {"0.00", 1234567.125, "1234567,13"},
        // optional digits and forced zeros
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
        {"00000", 42, "00042"},
        {"0.00", 0, "0,00"},
        // sections
        {"#,##0.00;(#,##0.00)", -1234, "(1_234,00)"},
        {"#,##0.00;;Zero", 0, "Zero"},
        {"#,##0.00;;Zero", -5, "-5,00"},
        {"0.00;-0.00;'zero'", -0.001, "zero"},
        {"0.00", -0.001, "0,00"},
        // literals: the space of "# ##0" is a literal, so digits beyond the placeholders stay together;
        // before the first digit it groups nothing and is left out
        {"# ##0.00", 1234.5, "1 234,50"},
        {"# ##0.00", 1234567.89, "1234 567,89"},
        {"# ##0.00", -12.5, "-12,50"},
        {"Razem: # ##0.00", 5, "Razem: 5,00"},
        {"\"Nr \"0", 7, "Nr 7"},
        {"0.00' %'", 12.5, "12,50 %"},
        {"ŚR # ##0.00;ŚR -# ##0.00", -3, "ŚR -3,00"},
        // exponents
        {"0.000E+00", 1234, "1,234E+03"},
        {"0.000E+00", 0.5, "5,000E-01"},
        {"0.000E+00", 0, "0,000E+00"},
        {"#.###E-0", 1234, "1,234E3"},
        {"#.###E-0", 0.5, "5E-1"},
        {"#.###E-0", 0, "0E0"},
        // general format when no format or a value too large for fixed digits
        {"", 2.5, "2,5"},
        {"0.00", 1e20, "1E20"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), withNbsp(c.expected))
            << c.format << " " << c.value;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), -INFINITY), QStringLiteral("-INF"));
}

TEST(Regional, FloatToStrFTable)
{
    struct Case
    {
        double value;
        FloatFormat format;
        int precision;
        int digits;
        const char *expected;
    };
    const Case cases[] = {
        {2.5, FloatFormat::General, 15, 0, "2,5"},
        {-1.5, FloatFormat::General, 15, 0, "-1,5"},
        {0.1 + 0.2, FloatFormat::General, 15, 0, "0,3"},
        {2.0 / 3.0, FloatFormat::General, 15, 0, "0,666666666666667"},
        {0.0001, FloatFormat::General, 15, 0, "0,0001"},
        {0.00001, FloatFormat::General, 15, 0, "1E-5"},
        {1.5e-7, FloatFormat::General, 15, 0, "1,5E-7"},
        {123456789012345.0, FloatFormat::General, 15, 0, "123456789012345"},
        {1e15, FloatFormat::General, 15, 0, "1E15"},
        {1e20, FloatFormat::General, 15, 2, "1E20"},
        {0, FloatFormat::General, 15, 0, "0"},
        {1234.5, FloatFormat::Fixed, 15, 2, "1234,50"},
        {-0.004, FloatFormat::Fixed, 15, 2, "0,00"},
        {1234.5, FloatFormat::Number, 15, 2, "1_234,50"},
        {-1234.5, FloatFormat::Currency, 15, 2, "-1_234,50 zł"},
        {7, FloatFormat::Currency, 15, 2, "7,00 zł"},
        {1234.5, FloatFormat::Exponent, 4, 2, "1,235E+03"},
        {-0.00123, FloatFormat::Exponent, 3, 0, "-1,23E-3"},
        // every digit a double has, and exponents of three digits either way
        {0.1, FloatFormat::General, 17, 0, "0,10000000000000001"},
        {-1e-300, FloatFormat::General, 15, 0, "-1E-300"},
        {5e300, FloatFormat::Exponent, 3, 0, "5,00E+300"},
        // a subnormal value keeps its 15 digits
        {7.3713030335399493e-311, FloatFormat::General, 15, 0, "7,37130303353995E-311"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), withNbsp(c.expected)) << c.value;
}

// A value read from a NUMERIC of four decimals (a whole number of ten-thousandths) shows the decimal it
// was stored as: the same digits as the value's shortest text, up to 15 digits, either side of 10^11
// (where the digits are no longer read from the whole number) and for values of finer decimals.
TEST(Regional, FourDecimalValuesShowTheirDigits)
{
    std::vector<double> values = {
        0.0001,     0.0005,   2.675, 1234567.125, 99999999999.9999, 100000000000.0, 100000000000.0001, 123456789.0123,
        0.00012345, 1e-4 / 3, 7.0,   1e10,        12345678901.2345};
    std::mt19937_64 random(191);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t whole = random() % 1000000000000000ULL >> (random() % 50);
        values.push_back(double(whole) / 1e4);
        values.push_back(-double(whole) / 1e3);
    }
    for (const double value : values) {
        if (value == 0)
            continue;
        std::array<char, 64> buffer{};
        const auto end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
        const QString shortest = QString::fromLatin1(buffer.data(), end - buffer.data()).replace(u'.', u',');
        const auto scientific =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
        const std::string mantissa(buffer.data(), std::find(buffer.data(), scientific, 'e'));
        if (std::count_if(mantissa.cbegin(), mantissa.cend(), [](char c) { return c >= '0' && c <= '9'; }) > 15)
            continue;
        EXPECT_EQ(FloatToStrF(value, FloatFormat::General, 15, 0), shortest) << value;
        const qsizetype point = shortest.indexOf(u',');
        if (point < 0 || shortest.size() - point - 1 <= 4) {
            EXPECT_EQ(FormatFloat(QStringLiteral("0.####"), value), shortest) << value;
        }
    }
}

// A computed value's digits at a precision are its 17-digit text rounded half up to that many digits:
// sums of cents, quotients, values of every magnitude, and the midpoints (a 16-digit text ending in 5,
// whose 17-digit text lies on either side of it) at the finest precision and coarser ones.
TEST(Regional, ComputedValuesRoundTheir17Digits)
{
    std::mt19937_64 random(4242);
    std::vector<double> values = {0.1 + 0.2, 2.675, 1.005, 1e-5 / 3, 5e-324, 2.2250738585072014e-308, 1e300 / 7};
    for (int i = 0; i < 20000; ++i) {
        const double a = double(random() % 10000000) / 100, b = double(random() % 10000000) / 100;
        values.push_back(a + b);
        values.push_back(b == 0 ? a : (a - b) / b * 100);
        values.push_back(std::ldexp(double(random() >> 11), int(random() % 160) - 130));
        // A 16-digit decimal ending in 5 read as a double.
        const std::string midpoint = std::to_string(100000000000000ULL + random() % 900000000000000ULL) + "5e"
            + std::to_string(int(random() % 40) - 25);
        double parsed = 0;
        std::from_chars(midpoint.data(), midpoint.data() + midpoint.size(), parsed);
        values.push_back(parsed);
    }
    const auto expected = [](double value, int precision) -> QString {
        std::array<char, 64> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::scientific, 16)
                             .ptr;
        const char *e = std::find(buffer.data(), end, 'e');
        std::string digits;
        for (const char *c = buffer.data(); c != e; ++c)
            if (*c != '.')
                digits += *c;
        int exponent = std::atoi(e + 1);
        const bool up = digits[size_t(precision)] >= '5';
        digits.resize(size_t(precision));
        for (int i = precision - 1; up && i >= -1; --i) {
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else if (digits[size_t(i)] == '9') {
                digits[size_t(i)] = '0';
            } else {
                ++digits[size_t(i)];
                break;
            }
        }
        QString text = value < 0 ? QStringLiteral("-") : QString();
        text += QLatin1Char(digits[0]);
        if (precision > 1)
            text += u',' + QString::fromLatin1(digits.substr(1));
        return text + u'E' + (exponent < 0 ? u'-' : u'+') + QString::number(std::abs(exponent)).rightJustified(3, u'0');
    };
    for (const double value : values)
        for (const int precision : {15, 12, 7, 3, 1}) {
            EXPECT_EQ(FloatToStrF(value, FloatFormat::Exponent, precision, 3).toStdString(),
                      expected(value, precision).toStdString())
                << value << " " << precision;
        }
}

// A date alone formats as that day at midnight, in every element; an invalid date gives "".
TEST(Regional, FormatDateTimeOfADate)
{
    const char *formats[] = {"yyyy-MM-dd",   "c",       "ddddd", "dddddd", "ddd d mmm yy", "dddd, d mmmm yyyy",
                             "hh:nn:ss.zzz", "h am/pm", "t",     "tt",     "'dnia' d"};
    const QDate dates[] = {QDate(2024, 2, 29),  QDate(2023, 10, 1), QDate(1899, 12, 30),
                           QDate(9999, 12, 31), QDate(2025, 1, 6),  QDate(987, 3, 4)};
    for (const char *format : formats)
        for (const QDate &date : dates)
            EXPECT_EQ(FormatDateTime(QString::fromUtf8(format), date),
                      FormatDateTime(QString::fromUtf8(format), QDateTime(date, QTime(0, 0))))
                << format << " " << qPrintable(date.toString(Qt::ISODate));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-MM-dd"), QDate()), QString());
}

// A format read once lays out numbers as FormatFloat does, for each of its sections.
TEST(Regional, NumberFormatReadOnce)
{
    const char *formats[] = {"#,##0.00", "0.00;(0.00);'zero'", "0.000E+00", "", "# ##0.00", "0.00;;"};
    const double values[] = {1234.5, -1234.5, 0, -0.001, 1e20, 0.125, 2.675};
    for (const char *format : formats) {
        const NumberFormat once(QString::fromUtf8(format));
        for (const double value : values)
            EXPECT_EQ(once.text(value), FormatFloat(QString::fromUtf8(format), value)) << format << " " << value;
    }
}

// A format of placeholders, thousands marks and decimals alone writes a stored number (a whole number of
// ten-thousandths, of either sign) as the same format with an empty literal after it does: rounded half
// up, grouped, optional decimals dropped, a value rounded to nothing without its minus; values of finer
// decimals and beyond 10^11 as well.
TEST(Regional, PlainFormatsWriteStoredNumbersAsAnyFormat)
{
    const char *formats[] = {"#,##0.00", "0.00",       "0",   "#.##",  "0.####",   "00000",
                             ",0.00",    "#,##0.0000", ".00", "#,##0", "#,##0.0#", "0.00000"};
    std::vector<double> values = {0,
                                  0.5,
                                  -0.5,
                                  0.005,
                                  -0.005,
                                  0.0049,
                                  1.005,
                                  2.675,
                                  -2.675,
                                  9.995,
                                  999.995,
                                  0.0001,
                                  99999999999.9999,
                                  100000000000.0,
                                  1e-4 / 3,
                                  0.1 + 0.2,
                                  1234567.125,
                                  -0.001,
                                  12345678901.2345,
                                  7.0};
    std::mt19937_64 random(268);
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t whole = random() % 1000000000000000ULL >> (random() % 50);
        values.push_back(double(whole) / 1e4);
        values.push_back(-double(whole) / 1e4);
    }
    for (const char *format : formats) {
        const NumberFormat plain(QString::fromUtf8(format));
        const NumberFormat literal(QString::fromUtf8(format) + QStringLiteral("\"\""));
        for (const double value : values)
            ASSERT_EQ(plain.text(value), literal.text(value)) << format << " " << value;
    }
    EXPECT_EQ(NumberFormat(QStringLiteral("#,##0.00")).text(-1234567.125), withNbsp("-1_234_567,13"));
    EXPECT_EQ(NumberFormat(QStringLiteral("0.00")).text(-0.004), QStringLiteral("0,00"));
}

TEST(Regional, FormatDateTimeTable)
{
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    struct Case
    {
        const char *format;
        const char *expected;
    };
    const Case cases[] = {
        {"yyyy-mm-dd", "2024-03-05"},
        {"yy/m/d", "24-3-5"},   // "/" is the regional date separator
        {"dd.mm.yyyy", "05.03.2024"},
        {"hh:nn:ss", "14:07:09"},
        {"hh:mm", "14:07"},   // m right after an hour is the minute
        {"yyyy-mm-dd,  hh:mm:ss", "2024-03-05,  14:07:09"},
        {"h:n:s.zzz", "14:7:9.045"},
        {"hh_nn_ss", "14_07_09"},
        {"ddd dddd", "Wt wtorek"},
        {"d mmm, mmmm", "5 mar, marzec"},
        {"ddddd", "2024-03-05"},
        {"dddddd", "5 marzec 2024"},
        {"c", "2024-03-05 14:07:09"},
        {"", "2024-03-05 14:07:09"},
        {"t|tt", "14:07|14:07:09"},
        {"h am/pm", "2 pm"},
        {"hh AM/PM", "02 PM"},
        {"h a/p", "2 p"},
        {"hh:nn ampm", "02:07 PM"},
        {"mm'/'dd'/'yyyy", "03/05/2024"},
        {"yyyy/MM/dd hh:mm", "2024-03-05 14:07"},
        {"\"Dzień\" d", "Dzień 5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), tuesday), QString::fromUtf8(c.expected)) << c.format;

    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn am/pm"), QDateTime(QDate(2024, 1, 1), QTime(0, 30))),
              QStringLiteral("12:30 am"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd, d mmmm"), QDate(2023, 10, 1)),
              QStringLiteral("niedziela, 1 październik"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), QDateTime()), QString());
}
