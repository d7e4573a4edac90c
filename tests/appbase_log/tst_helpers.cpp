// SPDX-License-Identifier: GPL-3.0-or-later
// Record maps, typed numbers and map dumps.
#include "AppBaseTestSupport.h"
#include "uAppLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A key that is absent and a key holding an empty string look the same through these readers: both
// give the caller's default, or an empty string when no default is passed. A null map and an empty
// key are accepted and end the same way.
TEST(AppLogMaps, ReadersTreatMissingAndEmptyAlikeAndNeverAdd)
{
    TAppMapa m{{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("E"), QString()}};
    EXPECT_EQ(AppLog::vynValue(nullptr, QStringLiteral("A")), QString());
    EXPECT_EQ(AppLog::vynValue(&m, QString()), QString());
    EXPECT_EQ(AppLog::vynValue(&m, QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&m, QStringLiteral("a")), QString());   // keys compare exactly
    EXPECT_EQ(AppLog::vynValue(&m, QStringLiteral("E"), QStringLiteral("-1")), QStringLiteral("-1"));
    EXPECT_EQ(AppLog::vynValue(&m, QStringLiteral("X"), QStringLiteral("d")), QStringLiteral("d"));
    // Still two entries after asking for "a" and "X": a lookup does not insert the missing key, as
    // operator[] on the map would.
    EXPECT_EQ(m.size(), 2u);

    m[QStringLiteral("N")] = QStringLiteral("12");
    m[QStringLiteral("Z")] = QStringLiteral("12a");
    EXPECT_EQ(AppLog::vynIntValue(&m, QStringLiteral("N"), 7), 12);
    // The whole text has to be a number. "12a" is not read as 12 but gives the default 7.
    EXPECT_EQ(AppLog::vynIntValue(&m, QStringLiteral("Z"), 7), 7);
    EXPECT_EQ(AppLog::vynIntValue(&m, QStringLiteral("E"), 7), 7);
    EXPECT_EQ(AppLog::vynIntValue(&m, QStringLiteral("X"), 7), 7);
    EXPECT_EQ(m.size(), 4u);
}

TEST(AppLogMaps, AddIfKeepsExistingEntries)
{
    TAppMapa m{{QStringLiteral("E"), QString()}};
    EXPECT_FALSE(AppLog::AddIf(&m, QString(), QStringLiteral("x")));
    // AddIf looks at whether the key is present, not at its value. "E" exists with an empty value,
    // so it counts as taken and stays empty, although vynValue would treat it as missing.
    EXPECT_FALSE(AppLog::AddIf(&m, QStringLiteral("E"), QStringLiteral("x")));
    EXPECT_EQ(m.at(QStringLiteral("E")), QString());
    EXPECT_TRUE(AppLog::AddIf(&m, QStringLiteral("N"), QStringLiteral("x")));
    EXPECT_EQ(m.at(QStringLiteral("N")), QStringLiteral("x"));
    EXPECT_EQ(m.size(), 2u);
}

TEST(AppLogNumbers, TypedNumbersTakeEitherDecimalPoint)
{
    struct Case
    {
        const char *text;
        double value;
    };   // NAN: the default
    // A space may group the thousands, so "1 000,25" is 1000.25, but a dot and a comma in one text
    // ("1.234,56") are refused.
    const Case cases[] = {
        {"2,5", 2.5}, {"2.5", 2.5}, {"1 000,25", 1000.25}, {"1 234.5", 1234.5}, {"-3,75", -3.75},
        {"7", 7},     {"", NAN},    {"abc", NAN},          {"1.234,56", NAN},   {"2,5x", NAN},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // NAN never equals itself, so the marker is found with isnan and replaced by -99, the
        // default handed to both converters.
        const double expected = std::isnan(c.value) ? -99.0 : c.value;
        EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(text, -99.0), expected) << c.text;
        EXPECT_FLOAT_EQ(AppLog::vynStrToFloat(text, -99.0f), float(expected)) << c.text;
    }
    // Beyond the float's range only the double form has a value.
    EXPECT_FLOAT_EQ(AppLog::vynStrToFloat(QStringLiteral("1e40"), -1.0f), -1.0f);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(QStringLiteral("1e40"), -1.0), 1e40);
}

TEST(AppLogMaps, MapDebugListsEntriesAndHidesSecrets)
{
    const TAppMapa m{{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}};
    // Entries come in key order, each with a space before its line break. A title goes in front
    // with one space and stands alone when the map is null.
    EXPECT_EQ(AppLog::MapDebug(&m), QStringLiteral("A = 1 \nB = 2 \n"));
    EXPECT_EQ(AppLog::MapDebug(QStringLiteral("T"), &m), QStringLiteral("T A = 1 \nB = 2 \n"));
    EXPECT_EQ(AppLog::MapDebug(QStringLiteral("T"), nullptr), QStringLiteral("T "));

    const TAppMapa secret{{QStringLiteral("DBHASLO"), QStringLiteral("tajne")}};
    // Only the absence of the value is checked, so the rest of that line may take another form
    // without breaking the test.
    EXPECT_FALSE(AppLog::MapDebug(&secret).contains(QStringLiteral("tajne")));
}

}   // namespace
