// SPDX-License-Identifier: GPL-3.0-or-later
// The stock row's open quantities follow their documents in the same transaction: what reserving
// drafts still miss in reservations, what approved supplier orders still await, what entrusted
// batches still hold; recomputed when a document's status or warehouse changes, its edit ends,
// its reservations are released or it is deleted. A product whose stock is not kept gets none.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

// "to reserve/ordered/entrusted" of the product's stock row in the warehouse, "none" without one.
QString open(DictionarySession &s, const QString &prd, const QString &mgz = QStringLiteral("1"))
{
    // Selecting from the one-row RDB$DATABASE gives a result even when the product has no stock
    // row. Since || with a NULL operand yields NULL, a NULL in one of the three columns would read
    // as "none" too.
    return s.value(QStringLiteral("SELECT COALESCE((SELECT ILOSC_DO_REZERWACJI || '/' || ILOSC_ZAM_DOSTAWCY || '/' || "
                                  "ILOSC_POWIERZONA FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %2), 'none') FROM "
                                  "RDB$DATABASE")
                       .arg(prd, mgz));
}

// The assignment goes into the SET clause as raw SQL, so one call can change several columns. Only
// the line is written: a test that wants the save path has to call saved() afterwards.
bool set(DictionarySession &s, const QString &line, const char *assignment)
{
    return s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET %1 WHERE ID = %2").arg(QLatin1String(assignment), line));
}

// The document's edit ended as its window saves it.
QString saved(DictionarySession &s, const QString &dew)
{
    return sysdict::run(s, "P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", dew}, {"PI_ZATWIERDZENIE", "1"}});
}

// Writes the reservation row directly instead of going through P_DPZ_REZERWUJ, so a test can set
// any quantity.
QString reserve(DictionarySession &s, const QString &line, const char *ilosc)
{
    // The first placeholder is replaced by itself, so "%1" survives this call and add() receives a
    // statement whose key is still open.
    return add(s, "G_RZW_ID",
               QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (%1, %2, %3)")
                   .arg(QStringLiteral("%1"), line, QLatin1String(ilosc)));
}

// A kept product with 10 received in warehouse 1.
struct Received
{
    // The order of the members matters: l is built on s, and prd calls l, so each must be declared
    // after the one it uses. The constructor body posts the receipt once all three exist.
    DictionarySession s;
    Ledger l{s};
    QString prd = l.kept();
    Received() { l.posted("PZ", prd, "10"); }
};

}   // namespace

// One draft is taken through save, reservation, a changed quantity, approval, return to draft and
// deletion. The 10 in stock do not reduce the demand: the first figure is the full 5 of the line.
TEST(StockOpenQuantities, ReservingDraftsMissWhatTheirReservationsDoNotHold)
{
    Received r;
    DictionarySession &s = r.s;
    Ledger &l = r.l;
    const QString &prd = r.prd;
    const QString wz = l.doc("WZ");
    const QString line = item(s, wz, prd, QStringLiteral("5"));
    EXPECT_EQ(saved(s, wz), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("5.0000/0.0000/0.0000"));
    reserve(s, line, "2");
    EXPECT_EQ(saved(s, wz), QStringLiteral("1"));
    // 5 on the line less 2 reserved leaves 3.
    EXPECT_EQ(open(s, prd), QStringLiteral("3.0000/0.0000/0.0000"));
    // Both quantity columns are changed together so the line stays consistent. With 4 on the line
    // and 2 still reserved, 2 are missing.
    EXPECT_TRUE(set(s, line, "ILOSC = 4, ILOSC_JM = 4"));
    EXPECT_EQ(saved(s, wz), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/0.0000"));
    EXPECT_EQ(l.approved(wz), 1);
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/0.0000"));
    EXPECT_EQ(l.drafted(wz), 1);
    // Back in draft the line misses all of its 4, not 2: the earlier reservation of 2 no longer
    // counts after the approval and return.
    EXPECT_EQ(open(s, prd), QStringLiteral("4.0000/0.0000/0.0000"));

    // A reserving draft deleted takes its demand along; another one's stays.
    const QString other = l.doc("WZ");
    item(s, other, prd, QStringLiteral("3"));
    EXPECT_EQ(saved(s, other), QStringLiteral("1"));
    // The figure adds up over drafts: 4 from the first and 3 from this one. Deleting the first
    // must therefore leave exactly 3.
    EXPECT_EQ(open(s, prd), QStringLiteral("7.0000/0.0000/0.0000"));
    EXPECT_EQ(sysdict::run(s, "P_DEW_USUN", {{"PI_DEW_ID", wz}}), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("3.0000/0.0000/0.0000"));

    // This product is not created with kept(), and even a saved reserving draft must not make a
    // stock row for it, hence "none" rather than zeros.
    const QString plain = sysdict::product(s, QStringLiteral("NIESTANOWY-O"));
    const QString unkept = l.doc("WZ");
    item(s, unkept, plain, QStringLiteral("5"));
    EXPECT_EQ(saved(s, unkept), QStringLiteral("1"));
    EXPECT_EQ(open(s, plain), QStringLiteral("none"));
}

// Every writer moves the figures in its own statement, with no save, status change or release
// after it: a line put into a draft, a reservation made and released through the reservation
// procedures outside an edit, a supplier order line's realised quantity.
TEST(StockOpenQuantities, EveryWriterMovesThemAtOnce)
{
    Received r;
    const QString wz = r.l.doc("WZ");
    // Runs while the document is still empty, so the 5 checked below can only come from inserting
    // the line.
    EXPECT_EQ(sysdict::run(r.s, "P_DEW_0TO1", {{"PI_DEW_ID", wz}}), QStringLiteral("1"));
    const QString line = item(r.s, wz, r.prd, QStringLiteral("5"));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("5.0000/0.0000/0.0000"));
    // ASSERT stops the test here, because the release below needs this reservation of 2 to exist.
    // The demand drops from 5 to 3.
    ASSERT_EQ(sysdict::run(r.s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", line}, {"PI_ILOSC", "2"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("3.0000/0.0000/0.0000"));
    // With quantity 0 and mode -1 the procedure gives back what the line had reserved, so the
    // demand returns from 3 to 5.
    ASSERT_EQ(
        sysdict::run(r.s, "P_RZW_REZERWACJE", {{"PI_ILOSC", "0"}, {"PI_DPZ_ID_REZERWUJACY", line}, {"PI_TRYB", "-1"}}),
        QStringLiteral("1"));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("5.0000/0.0000/0.0000"));
    EXPECT_TRUE(set(r.s, line, "ILOSC = 4, ILOSC_JM = 4"));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("4.0000/0.0000/0.0000"));

    const QString zd = r.l.doc("ZD");
    const QString order = item(r.s, zd, r.prd, QStringLiteral("10"));
    ASSERT_EQ(r.l.approved(zd), 1);
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("4.0000/10.0000/0.0000"));
    // The order is already approved and gets no further status change: the update alone must bring
    // 10 awaited down to 10 - 4 = 6.
    EXPECT_TRUE(set(r.s, order, "RD_ILOSC_ZREALIZOWANA = 4"));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("4.0000/6.0000/0.0000"));
    // Deleting the draft's line clears its demand of 4 and must leave the 6 awaited from the
    // supplier as they were.
    EXPECT_TRUE(r.s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(line)));
    EXPECT_EQ(open(r.s, r.prd), QStringLiteral("0.0000/6.0000/0.0000"));
}

TEST(StockOpenQuantities, ReleasedReservationsAreMissedAgain)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    l.posted("PZ", prd, "10");
    // The last two arguments add a column and its value to the document's insert. The reservation
    // term is yesterday, so the reservation has run out by the time the release procedure is
    // called.
    const QString wz = l.doc("WZ", "2025-03-01", QStringLiteral("1"), QStringLiteral(", TERMIN_REZERWACJI"),
                             QStringLiteral(", DATEADD(-1 DAY TO CURRENT_DATE)"));
    const QString line = item(s, wz, prd, QStringLiteral("5"));
    reserve(s, line, "5");
    EXPECT_EQ(saved(s, wz), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/0.0000"));
    // The procedure is given no document and has to find the expired one by its term. The line had
    // all 5 reserved, so the demand goes from 0 to 5 without another save.
    EXPECT_EQ(sysdict::run(s, "P_DPZ_ZWOLNIJ_REZERWACJE", {}), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("5.0000/0.0000/0.0000"));
}

TEST(StockOpenQuantities, ApprovedSupplierOrdersAwaitWhatIsNotRealised)
{
    DictionarySession s;
    Ledger l(s);
    struct Case
    {
        const char *assignment;   // the order line as it is approved
        const char *approved;     // while approved ("none": no stock row is made for nothing)
        const char *drafted;      // back to draft it awaits nothing
    };
    // What is awaited is the ordered 10 less the realised quantity, never below zero: 4 realised
    // leaves 6, while 12 realised leaves nothing rather than -2. STATUS_REALIZACJI = 1 ends the
    // waiting even with nothing realised.
    const Case cases[] = {
        {"RD_ILOSC_ZREALIZOWANA = 0", "0.0000/10.0000/0.0000", "0.0000/0.0000/0.0000"},
        {"RD_ILOSC_ZREALIZOWANA = 4", "0.0000/6.0000/0.0000", "0.0000/0.0000/0.0000"},
        {"RD_ILOSC_ZREALIZOWANA = 12", "none", "none"},
        {"STATUS_REALIZACJI = 1", "none", "none"},
    };
    for (const Case &c : cases) {
        // The cases share one session, so each needs a product of its own: a stock row left by an
        // earlier case would turn an expected "none" into zeros.
        const QString prd = l.kept();
        const QString zd = l.doc("ZD");
        const QString line = item(s, zd, prd, QStringLiteral("10"));
        EXPECT_TRUE(set(s, line, c.assignment));
        EXPECT_EQ(saved(s, zd), QStringLiteral("1"));
        EXPECT_EQ(open(s, prd), QStringLiteral("none")) << c.assignment;
        EXPECT_EQ(l.approved(zd), 1);
        EXPECT_EQ(open(s, prd), QLatin1String(c.approved)) << c.assignment;
        EXPECT_EQ(l.drafted(zd), 1);
        // A stock row made by the approval stays after the return to draft, with zeros. Where none
        // was made, it is still "none".
        EXPECT_EQ(open(s, prd), QLatin1String(c.drafted)) << c.assignment;
    }
}

TEST(StockOpenQuantities, EntrustedBatchesHoldWhatIsLeftOfThem)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.doc("PZ");
    const QString line = item(s, pz, prd, QStringLiteral("5"));
    // The mark is set before approval, so the batch is entrusted from the moment the receipt is
    // posted.
    EXPECT_TRUE(set(s, line, "MATERIAL_POWIERZONY = 1"));
    EXPECT_EQ(l.approved(pz), 1);
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/5.0000"));
    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("2"));
    EXPECT_EQ(l.approved(wz), 1);
    // The issue's own line carries no mark; the 2 it takes from the entrusted batch leave 5 - 2 =
    // 3.
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/3.0000"));
    EXPECT_EQ(l.drafted(wz), 1);
    // Returning the issue to draft changes two figures at once: the batch holds its 5 again, and
    // the draft now misses 2 in reservations.
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/5.0000"));
    EXPECT_EQ(l.drafted(pz), 1);
    // The issue's demand of 2 remains although no stock is left, as demand follows the draft and
    // not the goods available.
    EXPECT_EQ(open(s, prd), QStringLiteral("2.0000/0.0000/0.0000"));
    EXPECT_EQ(l.broken(prd), QString());
}

TEST(StockOpenQuantities, ADraftMovedToAnotherWarehouseTakesItsDemandAlong)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString other = warehouse(s, QStringLiteral("OTW-B"));
    const QString wz = l.doc("WZ");
    item(s, wz, prd, QStringLiteral("5"));
    EXPECT_EQ(saved(s, wz), QStringLiteral("1"));
    EXPECT_EQ(open(s, prd), QStringLiteral("5.0000/0.0000/0.0000"));
    // Only the document's header is updated: no line is touched and no save follows. The figures
    // must move anyway, leaving zeros in the old warehouse's row and 5 in the other's.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = %1 WHERE ID = %2").arg(other, wz)));
    EXPECT_EQ(open(s, prd), QStringLiteral("0.0000/0.0000/0.0000"));
    EXPECT_EQ(open(s, prd, other), QStringLiteral("5.0000/0.0000/0.0000"));

    // The consistency tests agree with what the ledger keeps.
    EXPECT_EQ(l.tests(prd), QString());
}

TEST(StockOpenQuantities, ProductionItemsOrderWhatTheyStillHaveToMake)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString other = warehouse(s, QStringLiteral("OTW-P"));
    const QString rcp = add(s, "G_RCP_ID",
                            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) SELECT %1, %2, 'R-OTW', "
                                           "MIN(ID) FROM TECHNOLOGIA_PRODUKCJI")
                                .arg(QStringLiteral("%1"), prd));
    // INSERT from SELECT looks up the document kind by its code, so the test does not depend on a
    // fixed key for it.
    const QString zpr = add(s, "G_ZPR_ID",
                            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT "
                                           "%1, 1, ID, 1, 'ZP/OTW' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    const auto ordered = [&](const QString &mgz = QStringLiteral("1")) {
        return s.value(QStringLiteral("SELECT COALESCE((SELECT ILOSC_ZLEC_DO_PRODUKCJI FROM STANY WHERE FK_PRD = %1 "
                                      "AND FK_MGZ = %2), 'none') FROM RDB$DATABASE")
                           .arg(prd, mgz));
    };
    // This local name hides the item() helper for the rest of the test.
    const QString item = add(s, "G_ZPRPZ_ID",
                             QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, "
                                            "ZPRPZ_ILOSC, FK_ZPRPZ_RCP) VALUES (%1, %2, 'P/OTW', 10, %3)")
                                 .arg(QStringLiteral("%1"), zpr, rcp));
    EXPECT_EQ(ordered(), QStringLiteral("10.0000"));
    // The second item is never changed below, so its 5 is part of each later total in this
    // warehouse.
    add(s, "G_ZPRPZ_ID",
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, FK_ZPRPZ_RCP) "
                       "VALUES (%1, %2, 'P/OTW2', 5, %3)")
            .arg(QStringLiteral("%1"), zpr, rcp));
    EXPECT_EQ(ordered(), QStringLiteral("15.0000"));

    // Each step of the first item as its forms write it, with the total of both items after it.
    const struct
    {
        const char *assignment;
        const char *expected;
    } steps[] = {
        {"ZPRPZ_ILOSC_WYPRODUKOWANA = 4", "11.0000"},
        {"STATUS = 2", "11.0000"},
        {"ZPRPZ_ILOSC_WYPRODUKOWANA = 12", "5.0000"},
        {"ZPRPZ_ILOSC_WYPRODUKOWANA = 0, STATUS = 3", "5.0000"},
        {"STATUS = 1, ANULOWANO = 1", "5.0000"},
        {"ANULOWANO = 0", "15.0000"},
        {"FK_ZPRPZ_RCP = NULL", "5.0000"},
    };
    // The steps build on one another and cannot be reordered. After 4 made, the total is 10 - 4 +
    // 5 = 11; after 12 made, the first item counts as 0, not -2. Clearing ANULOWANO gives 15 only
    // because earlier steps had set the made quantity back to 0 and STATUS to 1.
    for (const auto &step : steps) {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET %1 WHERE ID = %2")
                              .arg(QLatin1String(step.assignment), item)));
        EXPECT_EQ(ordered(), QLatin1String(step.expected)) << step.assignment;
    }
    // The last step took the recipe off this item, so it already counted for nothing and deleting
    // it must leave the total at 5.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(item)));
    EXPECT_EQ(ordered(), QStringLiteral("5.0000"));

    // The order moved to another warehouse takes the figure along.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_MGZ = %1 WHERE ID = %2").arg(other, zpr)));
    EXPECT_EQ(ordered(), QStringLiteral("0.0000"));
    EXPECT_EQ(ordered(other), QStringLiteral("5.0000"));
}
