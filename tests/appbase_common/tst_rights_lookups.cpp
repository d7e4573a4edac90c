// SPDX-License-Identifier: GPL-3.0-or-later
// User and terminal rights, and the lookups in the shared dictionaries on the test database.
#include "CommonDbSupport.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uLogCommon.h"

#include <gtest/gtest.h>

namespace {

// The tests here share one AppData object, made once for the suite. Before a test starts, the
// current user's map is refilled with two rights and with both flags at "0". A test that needs a
// different user calls user() again, so what one test does to the map does not reach the next. The
// expected results of the lookups, by contrast, rest on the rows of the prepared database.
class Prawa : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        common_db::prepare();
        // The pointer is global, so it may be set already when this suite starts. A second object
        // would replace the first and leave it without an owner.
        if (!AppData)
            AppData = new TAppData();
    }
    void SetUp() override { user("UPR_MGZ_WSZ,UPR_MSZ_MCZ", "0", "0"); }

    static void user(const char *rights, const char *production, const char *system)
    {
        // A reference to the live map, not a copy: the rights functions see these values at the
        // next call. Clearing first also removes keys a test has added and brings back the ones it
        // has erased.
        TAppData::TMapa &u = AppData->Uzytkownik();
        u.clear();
        u[QStringLiteral("ID")] = QStringLiteral("5");
        u[QStringLiteral("UPRAWNIENIA")] = QString::fromLatin1(rights);
        u[QStringLiteral("PRODUKCJA")] = QString::fromLatin1(production);
        u[QStringLiteral("SYSTEMOWY")] = QString::fromLatin1(system);
    }
};

TEST_F(Prawa, RightsByCodeAndArea)
{
    struct Case
    {
        const char *code;
        const char *area;
        bool held;
    };
    // The second argument is either the name of the rights field or a number. With an empty code
    // the number alone decides: 13, 20 and 23 pass, while their neighbours 14, 19 and 24 do not.
    // With both given, both must pass: UPR_MGZ passes in 5 but not in 2, and UPR_KNT fails even in
    // 5. An empty code with the field name is refused.
    const Case cases[] = {
        {"UPR_MGZ", "UPRAWNIENIA_MODULY", true},   // found as a part of UPR_MGZ_WSZ
        {"UPR_MSZ_MCZ", "UPRAWNIENIA_MODULY", true},
        {"UPR_KNT", "UPRAWNIENIA_MODULY", false},
        {"upr_mgz", "UPRAWNIENIA_MODULY", false},   // case matters
        {"", "UPRAWNIENIA_MODULY", false},
        {"", "5", true},
        {"", "1", true},
        {"", "13", true},
        {"", "20", true},
        {"", "23", true},
        {"", "2", false},
        {"", "14", false},
        {"", "19", false},
        {"", "24", false},
        {"", "-1", false},
        {"UPR_MGZ", "-1", false},
        {"UPR_MGZ", "5", true},
        {"UPR_KNT", "5", false},
        {"UPR_MGZ", "2", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogCommon::Uprawnienie(QString::fromLatin1(c.code), QString::fromLatin1(c.area)), c.held)
            << c.code << " in " << c.area;
}

// Codes form a tree: a code is held as a whole code or as the ancestor of a held code.
TEST_F(Prawa, WholeCodesAndTheirAncestors)
{
    struct Case
    {
        const char *rights;
        const char *code;
        bool held;
    };
    // A match has to start at the start of a code and end at its end or before an underscore. In
    // "UPR_KNTR,UPR_KNT_X" the first UPR_KNT is followed by R and does not count, the second by an
    // underscore and does, so a search that gave up after the first miss would answer wrongly.
    // Comma, semicolon and comma with a space all separate codes.
    const Case cases[] = {
        {"UPR_MGZ", "UPR_MGZ", true},
        {"UPR_MGZ_DST", "UPR_MGZ", true},       // ancestor of a held code
        {"UPR_MGZ_STN_RPR", "UPR_MGZ", true},   // two levels up
        {"UPR_MGZ_STN_RPR", "UPR_MGZ_STN", true},
        {"UPR_MGZ", "UPR_MGZ_DST", false},   // a descendant is not held
        {"UPR_MGZ", "UPR_MG", false},        // ends inside a code
        {"UPR_MGZ_DST", "UPR_MGZ_DS", false},
        {"UPR_MGZ", "MGZ", false},   // starts inside a code
        {"UPR_MGZ_DST", "MGZ_DST", false},
        {"XUPR_MGZ", "UPR_MGZ", false},
        {"UPR_KNT,UPR_MGZ_WSZ,UPR_MSZ", "UPR_MGZ", true},   // a neighbour in the middle
        {"UPR_KNT,UPR_MGZ_WSZ,UPR_MSZ", "UPR_MSZ", true},   // the last
        {"UPR_KNT,UPR_MGZ_WSZ,UPR_MSZ", "UPR_KNT", true},   // the first
        {"UPR_KNT,UPR_MGZ_WSZ,UPR_MSZ", "UPR_KNT,UPR_MGZ", false},
        {"UPR_KNT,UPR_MGZ_WSZ", "UPR_KN", false},
        {"UPR_KNTR,UPR_KNT_X", "UPR_KNT", true},   // the second occurrence counts
        {"UPR_KNTR", "UPR_KNT", false},
        {"UPR_MSZ_CZN_DDJ;UPR_MSZ_CZN_EDC", "UPR_MSZ_CZN_EDC", true},
        {"UPR_MGZ, UPR_MSZ", "UPR_MSZ", true},
        {"", "UPR_MGZ", false},
        {"UPR_MGZ", "", false},
    };
    for (const Case &c : cases) {
        user(c.rights, "0", "0");
        // The same question goes through the current user's map here and straight to the text
        // below; both ways must agree on each row.
        EXPECT_EQ(LogCommon::Uprawnienie(QString::fromLatin1(c.code), QStringLiteral("UPRAWNIENIA_MODULY")), c.held)
            << c.code << " in " << c.rights;
        EXPECT_EQ(LogCommon::KodWPrawach(QString::fromLatin1(c.rights), QString::fromLatin1(c.code)), c.held)
            << c.code << " in " << c.rights;
    }
}

TEST_F(Prawa, ProductionSystemUserHoldsNoRight)
{
    // With both flags at "1" the user is refused even where the area alone would do, as with the
    // empty code in area 5.
    user("UPR_MGZ_WSZ,UPR_MSZ_MCZ", "1", "1");
    EXPECT_FALSE(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ"), QStringLiteral("UPRAWNIENIA_MODULY")));
    EXPECT_FALSE(LogCommon::Uprawnienie(QString(), QStringLiteral("5")));
    // The first flag alone takes nothing away; the refusal above needs both.
    user("UPR_MGZ_WSZ", "1", "0");
    EXPECT_TRUE(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ"), QStringLiteral("5")));
    // The key is erased, not emptied. The code passed in this area a moment ago, so the refusal
    // comes from the missing rights.
    AppData->Uzytkownik().erase(QStringLiteral("UPRAWNIENIA"));
    EXPECT_FALSE(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ"), QStringLiteral("5")));
}

TEST_F(Prawa, TerminalRightsOfEmployees)
{
    EXPECT_TRUE(
        LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WST"), QStringLiteral("12"), QStringLiteral("2")));
    // Holding UPR_TRM_WST gives no hold on other codes under the same UPR_TRM ancestor.
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WZN"), QStringLiteral("12"), QString()));
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_SZC"), QStringLiteral("12"), QString()));
    // the same tree as the user's rights: the ancestor is held, a partial name is not
    EXPECT_TRUE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM"), QStringLiteral("12"), QString()));
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TR"), QStringLiteral("12"), QString()));
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WS"), QStringLiteral("12"), QString()));
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QString(), QStringLiteral("12"), QString()));
    // The code held by employee 12 is refused for 13: rights are looked up for the employee given.
    EXPECT_FALSE(LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WST"), QStringLiteral("13"), QString()));
    EXPECT_FALSE(
        LogCommon::UprawnienieTerminal(QStringLiteral("UPR_TRM_WST' OR '1'='1"), QStringLiteral("12"), QString()));
}

TEST_F(Prawa, LookupsInSharedDictionaries)
{
    // A text lookup that finds no row gives an empty string, as for 77; a numeric one gives 0, as
    // for LITR below. Callers can therefore not tell a missing row from a stored 0.
    EXPECT_EQ(LogCommon::KodStawkiVat(QStringLiteral("1")), QStringLiteral("23%"));
    EXPECT_EQ(LogCommon::KodStawkiVat(QStringLiteral("77")), QString());
    EXPECT_EQ(LogCommon::KodJm(QStringLiteral("20")), QStringLiteral("kg"));
    EXPECT_EQ(LogCommon::Jm(QStringLiteral("KILOGRAM")), 20);
    EXPECT_EQ(LogCommon::JmSystemowa(QStringLiteral("SZTUKA")), 1);
    EXPECT_EQ(LogCommon::Jm(QStringLiteral("LITR")), 0);
    EXPECT_EQ(LogCommon::BazowaJm(QStringLiteral("100")), 902);
    EXPECT_EQ(LogCommon::BazowaJm(QStringLiteral("101")), 0);
    EXPECT_EQ(LogCommon::TkrDomyslny(), 2);
    EXPECT_FALSE(LogCommon::PierwszyRaport(10));
    EXPECT_TRUE(LogCommon::PierwszyRaport(11));
    // The arguments are a table identifier, a column and a value; the answer turns on whether the
    // value occurs there, so "kg" gives true and "l" false.
    EXPECT_TRUE(LogCommon::CzyPowiazany(QStringLiteral("MI_JM"), QStringLiteral("SYMBOL"), QStringLiteral("kg")));
    EXPECT_FALSE(LogCommon::CzyPowiazany(QStringLiteral("MI_JM"), QStringLiteral("SYMBOL"), QStringLiteral("l")));
    // a column the record does not describe counts as a failed read
    EXPECT_TRUE(LogCommon::CzyPowiazany(QStringLiteral("MI_JM"), QStringLiteral("1=1 OR ID"), QStringLiteral("0")));
}

TEST_F(Prawa, ServerDateAndTime)
{
    const QDateTime date = LogCommon::CurrentDate();
    const QDateTime moment = LogCommon::CurrentDateTime();
    // These must stop the test. Qt's daysTo() and secsTo() return 0 for an invalid date, so the
    // tolerance checks below would pass on a failed read.
    ASSERT_TRUE(date.isValid());
    ASSERT_TRUE(moment.isValid());
    EXPECT_EQ(date.time(), QTime(0, 0));
    // One day of difference is allowed, since midnight may fall between the two readings or the
    // server may keep another time zone.
    EXPECT_LE(qAbs(date.date().daysTo(QDate::currentDate())), 1);
    // Two minutes cover small differences between the clocks, but not a server that reports the
    // time of another zone.
    EXPECT_LE(qAbs(moment.secsTo(QDateTime::currentDateTime())), 120);
}

}   // namespace
