// SPDX-License-Identifier: GPL-3.0-or-later
// Production orders numbered by their kind in the database: an order inserted without a number and
// code (the edit form's "Auto", the planning's new order) takes the kind's next number and the code its
// pattern makes, one after another, a code another order holds passed over; an order with a code of
// its own keeps it; an order naming no kind is of the built-in "ZPR".
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

namespace {

class OrderNumbering : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// A new order of the built-in kind (or of none), with the columns given; "NUMER|KOD" of it.
QString orderOrderNumbering(DictionarySession &s, const QString &columns = {}, const QString &values = {},
                            const QString &kind = proddict::OrderKind)
{
    const QString id = proddict::add(s, "G_ZPR_ID",
                                     QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_GPR, FK_DKM, "
                                                    "DATA_WYSTAWIENIA")
                                         + columns + QStringLiteral(") VALUES (%1, 1, 1, ") + kind
                                         + QStringLiteral(", DATE '2026-03-10'") + values + u')');
    return s.value(QStringLiteral("SELECT NUMER || '|' || KOD FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + id);
}

// The code the kind's pattern makes of a number on the orders' date.
QString code(DictionarySession &s, int number)
{
    return s.value(QStringLiteral("SELECT F_DKM_NUMER_TEKST(FORMAT, SEPARATOR, SYGNATURA, '', DATE '2026-03-10', "
                                  "%1, NULL) FROM DOKUMENTY WHERE ID = ")
                       .arg(number)
                   + proddict::OrderKind);
}

TEST_F(OrderNumbering, AnOrderWithoutANumberTakesItsKindsNext)
{
    DictionarySession s;
    const QString first = orderOrderNumbering(s);
    ASSERT_FALSE(first.isEmpty()) << s.lastRefusal().toStdString();
    const int n = first.section(u'|', 0, 0).toInt();
    EXPECT_GT(n, 0);
    EXPECT_EQ(first, QString::number(n) + u'|' + code(s, n));
    EXPECT_FALSE(code(s, n).isEmpty());
    // The next one, then one whose code a hand-numbered order took already: passed over.
    EXPECT_EQ(orderOrderNumbering(s, QStringLiteral(", NUMER"), QStringLiteral(", 0")),
              QString::number(n + 1) + u'|' + code(s, n + 1));
    EXPECT_EQ(orderOrderNumbering(s, QStringLiteral(", KOD"), u", '" + code(s, n + 2) + u'\''), u"0|" + code(s, n + 2));
    EXPECT_EQ(orderOrderNumbering(s), QString::number(n + 3) + u'|' + code(s, n + 3));
    // An order naming no kind is of the built-in one, and numbered by it.
    EXPECT_EQ(orderOrderNumbering(s, {}, {}, QStringLiteral("NULL")), QString::number(n + 4) + u'|' + code(s, n + 4));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE FK_DKM = ") + proddict::OrderKind
                      + QStringLiteral(" AND KOD = '") + code(s, n + 4) + u'\''),
              QStringLiteral("1"));
}

TEST_F(OrderNumbering, AnOrderWithACodeOfItsOwnKeepsIt)
{
    DictionarySession s;
    EXPECT_EQ(orderOrderNumbering(s, QStringLiteral(", KOD"), QStringLiteral(", 'WLASNY-1'")),
              QStringLiteral("0|WLASNY-1"));
    EXPECT_EQ(orderOrderNumbering(s, QStringLiteral(", NUMER, KOD"), QStringLiteral(", 7, 'WLASNY-7'")),
              QStringLiteral("7|WLASNY-7"));
}

}   // namespace
