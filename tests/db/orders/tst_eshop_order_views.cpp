// SPDX-License-Identifier: GPL-3.0-or-later
// The customer orders with their e-shop status: the status buffer's key, every customer order listed
// once, the status of the shop order whose number the order keeps, and none for any other number.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;

namespace eshopviews {

// A customer order keeping `dokumentKod` as its shop order number (NULL when null).
QString shopOrder(DictionarySession &s, const QString &dokumentKod)
{
    return stockdb::header(s, "ZO", QStringLiteral(", DOKUMENT_KOD"),
                           dokumentKod.isNull() ? QStringLiteral(", NULL") : QStringLiteral(", '%1'").arg(dokumentKod));
}

QString shopStatus(DictionarySession &s, const QString &id)
{
    return s.value(
        QStringLiteral("SELECT ZEM_STATUS || '|' || ZEM_STATUS_TXT FROM V_DEW_ZO_ETARVO WHERE ID = %1").arg(id));
}

}   // namespace eshopviews

using namespace eshopviews;

TEST(EshopOrders, EveryCustomerOrderWithTheStatusOfItsShopOrder)
{
    DictionarySession s;
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (1234, 3, "
                                     "'Wysłane – zażółć')")));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (77, 1, 'Nowe')")));
    // The buffer holds one row per shop order.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (77, 2, 'x')")));

    struct Case
    {
        QString dokumentKod;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("1234"), QStringLiteral("3|Wysłane – zażółć")},
        {QStringLiteral(" 77 "), QStringLiteral("1|Nowe")},
        {QStringLiteral("0077"), QStringLiteral("1|Nowe")},
        {QStringLiteral("12345"), QStringLiteral("0|")},         // no status fetched
        {QStringLiteral("ZAM/77"), QStringLiteral("0|")},        // not a number
        {QStringLiteral("77.0"), QStringLiteral("0|")},          // not a whole number
        {QStringLiteral("99999999999"), QStringLiteral("0|")},   // beyond a shop number
        {QString(), QStringLiteral("0|")},                       // no foreign number
    };
    for (const Case &c : cases) {
        const QString id = shopOrder(s, c.dokumentKod);
        EXPECT_EQ(shopStatus(s, id), c.expected) << c.dokumentKod.toStdString();
    }
    // Only customer orders, each once; a supplier order is not one.
    const QString zd = stockdb::header(s, "ZD");
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO_ETARVO WHERE ID = %1").arg(zd)),
              QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO_ETARVO")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM V_DEW_ZO_ETARVO")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_ZO_ETARVO")));
}
