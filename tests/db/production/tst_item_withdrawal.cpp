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
    // Members initialise in declaration order: s must come first because l is built from it, and
    // r, p and rpr are then created through l.
    DictionarySession &s;
    Ledger l{s};
    QString r = l.kept();
    QString p = l.kept();
    QString rpr = l.doc("RPR");
    QString nsr, snapshot;
    QStringList items;

    // Reserves 2 of R for each of the two items, so 4 of the 10 received are held when the
    // constructor ends. EXPECT is used because a fatal ASSERT returns from its function and does
    // not compile in a constructor; a failed insert is reported and the set-up goes on.
    explicit Planned(DictionarySession &session) : s(session)
    {
        l.posted("PZ", r, "10");
        // Taken after the receipt but before any reservation, so this is the ledger that a
        // complete withdrawal has to bring back.
        snapshot = l.snapshot(r);
        nsr = stockdb::add(
            s, "G_NSR_ID",
            QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-W-%1', ") + p
                + u')');
        for (const char *quantity : {"3", "2"}) {
            // The three-argument arg() replaces its markers in one pass, so the "%1" put back for
            // the key survives for stockdb::add. Chained single calls would overwrite it with the
            // serial number.
            items << stockdb::add(s, "G_ZPRPZ_ID",
                                  QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                                 "ZPRPZ_ILOSC) VALUES (%1, %2, 'W-%1', %3)")
                                      .arg(QStringLiteral("%1"), nsr, QLatin1String(quantity)));
            const QString line = stockdb::item(s, rpr, r, QStringLiteral("2"));
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE "
                                             "FOR G_RZW_ID, %1, 2)")
                                  .arg(line)));
            // Ties the component to both its item and its RPR line, which gives a path from the
            // serial number through the item to the line and its reservation.
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                             "ILOSC_ZUZYTA) VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, 2, 2)")
                                  .arg(items.last(), line)));
        }
    }

    // Returns the procedure's result code: 1 for a withdrawal done, a negative number for a
    // refusal. The quantity is what the caller believes is still to plan, here 3 + 2 = 5.
    int withdraw(const QString &key, const char *quantity)
    {
        return s.execute(QStringLiteral("P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA"),
                         {{"PI_NSR_ID", key}, {"PI_ILOSC", QLatin1String(quantity)}});
    }
    // "items components lines status" of the serial number, then the ledger's rows of R.
    QString state()
    {
        // Right after construction the counts read "2 2 2". Lines are counted over the whole RPR
        // document, which belongs to this fixture alone, so a line left behind by a withdrawal
        // would show.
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
    // Proves that the reservations changed the ledger; otherwise the comparison with the first
    // snapshot below would pass without anything having been released.
    ASSERT_NE(reserved, w.snapshot);
    EXPECT_EQ(w.withdraw(w.nsr, "5"), 1);
    // No items, components or lines remain, the serial number's status is -1, and the ledger of R
    // equals the one from before the reservations.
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
    // The first case passes 4 against items of 3 + 2 = 5. The other two pass the matching 5, so
    // the quantity is not the reason for their refusal and each has its own code.
    const Case cases[] = {
        {"the quantity changed since it was read", false, false, "4", -1612},
        {"an item of it on an order", true, false, "5", -1601},
        {"an unknown serial number", false, true, "5", -1078},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        Planned w(s);
        if (c.onOrder) {
            // INSERT ... SELECT looks up the document's key by its code, so the order row depends
            // on a document with the code ZPR being present.
            const QString zpr = stockdb::add(
                s, "G_ZPR_ID",
                QStringLiteral(
                    "INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, 1, "
                    "'ZP-W-%1' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
            ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID = %2")
                                  .arg(zpr, w.items[1])));
        }
        // Read after the item was put on its order, so that the comparison covers the procedure's
        // call and not the case's own set-up.
        const QString before = w.state();
        EXPECT_EQ(w.withdraw(c.unknown ? QStringLiteral("-5") : w.nsr, c.quantity), c.result);
        EXPECT_EQ(w.state(), before);
    }
}

namespace {

// The second item of the serial number on an order at `status`, with a stage and a registration of
// worker 1 on it (closed unless `open`); "" when the fixture could not be written.
struct Withdrawal
{
    Planned w;
    QString zpr, stage, registration;

    // The rows are written in the order of their references: the order, the item attached to it,
    // the stage of that item, then the registration that names all three.
    Withdrawal(DictionarySession &s, int status, bool open) : w(s)
    {
        zpr =
            stockdb::add(s, "G_ZPR_ID",
                         QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, "
                                        "1, ID, 1, 'ZP-WP-%1' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1, STATUS = %2 WHERE ID = %3")
                      .arg(zpr, QString::number(status), w.items[1])));
        stage = stockdb::add(s, "G_EPR_ID",
                             QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD) VALUES (%1, ")
                                 + w.items[1] + QStringLiteral(", 1, 'E-W')"));
        // The end time is passed as a complete SQL term, either NULL for an open registration or a
        // quoted timestamp, so the quotes belong to the argument and not to the statement.
        registration = stockdb::add(
            s, "G_ECZ_ID",
            QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, DATA_START, "
                           "DATA_STOP) VALUES (%1, 1, %2, %3, %4, '2026-03-02 08:00', %5)")
                .arg(QStringLiteral("%1"), stage, w.items[1], zpr,
                     open ? QStringLiteral("NULL") : QStringLiteral("'2026-03-02 10:00'")));
    }

    int withdraw() { return w.s.execute(QStringLiteral("P_ZPRPZ_WYCOFAJ"), {{"PI_ZPRPZ_ID", w.items[1]}}); }
    // "unattached items: quantity, components | stages | registration" of the serial number.
    QString state()
    {
        // COALESCE keeps an empty stage, item or end time from turning the whole concatenation
        // into NULL. The cast fixes quantities at four decimals. While the second item is on its
        // order, the first part lists the first item alone, as its key followed by ":3.0000:1".
        return w.s.value(
            QStringLiteral("SELECT (SELECT LIST(ID || ':' || CAST(ZPRPZ_ILOSC AS NUMERIC(18,4)) || ':' || "
                           "(SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = I.ID), ' ') FROM "
                           "ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE FK_NSR = %1 AND FK_ZPR IS NULL) || '|' || "
                           "(SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE ID = %2) || '|' || (SELECT "
                           "FK_ECZ_PRC || ' ' || FK_ECZ_ZPR || ' ' || COALESCE(FK_ECZ_EPR, 0) || ' ' || "
                           "COALESCE(FK_ECZ_ZPRPZ, 0) || ' ' || DATA_START || ' ' || COALESCE(DATA_STOP, '-') "
                           "FROM ETAPY_CZASY WHERE ID = %3) FROM RDB$DATABASE")
                .arg(w.nsr, stage, registration));
    }
};

}   // namespace

// Items at 1, at 2 with a closed registration and at 3: the quantity, components, lines and
// reservations back on the unattached item; the registration kept with its worker, order and times.
TEST(ItemWithdrawal, AnItemInProductionGoesBackToItsUnattachedItem)
{
    for (const int status : {1, 2, 3}) {
        SCOPED_TRACE(status);
        DictionarySession s;
        Withdrawal x(s, status, false);
        // Taken with the reservations in place: this withdrawal returns the item to planning, so
        // the 2 + 2 reserved must stay as they are.
        const QString reserved = x.w.l.snapshot(x.w.r);
        EXPECT_EQ(x.withdraw(), 1);
        // The quantities merge to 3 + 2 = 5 with both components, and the stage is gone. The
        // registration keeps worker 1, its order and both times, while its links to stage and item
        // read 0, meaning NULL.
        EXPECT_EQ(x.state(),
                  x.w.items[0] + QStringLiteral(":5.0000:2|0|1 ") + x.zpr
                      + QStringLiteral(" 0 0 2026-03-02 08:00:00.0000 2026-03-02 10:00:00.0000"));
        // The state lists unattached items, so a second item still on its order would not appear
        // there; its removal needs its own query.
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + x.w.items[1]),
            QStringLiteral("0"));
        EXPECT_EQ(x.w.l.snapshot(x.w.r), reserved);
    }
}

TEST(ItemWithdrawal, AnItemStillWorkedOnOrUnderControlStays)
{
    struct Case
    {
        const char *label;
        int status;
        bool open;
        int control;   // 0 none, 1 of the item, 2 of its stage
        int result;
    };
    // Statuses 2 and 3 are accepted by the test above when the registration is closed and there is
    // no control, so the first three refusals come from the one thing each case adds.
    const Case cases[] = {
        {"an open registration", 2, true, 0, -390},
        {"a control of the item", 3, false, 1, -2021},
        {"a control of its stage", 3, false, 2, -2021},
        {"a finished item", 4, false, 0, -241},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        Withdrawal x(s, c.status, c.open);
        if (c.control) {
            // The first marker is the column that receives the link and the second its key, so one
            // statement serves both kinds of control. MIN(ID) without grouping yields exactly one
            // row, however many documents there are.
            ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, KOD, KJK_STATUS, FK_UZT, FK_DKM, %1) "
                                             "SELECT NEXT VALUE FOR G_KJK_ID, 'KJ-W', 1, 1, MIN(ID), %2 FROM DOKUMENTY")
                                  .arg(c.control == 1 ? QStringLiteral("FK_ZPRPZ") : QStringLiteral("FK_EPR"),
                                       c.control == 1 ? x.w.items[1] : x.stage)));
        }
        // Both states are joined because they cover different rows: x.state() the unattached item,
        // stage and registration, x.w.state() the counts, the serial number's status and the
        // ledger.
        const QString before = x.state() + x.w.state();
        EXPECT_EQ(x.withdraw(), c.result);
        EXPECT_EQ(x.state() + x.w.state(), before);
    }
    // The unattached item itself is not withdrawn from production.
    DictionarySession s;
    // A plain Planned leaves both items without an order; the call is refused with the same code
    // as a finished item.
    Planned w(s);
    EXPECT_EQ(s.execute(QStringLiteral("P_ZPRPZ_WYCOFAJ"), {{"PI_ZPRPZ_ID", w.items[0]}}), -241);
}
