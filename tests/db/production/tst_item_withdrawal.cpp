// SPDX-License-Identifier: GPL-3.0-or-later
// Withdrawal of production items: a serial number's quantity still to plan taken out of planning with
// its components, their lines and reservations, the stock's reserved sums back as before; refusals
// change nothing.
#include "DictionarySession.h"
#include "TestDatabase.h"
#include "stock/LedgerSupport.h"

#include <gtest/gtest.h>

namespace {

using stockdb::Ledger;

// A serial number of product P with two unattached items (3 and 2) whose components of R (stock 10)
// sit on RPR lines reserving 2 each.
struct Planned
{
    DictionarySession &s;
    Ledger l{s};
    QString r = l.kept();
    QString p = l.kept();
    QString rpr = l.doc("RPR");
    QString nsr, snapshot;
    QStringList items;

    explicit Planned(DictionarySession &session) : s(session)
    {
        l.posted("PZ", r, "10");
        snapshot = l.snapshot(r);
        nsr = stockdb::add(
            s, "G_NSR_ID",
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-W-%1', ") + p
                + u')');
        for (const char *quantity : {"3", "2"}) {
            items << stockdb::add(s, "G_ZPRPZ_ID",
                                  QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                                 "ZPRPZ_ILOSC) VALUES (%1, %2, 'W-%1', %3)")
                                      .arg(QStringLiteral("%1"), nsr, QLatin1String(quantity)));
            const QString line = stockdb::item(s, rpr, r, QStringLiteral("2"));
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE "
                                             "FOR G_RZW_ID, %1, 2)")
                                  .arg(line)));
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                             "ILOSC_ZUZYTA) VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, 2, 2)")
                                  .arg(items.last(), line)));
        }
    }

    int withdraw(const QString &key, const char *quantity)
    {
        return s.execute(QStringLiteral("P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA"),
                         {{"PI_NSR_ID", key}, {"PI_ILOSC", QLatin1String(quantity)}});
    }
    // "items components lines status" of the serial number, then the ledger's rows of R.
    QString state()
    {
        return s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1) "
                                      "|| ' ' || (SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW Z JOIN "
                                      "ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ WHERE I.FK_NSR = %1) || "
                                      "' ' || (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %2) || ' ' || "
                                      "STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = %1")
                           .arg(nsr, rpr))
            + u'#' + l.snapshot(r);
    }
};

}   // namespace

TEST(ItemWithdrawal, TheQuantityToPlanLeavesPlanningWithEverythingItHeld)
{
    DictionarySession s;
    Planned w(s);
    const QString reserved = w.l.snapshot(w.r);
    ASSERT_NE(reserved, w.snapshot);
    EXPECT_EQ(w.withdraw(w.nsr, "5"), 1);
    EXPECT_EQ(w.state(), QStringLiteral("0 0 0 -1#") + w.snapshot);
    EXPECT_EQ(w.l.tests(w.r), QString());
}

TEST(ItemWithdrawal, RefusedWithdrawalsFromPlanningChangeNothing)
{
    struct Case
    {
        const char *label;
        bool onOrder;
        bool unknown;
        const char *quantity;
        int result;
    };
    const Case cases[] = {
        {"the quantity changed since it was read", false, false, "4", -1640},
        {"an item of it on an order", true, false, "5", -1601},
        {"an unknown serial number", false, true, "5", -1078},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        Planned w(s);
        if (c.onOrder) {
            const QString zpr = stockdb::add(
                s, "G_ZPR_ID",
                QStringLiteral(
                    "INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, 1, "
                    "'ZP-W-%1' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
            ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2")
                                  .arg(zpr, w.items[1])));
        }
        const QString before = w.state();
        EXPECT_EQ(w.withdraw(c.unknown ? QStringLiteral("-5") : w.nsr, c.quantity), c.result);
        EXPECT_EQ(w.state(), before);
    }
}
