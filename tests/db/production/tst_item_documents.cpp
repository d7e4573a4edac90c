// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse documents of a finished production item: what the item consumed is issued from the
// warehouses of its components and what it produced is received, posted by the stock ledger in the
// same call, so that the stock agrees with production after every step; refusals leave nothing of
// the run.
#include "DictionarySession.h"
#include "TestDatabase.h"
#include "stock/LedgerSupport.h"

#include <gtest/gtest.h>

namespace {

using stockdb::Ledger;

// R1 in W1 (receipts of 12 at 10.00 and 8 at 11.00), R2 in W2 (5 at 4.00), product P; an item of 4 P
// at 3 whose components are R1 (consumption 6, a reservation of 6 from the later batch of 8 on its line)
// and R2 (consumption 2), on the item's RPR documents of the two warehouses; draft issues of both
// warehouses and a draft receipt of P's warehouse.
struct ItemRun
{
    DictionarySession &s;
    Ledger l{s};
    // The session the checks read through: the run's own, or a second connection's.
    DictionarySession *reader = &s;
    QString w1 = QStringLiteral("1");
    QString w2;
    QString r1 = l.kept();
    QString r2 = l.kept();
    QString p = l.kept();
    QString reserved, item, line1, line2, zsr1, zsr2, rw1, rw2, pw;

    // `w2code` names the second warehouse (a run that commits needs a code of its own).
    explicit ItemRun(DictionarySession &session, const char *kind = "RW",
                     const QString &w2code = QStringLiteral("W2-PROD"))
        : s(session),
          w2(stockdb::warehouse(s, w2code))
    {
        receipt(r1, "12", "10", w1);
        reserved = batchOf(receipt(r1, "8", "11", w1));
        receipt(r2, "5", "4", w2);
        const QString rcp =
            stockdb::add(s, "G_RCP_ID",
                         QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, 1, ")
                             + p + QStringLiteral(", 1)"));
        const QString zpr = stockdb::add(
            s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
                + QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'ZP-DOK-%1')"));
        item = stockdb::add(s, "G_ZPRPZ_ID",
                            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, "
                                           "ZPRPZ_ILOSC, FK_ZPRPZ_RCP) VALUES (%1, ")
                                + zpr + QStringLiteral(", 'PART-P-%1', 4, ") + rcp + u')');
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 3, "
                                         "ZPRPZ_ILOSC_WYPRODUKOWANA = 4 WHERE ID = ")
                          + item));
        line1 = stockdb::item(s, l.doc("RPR", "2025-03-01", w1), r1, QStringLiteral("6"));
        line2 = stockdb::item(s, l.doc("RPR", "2025-03-01", w2), r2, QStringLiteral("2"));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES "
                                         "(NEXT VALUE FOR G_RZW_ID, %1, %2, 6)")
                              .arg(line1, reserved)));
        zsr1 = component(line1, "6");
        zsr2 = component(line2, "2");
        rw1 = l.doc(kind, "2025-03-10", w1);
        rw2 = l.doc(kind, "2025-03-10", w2);
        pw = l.doc("PW", "2025-03-10", w1);
        EXPECT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID IN (%1, %2, %3)").arg(rw1, rw2, pw)));
    }

    QString receipt(const QString &prd, const char *ilosc, const char *cena, const QString &mgz)
    {
        const QString dew = l.doc("PZ", "2025-03-01", mgz);
        const QString line = stockdb::item(s, dew, prd, QLatin1String(ilosc));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(cena), line)));
        EXPECT_EQ(l.approved(dew), 1);
        return line;
    }
    QString batchOf(const QString &line)
    {
        return s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ") + line);
    }
    QString component(const QString &line, const char *ilosc)
    {
        return stockdb::add(s, "G_ZSR_ID",
                            QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                           "ILOSC_ZUZYTA) VALUES (%1, ")
                                + item + u',' + line + u',' + QLatin1String(ilosc) + u',' + QLatin1String(ilosc)
                                + u')');
    }

    // "PO_WYNIK/PO_PRD_ID" of the run.
    QString close(const QString &list, const QString &receipt)
    {
        TvynRecord out;
        s.execute(QStringLiteral("P_ZPRPZ_3TO4"),
                  {{"PI_DEW_ID_LIST", list}, {"PI_DEW2_ID", receipt}, {"PI_ZPRPZ_ID", item}}, &out);
        return out[QStringLiteral("PO_WYNIK")] + u'/' + out[QStringLiteral("PO_PRD_ID")];
    }
    QString issues() const { return QStringLiteral("0,") + rw1 + u',' + rw2; }

    // "status lines" of a document: "2 KS-12:6.0000".
    QString shape(const QString &dew)
    {
        return reader->value(
            QStringLiteral("SELECT E.STATUS || COALESCE((SELECT LIST(' ' || D.FK_PRD || ':' || "
                           "CAST(D.ILOSC AS NUMERIC(18,4)), '') FROM DOKUMENTY_POZYCJE D WHERE D.FK_DEW = "
                           "E.ID), '') FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = ")
            + dew);
    }
    QString itemState()
    {
        return reader->value(QStringLiteral("SELECT STATUS || IIF(DATA_ZAKONCZENIA IS NULL, '', ' done') FROM "
                                            "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                             + item);
    }
    QString links()
    {
        return reader->value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_PRODUKCJA WHERE FK_ZPRPZ = ") + item);
    }
    // Everything the ledger holds of the three products and the documents' lines, to compare states.
    QString everything()
    {
        Ledger q{*reader};
        return q.snapshot(r1) + u'#' + q.snapshot(r2) + u'#' + q.snapshot(p) + u'#' + shape(rw1) + u'#' + shape(rw2)
            + u'#' + shape(pw) + u'#' + itemState() + u'#' + links();
    }
    // "" while the ledger's own tests and the plain sums agree for the three products.
    QString ledgerFaults()
    {
        QString out;
        Ledger q{*reader};
        for (const QString &prd : {r1, r2, p})
            out += q.broken(prd) + q.tests(prd);
        return out;
    }
    // Every quantity of the ledger's stock rows, the batches, batch moves and reservations of a product.
    QString stockRows(const QString &prd)
    {
        return reader->value(
            QStringLiteral(
                "SELECT COALESCE((SELECT LIST(K, ' ') FROM (SELECT FK_MGZ || '=' || ILOSC || '/' || ILOSC_REZ || '/' "
                "|| ILOSC_REZ_PARTIE || '/' || ILOSC_DO_REZERWACJI || '/' || ILOSC_ZAM_DOSTAWCY || '/' || "
                "ILOSC_POWIERZONA || '/' || BLOKADA_REZERWACJI AS K FROM STANY WHERE FK_PRD = %1 ORDER BY FK_MGZ)), "
                "'') || '|' || COALESCE((SELECT LIST(K, ' ') FROM (SELECT ID || '=' || PRT_ILOSC || '/' || "
                "PRT_ILOSC_MAX || '/' || COALESCE(FK_PRT_DPZ, 0) || '/' || COALESCE(NUMER_PARTII, '') AS K FROM "
                "PARTIE WHERE RD_FK_PRT_PRD = %1 ORDER BY ID)), '') || '|' || COALESCE((SELECT LIST(K, ' ') FROM "
                "(SELECT R.ID || '=' || R.FK_PRT || '/' || R.FK_DPZ || '/' || R.ILOSC || '/' || R.AUTOMAT AS K "
                "FROM PARTIE_DPZ R JOIN PARTIE B ON B.ID = R.FK_PRT WHERE B.RD_FK_PRT_PRD = %1 ORDER BY R.ID)), '') "
                "|| '|' || COALESCE((SELECT LIST(K, ' ') FROM (SELECT COALESCE(Z.FK_RZW_DPZ, 0) || '/' || "
                "COALESCE(Z.FK_RZW_RBF, 0) || '/' || COALESCE(Z.FK_RZW_PRT, 0) || '=' || Z.RZW_ILOSC AS K FROM "
                "REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_RZW_DPZ WHERE D.FK_PRD = %1 ORDER BY 1)), '') "
                "FROM RDB$DATABASE")
                .arg(prd));
    }
    QString ledgerRows() { return stockRows(r1) + u'#' + stockRows(r2) + u'#' + stockRows(p); }
    // "PO_WYNIK/PO_PRD_ID" of the withdrawal of the finished item.
    QString withdraw()
    {
        TvynRecord out;
        s.execute(QStringLiteral("P_ZPRPZ_USUN"), {{"PI_ZPRPZ_ID", item}}, &out);
        return out[QStringLiteral("PO_WYNIK")] + u'/' + out[QStringLiteral("PO_PRD_ID")];
    }
    QString reservedOnItemLines()
    {
        return reader->value(
            QStringLiteral("SELECT COALESCE(SUM(RZW_ILOSC), 0) FROM REZERWACJE WHERE FK_RZW_DPZ IN "
                           "(SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = %1) OR FK_RZW_DPZ IN "
                           "(SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%2, %3, %4))")
                .arg(item, rw1, rw2, pw));
    }
};

}   // namespace

TEST(ItemDocuments, IssuesWhatTheItemConsumedAndReceivesWhatItMadeAtThatValue)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_EQ(run.ledgerFaults(), QString());

    EXPECT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    EXPECT_EQ(run.shape(run.rw1), QStringLiteral("2 ") + run.r1 + QStringLiteral(":6.0000"));
    EXPECT_EQ(run.shape(run.rw2), QStringLiteral("2 ") + run.r2 + QStringLiteral(":2.0000"));
    EXPECT_EQ(run.shape(run.pw), QStringLiteral("2 ") + run.p + QStringLiteral(":4.0000"));
    // R1 came from the batch its line reserved, not the older one the ledger would take first.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R.FK_PRT || '=' || CAST(R.ILOSC AS NUMERIC(18,4))) FROM PARTIE_DPZ R "
                                     "JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ WHERE D.FK_DEW = ")
                      + run.rw1),
              run.reserved + QStringLiteral("=6.0000"));
    EXPECT_EQ(run.l.stock(run.r1, run.w1) + u' ' + run.l.stock(run.r2, run.w2) + u' ' + run.l.stock(run.p, run.w1),
              QStringLiteral("14.0000 3.0000 4.0000"));
    // 6 x 11.00 + 2 x 4.00 = 74.00 for 4 units: 18.50 each.
    EXPECT_EQ(s.value(QStringLiteral("SELECT '' || CAST(SUM(F_DPZ_KOSZT(ID)) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW IN (%1, %2)")
                          .arg(run.rw1, run.rw2)),
              QStringLiteral("74.00"));
    // The issues' own lines and headers carry that cost too, each line at what its batches cost.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT CAST(CENA_ZAKUPU AS NUMERIC(18,4)) AS K FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2) ORDER BY FK_DEW)")
                          .arg(run.rw1, run.rw2)),
              QStringLiteral("11.0000 4.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT '' || CAST(SUM(RD_WARTOSC_CENY_ZAKUPU) AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)")
                          .arg(run.rw1, run.rw2)),
              QStringLiteral("74.00"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT '' || CAST(SUM(ILOSC * CENA_ZAKUPU) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                               "WHERE FK_DEW = ")
                + run.pw),
        QStringLiteral("74.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(NUMER_PARTII) FROM PARTIE WHERE FK_PRT_DPZ IN (SELECT ID FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1)")
                          .arg(run.pw)),
              QString());
    EXPECT_EQ(run.itemState(), QStringLiteral("4 done"));
    EXPECT_EQ(run.links(), QStringLiteral("3"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM V_DEW_ZPRPZ_PRODUKCJA WHERE FK_D2Z_ZPRPZ = "
                                     "%1 ORDER BY ID)")
                          .arg(run.item)),
              QStringList({run.rw1, run.rw2, run.pw}).join(u','));
    EXPECT_EQ(run.reservedOnItemLines(), QStringLiteral("0"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}

// The issue and receipt headers as the document form makes them in the run (being entered, STATUS 0):
// their entry ends in the run and they are posted as drafts are.
TEST(ItemDocuments, HeadersJustMadeByTheirFormsEndTheirEntryAndArePosted)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 0 WHERE ID IN (%1, %2, %3)")
                          .arg(run.rw1, run.rw2, run.pw)));
    EXPECT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    EXPECT_EQ(run.shape(run.rw1), QStringLiteral("2 ") + run.r1 + QStringLiteral(":6.0000"));
    EXPECT_EQ(run.shape(run.rw2), QStringLiteral("2 ") + run.r2 + QStringLiteral(":2.0000"));
    EXPECT_EQ(run.shape(run.pw), QStringLiteral("2 ") + run.p + QStringLiteral(":4.0000"));
    EXPECT_EQ(run.itemState(), QStringLiteral("4 done"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}

TEST(ItemDocuments, AProductKeptInBatchesIsReceivedUnderTheItemsBatchNumber)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET PARTIE_MAGAZYNOWE = 1 WHERE ID = ") + run.p));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC_WYPRODUKOWANA = 3 WHERE ID = ")
              + run.item));
    EXPECT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    // 74.00 for 3 units does not divide: 2 at 24.6667 and one carrying the rest, 74.00 in all.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(SUM(ILOSC) AS NUMERIC(18,4)) || ' ' || CAST(SUM(ROUND(ILOSC * "
                                     "CENA_ZAKUPU, 2)) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                      + run.pw),
              QStringLiteral("3.0000 74.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DISTINCT NUMER_PARTII) FROM PARTIE WHERE FK_PRT_DPZ IN (SELECT ID "
                                     "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1)")
                          .arg(run.pw)),
              QStringLiteral("PART-P-") + run.item);
    EXPECT_EQ(run.ledgerFaults(), QString());
}

TEST(ItemDocuments, IssuesWithoutAReceiptWhenTheGroupIsNotFullProduction)
{
    DictionarySession s;
    ItemRun run(s, "WZ");
    const QString stockOfP = run.l.stock(run.p, run.w1);
    EXPECT_EQ(run.close(run.issues(), QStringLiteral("0")), run.item + u'/' + run.p);
    EXPECT_EQ(run.shape(run.rw1), QStringLiteral("2 ") + run.r1 + QStringLiteral(":6.0000"));
    EXPECT_EQ(run.shape(run.rw2), QStringLiteral("2 ") + run.r2 + QStringLiteral(":2.0000"));
    EXPECT_EQ(run.shape(run.pw), QStringLiteral("1"));
    EXPECT_EQ(run.links(), QStringLiteral("2"));
    EXPECT_EQ(run.l.stock(run.p, run.w1), stockOfP);
    EXPECT_EQ(run.reservedOnItemLines(), QStringLiteral("0"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}

// A warehouse whose components consumed nothing gets no document: its empty draft goes.
TEST(ItemDocuments, AnIssueWithNothingToIssueIsDeleted)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = 0 WHERE ID = ") + run.zsr2));
    EXPECT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    EXPECT_EQ(run.shape(run.rw2), QString());
    EXPECT_EQ(run.links(), QStringLiteral("2"));
    // 6 x 11.00 for 4 units.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT '' || CAST(SUM(ILOSC * CENA_ZAKUPU) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                               "WHERE FK_DEW = ")
                + run.pw),
        QStringLiteral("66.00"));
    EXPECT_EQ(run.reservedOnItemLines(), QStringLiteral("0"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}

// Every refusal answers its code and leaves the stock, batches, reservations, documents, links and
// the item exactly as they were.
TEST(ItemDocuments, RefusalsLeaveNothingOfTheRun)
{
    struct Case
    {
        const char *label;
        const char *setup;   // a statement on the item ("%1"), its R2 component ("%2") or "" for none
        int list;            // 0 both issues, 1 only W1's, 2 a text that is no list, 3 a posted key
        bool receipt;
        const char *result;
    };
    const Case cases[] = {
        {"R2 short in W2 (stock 5)", "UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = 6 WHERE ID = %2", 0, true, "-378"},
        {"the item not at 3", "UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2 WHERE ID = %1", 0, true, "-356"},
        {"nothing produced", "UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC_WYPRODUKOWANA = 0 WHERE ID = %1", 0,
         true, "-357"},
        {"no issue of W2 listed", "", 1, true, "-1620"},
        {"a list text that is no list", "", 2, true, "-1630"},
        {"a listed document already posted", "", 3, true, "-1630"},
        {"the documents' day in a closed issue valuation",
         "INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE FOR G_WRZ_ID, "
         "'2025-03-01', '2025-03-10', 1)",
         0, true, "-379"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        ItemRun run(s);
        if (*c.setup) {
            ASSERT_TRUE(s.run(QString::fromUtf8(c.setup)
                                  .replace(QStringLiteral("%1"), run.item)
                                  .replace(QStringLiteral("%2"), run.zsr2)));
        }
        const QString posted = s.value(QStringLiteral("SELECT MIN(ID) FROM DOKUMENTY_EWIDENCJA WHERE STATUS = 2"));
        const QString lists[] = {run.issues(), run.rw1, QStringLiteral("1) OR (1=1"), run.issues() + u',' + posted};
        const QString before = run.everything();
        EXPECT_EQ(run.close(lists[c.list], c.receipt ? run.pw : QStringLiteral("0")).section(u'/', 0, 0),
                  QLatin1String(c.result));
        EXPECT_EQ(run.everything(), before);
        EXPECT_EQ(run.ledgerFaults(), QString());
    }
}

// A finished item withdrawn while its product is still in stock: its documents unposted and deleted,
// the ledger as before the documents, the quantity plannable again; once some of the product has been
// issued the receipt cannot be unposted and nothing changes.
TEST(ItemDocuments, WithdrawingAFinishedItemTakesItsDocumentsBack)
{
    DictionarySession s;
    ItemRun run(s);
    const QString before = run.ledgerRows();
    ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    ASSERT_NE(run.ledgerRows(), before);
    EXPECT_EQ(run.withdraw(), QStringLiteral("1/") + run.p);
    EXPECT_EQ(run.ledgerRows(), before);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2, %3)")
                          .arg(run.rw1, run.rw2, run.pw)),
              QStringLiteral("0"));
    EXPECT_EQ(run.links(), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || ' ' || COALESCE(FK_ZPR, 0) || ' ' || CAST(ZPRPZ_ILOSC AS "
                                     "NUMERIC(18,4)) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                      + run.item),
              QStringLiteral("1 0 4.0000"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}

// Two components of one material in one warehouse, each reserving a batch of its own: each
// reservation goes back to its own component line.
TEST(ItemDocuments, WithdrawalGivesEachComponentLineItsOwnReservation)
{
    DictionarySession s;
    ItemRun run(s);
    const QString first =
        s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE PRT_ILOSC = 12 AND RD_FK_PRT_PRD = ") + run.r1);
    const QString line3 = stockdb::item(s, run.l.doc("RPR", "2025-03-01", run.w1), run.r1, QStringLiteral("4"));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES "
                                     "(NEXT VALUE FOR G_RZW_ID, %1, %2, 4)")
                          .arg(line3, first)));
    run.component(line3, "4");
    const QString before = run.ledgerRows();
    ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ IN (%1, %2)").arg(run.line1, line3)),
        QStringLiteral("0"));
    EXPECT_EQ(run.withdraw(), QStringLiteral("1/") + run.p);
    EXPECT_EQ(run.ledgerRows(), before);
    EXPECT_EQ(run.ledgerFaults(), QString());
}

TEST(ItemDocuments, AFinishedItemWhoseProductWasIssuedStays)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    run.l.posted("WZ", run.p, "1", "2025-03-11", run.w1);
    const QString before = run.everything();
    EXPECT_EQ(run.withdraw(), QStringLiteral("-707/") + run.p);
    EXPECT_EQ(run.everything(), before);
    EXPECT_EQ(run.ledgerFaults(), QString());
}

// A finished item whose documents' day has since fallen into a closed issue valuation keeps them.
TEST(ItemDocuments, AFinishedItemInAClosedValuationStays)
{
    DictionarySession s;
    ItemRun run(s);
    ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT "
                                     "VALUE FOR G_WRZ_ID, '2025-03-01', '2025-03-31', 1)")));
    const QString before = run.everything();
    EXPECT_EQ(run.withdraw(), QStringLiteral("-1266/") + run.p);
    EXPECT_EQ(run.everything(), before);
    EXPECT_EQ(run.ledgerFaults(), QString());
}

namespace {

// The run's checks read through a second connection once its session committed what it did: what the
// ledger booked is what another workstation sees. Each run names a second warehouse of its own (the
// runs stay in the database).
class SecondConnection
{
public:
    explicit SecondConnection(ItemRun &run) : m_run(run) {}
    // The check's result (a QString or QStringList, never a builder of temporaries).
    template <class Check>
    auto read(Check check)
    {
        m_run.s.tech().CommitTrans();
        m_run.s.tech().StartTrans();
        DictionarySession other{TestDatabase::instance().openAttachment()};
        m_run.reader = &other;
        auto out = check();
        m_run.reader = &m_run.s;
        return out;
    }

private:
    ItemRun &m_run;
};

QString committedWarehouse(DictionarySession &s)
{
    return QStringLiteral("W2C-") + s.value(QStringLiteral("SELECT GEN_ID(G_MGZ_ID, 0) + 1 FROM RDB$DATABASE"));
}

}   // namespace

// Every step of the ledger's agreement with production as a second connection reads it: the documents
// made, the stock moved, the value received, no reservation left, the ledger's tests silent; a refused
// run and a refused withdrawal leave what the other connection saw before.
TEST(ItemDocuments, ASecondConnectionSeesWhatTheLedgerBooked)
{
    DictionarySession s{TestDatabase::instance().openAttachment()};
    {
        SCOPED_TRACE("issues and the receipt, then the withdrawal");
        ItemRun run(s, "RW", committedWarehouse(s));
        SecondConnection other(run);
        const QString before = other.read([&] { return run.ledgerRows(); });
        ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
        const QString own = run.everything();
        EXPECT_EQ(other.read([&] { return run.everything(); }), own);
        EXPECT_EQ(other.read([&] {
            return QStringList{run.shape(run.rw1), run.shape(run.rw2),        run.shape(run.pw), run.itemState(),
                               run.links(),        run.reservedOnItemLines(), run.ledgerFaults()};
        }),
                  (QStringList{QStringLiteral("2 ") + run.r1 + QStringLiteral(":6.0000"),
                               QStringLiteral("2 ") + run.r2 + QStringLiteral(":2.0000"),
                               QStringLiteral("2 ") + run.p + QStringLiteral(":4.0000"), QStringLiteral("4 done"),
                               QStringLiteral("3"), QStringLiteral("0"), QString()}));
        EXPECT_EQ(other.read([&]() -> QString {
            Ledger q{*run.reader};
            return q.stock(run.r1, run.w1) + u' ' + q.stock(run.r2, run.w2) + u' ' + q.stock(run.p, run.w1) + u' '
                + run.reader->value(QStringLiteral("SELECT '' || CAST(SUM(ILOSC * CENA_ZAKUPU) AS NUMERIC(18,2)) "
                                                   "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                                    + run.pw);
        }),
                  QStringLiteral("14.0000 3.0000 4.0000 74.00"));
        ASSERT_EQ(run.withdraw(), QStringLiteral("1/") + run.p);
        EXPECT_EQ(other.read([&] { return run.ledgerRows(); }), before);
        EXPECT_EQ(other.read([&]() -> QString { return run.links() + u' ' + run.ledgerFaults(); }),
                  QStringLiteral("0 "));
    }
    {
        SCOPED_TRACE("issues to the order's contractor without a receipt");
        ItemRun run(s, "WZ", committedWarehouse(s));
        SecondConnection other(run);
        const QString stockOfP = other.read([&] { return Ledger{*run.reader}.stock(run.p, run.w1); });
        ASSERT_EQ(run.close(run.issues(), QStringLiteral("0")), run.item + u'/' + run.p);
        EXPECT_EQ(other.read([&] {
            return QStringList{run.shape(run.rw1),
                               run.shape(run.rw2),
                               run.shape(run.pw),
                               run.links(),
                               Ledger{*run.reader}.stock(run.p, run.w1),
                               run.reservedOnItemLines(),
                               run.ledgerFaults()};
        }),
                  (QStringList{QStringLiteral("2 ") + run.r1 + QStringLiteral(":6.0000"),
                               QStringLiteral("2 ") + run.r2 + QStringLiteral(":2.0000"), QStringLiteral("1"),
                               QStringLiteral("2"), stockOfP, QStringLiteral("0"), QString()}));
    }
    {
        SCOPED_TRACE("R2 short in W2: -378");
        ItemRun run(s, "RW", committedWarehouse(s));
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = 6 WHERE ID = ") + run.zsr2));
        SecondConnection other(run);
        const QString before = other.read([&] { return run.everything(); });
        EXPECT_EQ(run.close(run.issues(), run.pw).section(u'/', 0, 0), QStringLiteral("-378"));
        EXPECT_EQ(other.read([&] { return run.everything(); }), before);
        EXPECT_EQ(other.read([&] { return run.ledgerFaults(); }), QString());
    }
    {
        SCOPED_TRACE("the product issued since: -707");
        ItemRun run(s, "RW", committedWarehouse(s));
        SecondConnection other(run);
        ASSERT_EQ(run.close(run.issues(), run.pw), run.item + u'/' + run.p);
        run.l.posted("WZ", run.p, "1", "2025-03-11", run.w1);
        const QString before = other.read([&] { return run.everything(); });
        EXPECT_EQ(run.withdraw(), QStringLiteral("-707/") + run.p);
        EXPECT_EQ(other.read([&] { return run.everything(); }), before);
        EXPECT_EQ(other.read([&] { return run.ledgerFaults(); }), QString());
    }
    s.tech().CommitTrans();
}
