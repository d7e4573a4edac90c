// SPDX-License-Identifier: GPL-3.0-or-later
// Menus filled with the distinct values of a view field.
#include "CommonDbSupport.h"
#include "uAppPainter.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Fills a popup menu from the records of a database table and checks both the return value and the
// items left in the menu. The fixture prepares the database once for the suite and gives each test
// its own table object and a menu that already holds an item. A test builds a condition on the
// group, passes its address to the fill and then compares captions and keys. The result is the
// record's key when a single record needs no menu, 0 when the menu was filled and -1 when there is
// nothing to offer.
class MenuZWidoku : public testing::Test
{
protected:
    static void SetUpTestSuite() { common_db::prepare(); }

    MenuZWidoku()
        : labels(QStringLiteral("T_AC_ETYKIETY"),
                 common_db::fields({{"ID", vynSqlGlobal::dbfInteger},
                                    {"NAZWA", vynSqlGlobal::dbfText},
                                    {"GRUPA", vynSqlGlobal::dbfInteger}}),
                 QStringLiteral("ID"), AppDM->DbE, AppDM->DbT)
    {
        // This old item has to be gone after a fill, which shows that the menu is emptied first.
        menu.addAction(QStringLiteral("stara pozycja"));
    }

    TvynConditions group(const char *value) const
    {
        // Returned by value; the callers keep it in a local because the fill takes a pointer to
        // it.
        TvynConditions c;
        c.emplace(QStringLiteral("GRUPA"),
                  TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::fromLatin1(value), QString(), false, false));
        return c;
    }

    QStringList captions() const
    {
        QStringList texts;
        // Joins the caption and the key held in the action's data: "Jedyna=4" is the caption
        // Jedyna with the key 4.
        for (const QAction *a : menu.actions())
            texts << a->text() + u'=' + a->data().toString();
        return texts;
    }

    TvynTable labels;
    QMenu menu;
};

TEST_F(MenuZWidoku, OneRecordGivesItsKeyUnlessTheMenuIsAlwaysBuilt)
{
    const TvynConditions only = group("2");
    // Group 2 has a single record, whose key is 4. With the last argument false that key is
    // returned and no item is made; with true the same record becomes a menu item and the result
    // is 0.
    EXPECT_EQ(TAppPainter::FillPopupMenu(&menu, &labels, QStringLiteral("NAZWA"), QString(), &only, false), 4);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(TAppPainter::FillPopupMenu(&menu, &labels, QStringLiteral("NAZWA"), QString(), &only, true), 0);
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Jedyna=4")}));
}

TEST_F(MenuZWidoku, EqualTextsWithOtherKeysAreAllListed)
{
    const TvynConditions first = group("1");
    EXPECT_EQ(
        TAppPainter::FillPopupMenu(&menu, &labels, QStringLiteral("NAZWA"), QStringLiteral("NAZWA, ID"), &first, false),
        0);
    // Two records share the text "Pilne" and differ in key, so both stay; the order by NAZWA, then
    // ID, puts key 1 before key 2.
    EXPECT_EQ(captions(),
              QStringList({QStringLiteral("Archiwum=3"), QStringLiteral("Pilne=1"), QStringLiteral("Pilne=2")}));
    EXPECT_EQ(TAppPainter::FillPopupMenu(&menu, &labels, QStringLiteral("NAZWA"), QStringLiteral("ID"), nullptr, false),
              0);
    // A null condition takes all the records: three of group 1 and one of group 2. Were the
    // earlier items kept, there would be 7.
    EXPECT_EQ(menu.actions().size(), 4);
}

TEST_F(MenuZWidoku, NothingFoundEmptiesTheMenu)
{
    const TvynConditions none = group("99");
    EXPECT_EQ(TAppPainter::FillPopupMenu(&menu, &labels, QStringLiteral("NAZWA"), QString(), &none, true), -1);
    EXPECT_TRUE(menu.actions().isEmpty());
    // Puts an item back, so the next call has something to remove even though it gets no table.
    menu.addAction(QStringLiteral("znowu"));
    EXPECT_EQ(TAppPainter::FillPopupMenu(&menu, nullptr, QStringLiteral("NAZWA"), QString(), nullptr, true), -1);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(TAppPainter::FillPopupMenu(nullptr, &labels, QStringLiteral("NAZWA"), QString(), nullptr, true), -1);
}

}   // namespace
