// SPDX-License-Identifier: GPL-3.0-or-later
// Collector lines and the documents made from them: the required columns, the view of issue-side
// lines, the free receipts, issues and transfers of a warehouse, and the deliveries and issues of
// orders, each row taken once and unmatched rows left for the user.

#include "LedgerSupport.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

using namespace stockdb;

namespace {

// Members are initialised in the order they are declared, so the session must stay first, the
// ledger next and the product's key before the code and barcode read or built from it. The session
// is held by reference and must outlive the fixture.
struct Collector
{
    DictionarySession &s;
    Ledger l{s};
    QString a = l.kept();
    QString code = s.value(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(a));
    // Built from the product's key, so two products cannot share a barcode: key 57 gives 59057.
    QString barcode = QStringLiteral("590%1").arg(a);

    explicit Collector(DictionarySession &session) : s(session)
    {
        // The price of 6 set here is what the receipt cases expect as "@6.00"; change it and those
        // expectations go with it. The barcode has to be stored too, or a row scanned by barcode
        // would match no product.
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE PRODUKTY SET KOD_KRESKOWY = '%1', BAZOWA_CENA_ZAKUPU = 6 WHERE ID = %2")
                      .arg(barcode, a)));
    }

    // A row of that kind in warehouse `mgz`; `columns`/`values` add to it (", PARTIA", ", 'P1'").
    QString row(const char *kind, const char *ilosc, const QString &columns = QString(),
                const QString &values = QString(), const QString &mgz = QStringLiteral("1"))
    {
        // The markers are filled in a single pass, and the second argument is itself the text
        // "%1". That leaves one marker in the finished statement where the ID belongs, for add()
        // to fill with the key it then returns. Chained arg() calls would overwrite it with the
        // next value. The quantity goes in twice, so ILOSC and ILOSC_JM start equal.
        return add(s, "G_DKL_ID",
                   QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, FK_MGZ, FK_UZT, ILOSC, ILOSC_JM, "
                                  "TYP_OPERACJI%1) VALUES (%2, %3, 1, %4, %4, '%5'%6)")
                       .arg(columns, QStringLiteral("%1"), mgz, QLatin1String(ilosc), QLatin1String(kind), values));
    }
    QString byCode(const char *kind, const char *ilosc, const QString &mgz = QStringLiteral("1"))
    {
        return row(kind, ilosc, QStringLiteral(", PRD_KOD"), QStringLiteral(", '%1'").arg(code), mgz);
    }

    QString run(const char *procedure, const char *warehouseInput, const QString &mgz = QStringLiteral("1"))
    {
        // The warehouse input has no common name: the receipt and issue makers call it PI_FK_MGZ,
        // the transfer maker PI_ID_MGZ, so the caller passes it. User 1 is the same one that row()
        // writes into FK_UZT.
        return sysdict::run(s, procedure, {{"PI_UZT_ID", "1"}, {QLatin1String(warehouseInput), mgz}});
    }

    QString untaken()
    {
        // Looks at the whole table, whatever the kind, warehouse or user, so a row left behind by
        // another case would show up here. A partly used row counts as untaken. The inner ORDER BY
        // makes the list comparable as text, and COALESCE turns the null of an empty LIST into an
        // empty string.
        return s.value(QStringLiteral("SELECT COALESCE(LIST(ID, ' '), '') FROM (SELECT ID FROM DOKUMENTY_KOLEKTOR "
                                      "WHERE ILOSC_WYKORZYSTANA < ILOSC ORDER BY ID)"));
    }

    // Documents of that kind made since `after`, each as "status lines": "1 5.0000@6.00".
    QString made(const char *kind, const QString &after)
    {
        return s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(X, ' | '), '') FROM (SELECT E.STATUS || ' ' || (SELECT LIST(CAST(D.ILOSC "
                "AS NUMERIC(18,4)) || '@' || CAST(D.CENA_WALUTA AS NUMERIC(18,2)), ' ') FROM "
                "DOKUMENTY_POZYCJE D WHERE D.FK_DEW = E.ID) || IIF(E.FK_MGZ_DOCELOWY_ > 0, ' >' || "
                "E.FK_MGZ_DOCELOWY_, '') AS X FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = "
                "E.FK_DKM WHERE K.KOD = '%1' AND E.ID > %2 ORDER BY E.ID)")
                .arg(QLatin1String(kind), after));
    }
    // Take this mark before running a maker, as made() lists what has a higher ID. With no
    // documents it is 0, so the first one made is still found.
    QString lastDocument() { return s.value(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA")); }
};

}   // namespace

TEST(Collector, TheTableAndTheViewChecks)
{
    EXPECT_EQ(sysdict::kindsUnder("MI_DKL"), QStringLiteral("T"));
    EXPECT_EQ(sysdict::kindsUnder("MI_DKLWYD"), QStringLiteral("V"));
    for (const vyn::dict::Column &c : sysdict::record("V_DKL_WYDANIA").columns)
        EXPECT_FALSE(c.required) << c.name;

    // Each pair is the column to empty and the answer expected from the insert: -102 refuses it, 1
    // takes it. The used quantity must be present here, although row() leaves it out of its plain
    // SQL and its rows still compare as untaken. The order, the product and the target warehouse
    // may be missing, as free rows name no order and a row may name its goods by code alone.
    const std::pair<const char *, int> cases[] = {{"ILOSC", -102},  {"ILOSC_JM", -102},           {"FK_MGZ", -102},
                                                  {"FK_UZT", -102}, {"ILOSC_WYKORZYSTANA", -102}, {"FK_DEW", 1},
                                                  {"FK_PRD", 1},    {"FK_MGZ_DOCELOWY", 1}};
    for (const auto &[column, result] : cases) {
        SCOPED_TRACE(column);
        DictionarySession s;
        TvynRecord values{{QStringLiteral("ID"), sysdict::key(s, "G_DKL_ID")},
                          {QStringLiteral("ILOSC"), QStringLiteral("1")},
                          {QStringLiteral("ILOSC_JM"), QStringLiteral("1")},
                          {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                          {QStringLiteral("FK_UZT"), QStringLiteral("1")},
                          {QStringLiteral("UZT_ID"), QStringLiteral("1")},
                          {QStringLiteral("ILOSC_WYKORZYSTANA"), QStringLiteral("0")},
                          {QStringLiteral("GUID"), QStringLiteral("G-1")},
                          {QStringLiteral("TYP_OPERACJI"), QStringLiteral("MM")}};
        // The record is complete before this line, so the emptied column is the one thing that can
        // cause a refusal.
        values[QLatin1String(column)] = sysdict::emptyValue(s, "DOKUMENTY_KOLEKTOR", column);
        sysdict::expectInsert(s, "DOKUMENTY_KOLEKTOR", values, result, column);
        // A second row with the same GUID is taken as well.
        values[QStringLiteral("ID")] = sysdict::key(s, "G_DKL_ID");
        // Tried just where the first insert was accepted. After a refusal the same empty column
        // would refuse the second row too and prove nothing about the GUID. The new ID keeps the
        // primary key from being the reason.
        if (result > 0)
            sysdict::expectInsert(s, "DOKUMENTY_KOLEKTOR", values, 1, "");
    }
}

TEST(Collector, FreeReceiptsMatchByCodeOrBarcode)
{
    DictionarySession s;
    Collector c(s);
    const QString after = c.lastDocument();
    const QString byCode = c.byCode("DOWOLNE_PRZYJECIE", "2");
    // This row carries no product code, so the barcode is its one way to the product.
    const QString byBarcode =
        c.row("DOWOLNE_PRZYJECIE", "3", QStringLiteral(", PRD_KOD_KRESKOWY"), QStringLiteral(", '%1'").arg(c.barcode));
    const QString unknown =
        c.row("DOWOLNE_PRZYJECIE", "1", QStringLiteral(", PRD_KOD"), QStringLiteral(", 'NIEZNANY-KOD'"));
    // The answer is the number of documents made, not of rows: two matched rows become one
    // receipt.
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("1"));
    // The row of 2 found by code and the row of 3 found by barcode are the same product, so they
    // meet in one line of 5 at the base purchase price.
    EXPECT_EQ(c.made("PW", after), QStringLiteral("1 5.0000@6.00"));
    EXPECT_EQ(c.untaken(), unknown);

    // The two refusals tell different situations apart. With the unknown row still waiting the
    // answer is -1371, rows but no match; once it is deleted the same call answers -1372, no rows
    // at all.
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("-1371"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_KOLEKTOR WHERE ID = %1").arg(unknown)));
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("-1372"));

    // Set back to 0, its rows are usable again (rows other cases committed stay taken); a batch text
    // names the receipt's batch.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_KOLEKTOR SET ILOSC_WYKORZYSTANA = 0, PARTIA = 'P9' WHERE ID IN "
                                     "(%1, %2)")
                          .arg(byCode, byBarcode)));
    const QString again = c.lastDocument();
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("1"));
    const QString pw = s.value(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
    // MAX(ID) would quietly return the earlier receipt if the second run had made nothing, so the
    // new key is compared with the mark first.
    EXPECT_GT(pw.toInt(), again.toInt());
    EXPECT_EQ(c.l.approved(pw), 1);
    // Both rows were given P9, so their 2 and 3 arrive as one batch of 5 and not as two batches of
    // the same number.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(B.NUMER_PARTII || ':' || CAST(B.PRT_ILOSC AS NUMERIC(18,4))) FROM "
                                     "PARTIE B JOIN DOKUMENTY_POZYCJE D ON D.ID = B.FK_PRT_DPZ WHERE D.FK_DEW = %1")
                          .arg(pw)),
              QStringLiteral("P9:5.0000"));
    EXPECT_EQ(c.l.broken(c.a), QString());
}

// A row whose quantity the line cannot hold (its amount past the column's range) is refused and
// left untaken, named for the run's report; the other rows are received, and the next run again.
TEST(Collector, ARowBeyondTheColumnsRangeIsSkippedAndTheRestReceived)
{
    DictionarySession s;
    Collector c(s);
    const QString after = c.lastDocument();
    c.byCode("DOWOLNE_PRZYJECIE", "2");
    // At four decimals a NUMERIC(18,4) ends near 922 337 203 685 477, so 900 000 000 000 000 can
    // still be written to the collector row. Multiplied by the price of 6 it is 5 400 000 000 000
    // 000, which no longer fits. Two such rows show that the run goes on after the first refusal.
    const QString big = c.byCode("DOWOLNE_PRZYJECIE", "900000000000000");
    const QString bigger = c.byCode("DOWOLNE_PRZYJECIE", "900000000000000");
    // The skipped rows are reported in a context variable of the transaction, so it has to be read
    // before that transaction ends. The '-' stands for a variable that was not set, which is
    // different from an empty report.
    const QString skipped = QStringLiteral("SELECT COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'DKL_POMINIETE'), '-') "
                                           "FROM RDB$DATABASE");
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("1"));
    EXPECT_EQ(c.made("PW", after), QStringLiteral("1 2.0000@6.00"));
    EXPECT_EQ(c.untaken(), big + u' ' + bigger);
    EXPECT_EQ(s.value(skipped), big + u',' + bigger);

    // Only refused rows left: no document, the same report.
    const QString again = c.lastDocument();
    // The answer is 0 here, not -1371: the rows do match a product, but none could be received.
    // The report names each row once again, so a second run does not append to the list of the
    // first.
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("0"));
    EXPECT_EQ(c.made("PW", again), QString());
    EXPECT_EQ(s.value(skipped), big + u',' + bigger);
    EXPECT_EQ(c.untaken(), big + u' ' + bigger);
}

TEST(Collector, FreeIssuesReserveTheNamedBatch)
{
    DictionarySession s;
    Collector c(s);
    c.l.posted("PZ", c.a, "4");
    // The second receipt is the one whose batch gets the number P1. The receipt before it leaves
    // an older batch of 4, enough for the whole issue of 3, so a maker that ignored the named
    // batch would have somewhere else to go.
    const QString line = c.l.posted("PZ", c.a, "4");
    const QString p1 = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(line));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'P1' WHERE ID = %1").arg(p1)));
    const QString issue = c.row("DOWOLNE_WYDANIE", "3", QStringLiteral(", PRD_KOD, PARTIA, DATA_WPISU"),
                                QStringLiteral(", '%1', 'P1', '2025-03-04 10:00'").arg(c.code));
    // The source warehouse is cut off before the comparison but still matters: were it null, the
    // joined text would be null and the check would fail. The entry time 10:00 is dropped and the
    // date remains.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ID || '/' || PARTIA || '/' || DATA_EWIDENCJI || '/' || MAGAZYN_ZRODLOWY FROM "
                               "V_DKL_WYDANIA"))
            .section(u'/', 0, 2),
        issue + QStringLiteral("/P1/2025-03-04"));

    const QString after = c.lastDocument();
    EXPECT_EQ(c.run("P_DEW_WYDANIE_KOLEKTOR_NAGLOWKI", "PI_FK_MGZ"), QStringLiteral("1"));
    EXPECT_EQ(c.made("RW", after), QStringLiteral("1 3.0000@0.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DKL_WYDANIA")), QStringLiteral("0"));
    const QString rw = c.lastDocument();
    // The batch is already tied to the issue by a reservation while the document is still at
    // status 1, before the approval below moves any stock.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(Z.FK_RZW_PRT || ':' || CAST(Z.RZW_ILOSC AS NUMERIC(18,4))) FROM "
                                     "REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_RZW_DPZ WHERE D.FK_DEW = %1")
                          .arg(rw)),
              p1 + QStringLiteral(":3.0000"));
    // The posting draws the reserved batch, not the older one.
    EXPECT_EQ(c.l.approved(rw), 1);
    // PRT_ILOSC_MAX grows with what is drawn: from this batch of 4 it shows 3 after an issue of 3,
    // where the remainder would be 1. The number read on its own becomes "3"; inside a LIST or a
    // joined text the same cast gives "3.0000".
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(PRT_ILOSC_MAX AS NUMERIC(18,4)) FROM PARTIE WHERE ID = %1").arg(p1)),
              QStringLiteral("3"));
}

TEST(Collector, TransfersMakeOneIssuePerTarget)
{
    DictionarySession s;
    Collector c(s);
    c.l.posted("PZ", c.a, "10");
    const QString m2 = warehouse(s, QStringLiteral("DKL-M2"));
    const QString m3 = warehouse(s, QStringLiteral("DKL-M3"));
    const QString target = QStringLiteral(", PRD_KOD, FK_MGZ_DOCELOWY");
    c.row("MM", "1", target, QStringLiteral(", '%1', %2").arg(c.code, m2));
    c.row("MM", "2", target, QStringLiteral(", '%1', %2").arg(c.code, m2));
    c.row("MM", "4", target, QStringLiteral(", '%1', %2").arg(c.code, m3));
    // The target is warehouse 1, the one the goods are in. Such a row makes no transfer and stays
    // for the user, while the other three are still taken.
    const QString within = c.row("MM", "1", target, QStringLiteral(", '%1', 1").arg(c.code));
    const QString after = c.lastDocument();
    EXPECT_EQ(c.run("P_DEW_MM_KOLEKTOR", "PI_ID_MGZ"), QStringLiteral("2"));
    // Rows are gathered by target: 1 and 2 for the first make a line of 3, the 4 for the second
    // stands alone. The stock of 10 covers the 7 together.
    EXPECT_EQ(c.made("MM-", after), QStringLiteral("1 3.0000@0.00 >%1 | 1 4.0000@0.00 >%2").arg(m2, m3));
    EXPECT_EQ(c.untaken(), within);
}

TEST(Collector, OneRowByItsGuidOntoAGivenDocument)
{
    DictionarySession s;
    Collector c(s);
    const QString rw = c.l.doc("RW");
    c.row("DOWOLNE_WYDANIE", "2", QStringLiteral(", PRD_KOD, GUID"), QStringLiteral(", '%1', 'G-7'").arg(c.code));
    const QString other = c.byCode("DOWOLNE_WYDANIE", "5");
    TvynRecord in{{"PI_MGZ_DOCELOWY", "0"},
                  {"PI_TYP_OPERACJI", "DOWOLNE_WYDANIE"},
                  {"PI_DEW_ID_DOKUMENT", rw},
                  {"PI_DKL_GUID", "G-7"}};
    // Here the caller supplies the document and the GUID picks the row, so the row of 5 without
    // that GUID must stay untaken even though its kind and warehouse are the same.
    EXPECT_GT(sysdict::run(s, "P_DEW_WYDANIE_KOLEKTOR", in).toInt(), 0);
    // made() lists IDs above its mark, so one less than the document's own ID brings it into the
    // list. Anything the procedure created besides would appear too. The status stays 0, unlike
    // the 1 of documents the makers create themselves.
    EXPECT_EQ(c.made("RW", QString::number(rw.toInt() - 1)), QStringLiteral("0 2.0000@0.00"));
    EXPECT_EQ(c.untaken(), other);
}

TEST(Collector, OrdersBecomeTheirDeliveryAndTheirIssue)
{
    DictionarySession s;
    Collector c(s);
    const QString code = QStringLiteral(", PRD_KOD, FK_DEW");

    // A supplier order's rows: lines of the delivery at the order's prices, each naming its order line.
    const QString order = c.l.doc("ZD");
    const QString orderLine = item(s, order, c.a, QStringLiteral("10"), QStringLiteral("12.5"));
    c.row("PRZYJECIE", "2", code, QStringLiteral(", '%1', %2").arg(c.code, order));
    c.row("PRZYJECIE", "3", code, QStringLiteral(", '%1', %2").arg(c.code, order));
    const QString delivery = c.l.doc("PZ");
    EXPECT_EQ(sysdict::run(s, "P_DPZ_DOSTAWA_Z_KOLEKTORA",
                           {{"PI_DEW_ID_DOSTAWA", delivery}, {"PI_DEW_ID_ZAMOWIENIE", order}}),
              delivery);
    // The two rows of 2 and 3 become one line of 5 at the order's 12.50, not at the product's base
    // price of 6. The single line also names the order line, which the next check reads.
    EXPECT_EQ(c.made("PZ", QString::number(delivery.toInt() - 1)), QStringLiteral("0 5.0000@12.50"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT FK_DPZ_ZAMOWIENIE_ FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(delivery)),
        orderLine);
    EXPECT_EQ(
        sysdict::run(s, "P_DPZ_DOSTAWA_Z_KOLEKTORA", {{"PI_DEW_ID_DOSTAWA", delivery}, {"PI_DEW_ID_ZAMOWIENIE", "-5"}}),
        QStringLiteral("-701"));
    // The approval puts 5 into stock, and the sale below depends on it.
    EXPECT_EQ(c.l.approved(delivery), 1);

    // A customer order's rows: short of stock the whole is refused with the ledger's code.
    const QString sale = c.l.doc("ZO");
    item(s, sale, c.a, QStringLiteral("9"), QStringLiteral("20"));
    c.row("WYDANIE", "6", code, QStringLiteral(", '%1', %2").arg(c.code, sale));
    const QString before = c.lastDocument();
    // The rows ask for 6 and the stock is 5. Nothing is issued in part: no document remains and
    // the rows stay untaken, so lowering the quantity to 4 is enough to try again.
    EXPECT_EQ(sysdict::run(s, "P_DPZ_WYDANIE_Z_KOLEKTORA", {{"PI_ID_DEW_ZAMOWIENIE", sale}}), QStringLiteral("-378"));
    EXPECT_EQ(c.lastDocument(), before);
    EXPECT_FALSE(c.untaken().isEmpty());

    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_KOLEKTOR SET ILOSC = 4, ILOSC_JM = 4 WHERE FK_DEW = %1").arg(sale)));
    const QString wz = sysdict::run(s, "P_DPZ_WYDANIE_Z_KOLEKTORA", {{"PI_ID_DEW_ZAMOWIENIE", sale}});
    ASSERT_GT(wz.toInt(), 0);
    // The issue comes out at status 2 and at the order's price of 20, with no separate approval.
    // That is why the stock below is already 5 - 4 = 1.
    EXPECT_EQ(c.made("WZ", before), QStringLiteral("2 4.0000@20.00"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND FK_DEW_POWIAZANY = "
                               "%2 AND RODZAJ_POWIAZANIA = 2")
                    .arg(sale, wz)),
        QStringLiteral("1"));
    EXPECT_EQ(c.l.stock(c.a), QStringLiteral("1.0000"));
    EXPECT_EQ(c.untaken(), QString());
    // The order was for 9 and 4 were issued, yet the answer is -1372: the maker looks for
    // collector rows, and none is left, whatever remains on the order.
    EXPECT_EQ(sysdict::run(s, "P_DPZ_WYDANIE_Z_KOLEKTORA", {{"PI_ID_DEW_ZAMOWIENIE", sale}}), QStringLiteral("-1372"));
    EXPECT_EQ(c.l.broken(c.a), QString());
}

// Two workstations taking the same rows: while the first holds them (its transaction open) the makers
// of the second are answered codes of the message table (-1373 for the rows), never the engine's lock
// conflict, and make nothing; once the first commits the rows are taken and none is left.
TEST(Collector, RowsAnotherWorkstationTakesAreAnsweredInPolish)
{
    DictionarySession s;
    Collector c(s);
    c.byCode("DOWOLNE_PRZYJECIE", "2");
    const QString guid = QStringLiteral("G-E9C");
    c.row("DOWOLNE_WYDANIE", "1", QStringLiteral(", PRD_KOD, GUID"), QStringLiteral(", '%1', '%2'").arg(c.code, guid));
    const QString rw = c.l.doc("RW");
    const QString after = c.lastDocument();
    // Other connections cannot see uncommitted rows, so without this commit the two workstations
    // would have nothing to compete for. It also means the rows outlive the case, which is why
    // they must all be taken by its end.
    ASSERT_GE(s.tech().CommitTrans(), 0);   // the rows, seen by both workstations
    vyn::fb::FbAttachment first = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr1(first);
    ASSERT_TRUE(tr1.start());
    // Wraps a procedure call in a block that returns one row, so its answer can be read with
    // selectValue() like any query. It expects a procedure with a single output value.
    const auto wynik = [](const QString &wywolanie) {
        return QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE %1 RETURNING_VALUES :R; "
                              "SUSPEND; END")
            .arg(wywolanie);
    };
    ASSERT_EQ(first.selectValue(tr1, wynik(QStringLiteral("P_DEW_PRZYJECIE_KOLEKTOR(1, 1)"))).toString(),
              QStringLiteral("1"))
        << first.lastError().text.toStdString();
    // Stands in for an issue maker of the first workstation: the update locks the issue rows for
    // as long as tr1 is open, without making a document.
    ASSERT_TRUE(first.execute(tr1,
                              QStringLiteral("UPDATE DOKUMENTY_KOLEKTOR SET ILOSC_WYKORZYSTANA = ILOSC "
                                             "WHERE TYP_OPERACJI = 'DOWOLNE_WYDANIE'")));
    vyn::fb::FbAttachment second = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr2(second);
    ASSERT_TRUE(tr2.start());
    // The receipt maker meets the receipt kind's numbering held first (-110, as a held kind's row
    // answers); the issue makers meet the held rows (-1373).
    const struct
    {
        const char *wywolanie;
        const char *wynik;
    } makers[] = {
        {"P_DEW_PRZYJECIE_KOLEKTOR(1, 1)", "-110"},
        {"P_DEW_WYDANIE_KOLEKTOR_NAGLOWKI(1, 1)", "-1373"},
        {"P_DEW_WYDANIE_KOLEKTOR(0, 'DOWOLNE_WYDANIE', %1, '%2')", "-1373"},
    };
    for (const auto &m : makers) {
        SCOPED_TRACE(m.wywolanie);
        QString wywolanie = QString::fromLatin1(m.wywolanie);
        // The first two calls carry no markers, so arg() is used just for the third, which needs
        // the document and the GUID.
        if (wywolanie.contains(QLatin1String("%1")))
            wywolanie = wywolanie.arg(rw, guid);
        const QVariant r = second.selectValue(tr2, wynik(wywolanie));
        EXPECT_EQ(r.toString(), QLatin1String(m.wynik)) << second.lastError().text.toStdString();
    }
    // Asked through tr2, which would see its own uncommitted documents but not the receipt still
    // open in tr1. A count of 0 therefore speaks for the second workstation alone.
    EXPECT_EQ(second
                  .selectValue(tr2,
                               QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID > %1 AND ID "
                                              "<> %2")
                                   .arg(after, rw))
                  .toString(),
              QStringLiteral("0"));
    tr2.rollback();
    ASSERT_TRUE(tr1.commit());
    EXPECT_EQ(c.untaken(), QString());
    EXPECT_EQ(c.run("P_DEW_PRZYJECIE_KOLEKTOR", "PI_FK_MGZ"), QStringLiteral("-1372"));
}
