// SPDX-License-Identifier: GPL-3.0-or-later
// The reservation of a whole order and of a production item's raw materials (P_DEW_REZERWUJ) on the
// database: lines reserved generally, from batches automatically and skipped for a batch chosen by
// hand; the release; the narrowing to a production item or serial number; the refusals. After every
// call the reserved sums of STANY equal those of REZERWACJE.

#include "LedgerSupport.h"

using namespace stockdb;

namespace dewrzw {

// Each test opens a session, builds products with known stock and document lines on them, calls
// the procedures through the helpers and compares compact strings such as "4/0" with the rows the
// database then holds. The calls in a test share one session, so each starts from the reservations
// the previous one left and their order matters. This constant is passed for a key the call does
// not narrow by.
const QString kBrak = QStringLiteral("_@NULL");

// Four products with a known stock and one customer order. The members are initialised in the
// order they are declared, so the session must stay before the ledger, and the ledger before the
// products it creates.
struct Order
{
    DictionarySession &s;
    Ledger l{s};
    // These two have no batch flags, so their reservations carry no batch; they differ only in the
    // stock the constructor posts.
    QString inStock = l.kept();
    QString shortOf = l.kept();
    // With both flags set, the reservation picks the batches itself.
    QString autoBatch =
        l.kept(QStringLiteral(", REZERWACJA_PARTII, REZERWACJA_PARTII_AUTOMAT"), QStringLiteral(", 1, 1"));
    // Batch reservation without the automatic choice: the order-wide call leaves such a line alone
    // and reports it through its batch flag.
    QString byHand = l.kept(QStringLiteral(", REZERWACJA_PARTII"), QStringLiteral(", 1"));
    QString dew = header(s, "ZO");

    explicit Order(DictionarySession &session) : s(session)
    {
        // The quantities decide the expected results: 10 covers the line of 4, while 3 is less
        // than the line of 5.
        l.posted("PZ", inStock, "10");
        l.posted("PZ", shortOf, "3");
        l.posted("PZ", autoBatch, "10");
        l.posted("PZ", byHand, "10");
    }

    struct Lines
    {
        // The tests unpack these by position, so the order here, in the braces of lines() and in
        // the structured bindings must agree.
        QString full, part, batch, hand;
    };
    // The order's four lines: 4 in stock, 5 of what is short, 2 from batches, 2 whose batch is chosen by hand.
    Lines lines()
    {
        // Every call inserts four new lines on the same order; a test calls it once and keeps the
        // keys.
        return {item(s, dew, inStock, QStringLiteral("4")), item(s, dew, shortOf, QStringLiteral("5")),
                item(s, dew, autoBatch, QStringLiteral("2")), item(s, dew, byHand, QStringLiteral("2"))};
    }

    // What each line holds: "quantity" without a batch, "Bquantity" from batches.
    QString held(const QString &line)
    {
        // SUM over no rows is NULL, so COALESCE makes a line without reservations read "0/0". A
        // line with 2 reserved from batches reads "0/2", one with 4 reserved generally "4/0".
        return s.value(QStringLiteral("SELECT CAST(COALESCE(SUM(IIF(FK_RZW_PRT IS NULL, RZW_ILOSC, 0)), 0) AS INTEGER) "
                                      "|| '/' || CAST(COALESCE(SUM(IIF(FK_RZW_PRT IS NULL, 0, RZW_ILOSC)), 0) AS "
                                      "INTEGER) FROM REZERWACJE "
                                      "WHERE FK_RZW_DPZ = %1")
                           .arg(line));
    }

    QString heldAll(const QStringList &lines)
    {
        // The results follow the order of the given keys, not that of the database.
        QStringList out;
        for (const QString &line : lines)
            out << held(line);
        return out.join(QLatin1Char(' '));
    }

    // The stock rows whose reserved sums differ from the reservations of their lines.
    QString mismatched()
    {
        // The reserved quantity for the product and warehouse of the outer STANY row. %1 is filled
        // twice below: with nothing it sums the reservations without a batch, with NOT those from
        // batches.
        const QString sum = QStringLiteral(
            "(SELECT COALESCE(SUM(Z.RZW_ILOSC), 0) FROM REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON D.ID = "
            "Z.FK_RZW_DPZ WHERE D.FK_PRD = S.FK_PRD AND D.RD_FK_MGZ = S.FK_MGZ AND Z.FK_RZW_PRT IS %1 NULL)");
        // ILOSC_REZ is held against the general sum and ILOSC_REZ_PARTIE against the batch sum; a
        // row counts if either differs, so "0" means both agree.
        return s.value(
            QStringLiteral("SELECT COUNT(*) FROM STANY S WHERE S.FK_PRD IN (%1, %2, %3, %4) AND "
                           "(S.ILOSC_REZ <> %5 OR S.ILOSC_REZ_PARTIE <> %6)")
                .arg(inStock, shortOf, autoBatch, byHand, sum.arg(QString()), sum.arg(QStringLiteral("NOT"))));
    }
};

// "result/batch flag" of the call.
QString reserve(DictionarySession &s, const QString &dew, const char *ilosc, const char *max,
                const QString &zprpz = kBrak, const QString &nsr = kBrak)
{
    TvynRecord out;
    // PI_ILOSC and PI_MAX together choose the action: "1" and "1" reserve what is free, "0" and
    // "0" reserve a line whole or not at all, "0" and "-1" release. The call fills the record, so
    // the flag can be read only afterwards.
    const QString r = sysdict::run(
        s, "P_DEW_REZERWUJ",
        {{"PI_DEW_ID", dew}, {"PI_ZPRPZ_ID", zprpz}, {"PI_NSR_ID", nsr}, {"PI_ILOSC", ilosc}, {"PI_MAX", max}}, &out);
    return r + QLatin1Char('/') + out[QStringLiteral("PO_WYMAGANA_REZERWACJA_PARTII")];
}

}   // namespace dewrzw

using dewrzw::Order;

TEST(OrderReservation, LinesReservedGenerallyFromBatchesOrSkippedAndReleased)
{
    DictionarySession s;
    Order o(s);
    const auto [full, part, batch, hand] = o.lines();
    // A product marked as a service, on the same order, to show that the order-wide call passes it
    // by.
    const QString service = item(
        s, o.dew, sysdict::product(s, QStringLiteral("ZO-USLUGA"), QStringLiteral(", USLUGA"), QStringLiteral(", 1")),
        QStringLiteral("1"));

    // The last four fields are what held() gives for each line after the call.
    struct Case
    {
        const char *what;
        const char *ilosc;
        const char *max;
        const char *answer;
        const char *full, *part, *batch, *hand;
    };
    const Case cases[] = {
        {"reserve what free stock gives", "1", "1", "1/1", "4/0", "3/0", "0/2", "0/0"},
        {"again: nothing more is free", "1", "1", "-1227/1", "4/0", "3/0", "0/2", "0/0"},
        {"release", "0", "-1", "1/0", "0/0", "0/0", "0/0", "0/0"},
        {"all or nothing: the short line refused, the others reserved", "0", "0", "-1227/1", "4/0", "0/0", "0/2",
         "0/0"},
        {"release again", "0", "-1", "1/0", "0/0", "0/0", "0/0", "0/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dewrzw::reserve(s, o.dew, c.ilosc, c.max), QLatin1String(c.answer));
        EXPECT_EQ(o.held(full), QLatin1String(c.full));
        EXPECT_EQ(o.held(part), QLatin1String(c.part));
        EXPECT_EQ(o.held(batch), QLatin1String(c.batch));
        EXPECT_EQ(o.held(hand), QLatin1String(c.hand));
        EXPECT_EQ(o.held(service), QStringLiteral("0/0"));
        EXPECT_EQ(o.mismatched(), QStringLiteral("0"));
    }
    // held() would read "0/0" for rows of zero quantity too; counting the rows shows that the
    // release removes them.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE R JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                     "R.FK_RZW_DPZ WHERE D.FK_DEW = %1")
                          .arg(o.dew)),
              QStringLiteral("0"));

    // A line marked realised is not reserved.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 1 WHERE ID = %1").arg(full)));
    EXPECT_EQ(dewrzw::reserve(s, o.dew, "1", "1"), QStringLiteral("1/1"));
    // The product still has 10 in stock, so only the realised status can keep this line at 0 where
    // it had 4 before.
    EXPECT_EQ(o.held(full), QStringLiteral("0/0"));
    EXPECT_EQ(o.held(part), QStringLiteral("3/0"));
    EXPECT_EQ(o.mismatched(), QStringLiteral("0"));
}

// Two production items use 2 units each of one product, on lines of a shared RW document; only the
// second item has the serial number. Each call must therefore reach one line and leave its
// neighbour alone.
TEST(OrderReservation, NarrowedToTheLinesOfOneProductionItemOrSerialNumber)
{
    DictionarySession s;
    Order o(s);
    const QString rw = header(s, "RW");
    const QString nsr =
        add(s, "G_NSR_ID", QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'DEW-RZW-%1')"));
    QStringList items;
    QStringList lines;
    for (int i = 0; i < 2; ++i) {
        // The first %1 is replaced by itself, so that add() can still put the new key there. Item
        // 0 gets "0" for the serial number, item 1 the real one.
        items << add(s, "G_ZPRPZ_ID",
                     QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, NUMER_PARTII, ZPRPZ_ILOSC, FK_NSR) "
                                    "VALUES (%1, 'DEW-%1', 1, %2)")
                         .arg(QStringLiteral("%1"), i == 1 ? nsr : QStringLiteral("0")));
        lines << item(s, rw, o.inStock, QStringLiteral("2"));
        // This row ties the production item to its document line; the narrowing has no other link
        // to follow here.
        add(s, "G_ZSR_ID",
            QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, ILOSC_ZUZYTA) "
                           "VALUES (%1, %2, %3, 2, 2)")
                .arg(QStringLiteral("%1"), items.last(), lines.last()));
    }
    // MIN checks both lines at once: a single 0 among them would bring it down.
    ASSERT_EQ(s.value(QStringLiteral("SELECT MIN(RD_REZERWACJA) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + rw),
              QStringLiteral("1"));
    // Same product, but tied to no production item, so it shows a call reaching too far.
    const QString other = item(s, o.dew, o.inStock, QStringLiteral("1"));

    // The production lists call without an order; the order lists' keys narrow within the order.
    EXPECT_EQ(dewrzw::reserve(s, dewrzw::kBrak, "1", "1", items[0]), QStringLiteral("1/0"));
    EXPECT_EQ(o.heldAll({lines[0], lines[1], other}), QStringLiteral("2/0 0/0 0/0"));
    // The serial number leads to the second item, whose line joins the one already reserved.
    EXPECT_EQ(dewrzw::reserve(s, dewrzw::kBrak, "1", "1", dewrzw::kBrak, nsr), QStringLiteral("1/0"));
    EXPECT_EQ(o.heldAll({lines[0], lines[1], other}), QStringLiteral("2/0 2/0 0/0"));
    EXPECT_EQ(o.mismatched(), QStringLiteral("0"));
    // Order and item have no line in common, so nothing is reserved, and the answer is still 1
    // rather than -1227.
    EXPECT_EQ(dewrzw::reserve(s, o.dew, "1", "1", items[0]), QStringLiteral("1/0"));
    EXPECT_EQ(o.held(other), QStringLiteral("0/0"));
    // The release is narrowed in the same way: the first item keeps its 2.
    EXPECT_EQ(dewrzw::reserve(s, dewrzw::kBrak, "0", "-1", items[1]), QStringLiteral("1/0"));
    EXPECT_EQ(o.heldAll({lines[0], lines[1]}), QStringLiteral("2/0 0/0"));
    EXPECT_EQ(o.mismatched(), QStringLiteral("0"));

    // Refusals write nothing.
    const QString before = s.value(QStringLiteral("SELECT LIST(ID || ':' || RZW_ILOSC) FROM REZERWACJE"));
    // No key at all gives -1326, an unknown order -911. The first item's reservation is still
    // held, so the snapshot has a row to compare.
    EXPECT_EQ(dewrzw::reserve(s, dewrzw::kBrak, "1", "1"), QStringLiteral("-1326/0"));
    EXPECT_EQ(dewrzw::reserve(s, QStringLiteral("999999"), "1", "1"), QStringLiteral("-911/0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || ':' || RZW_ILOSC) FROM REZERWACJE")), before);
}

// The batches reserved for a line: one row per reservation of a batch, the batch's purchase price
// and the line's sale value in the reserved share; the recipe, set and notes of the order line the
// line was made from.
TEST(OrderReservation, TheBatchesReservedForALineWithItsOrderLinesProduction)
{
    DictionarySession s;
    Ledger l(s);
    // The weight of 2 per unit is what the gross mass in the expected rows comes from.
    const QString prd =
        l.kept(QStringLiteral(", REZERWACJA_PARTII, REZERWACJA_PARTII_AUTOMAT, WAGA_JM"), QStringLiteral(", 1, 1, 2"));
    const QString pz = l.doc("PZ");
    // Two receipt lines with different prices, 3 at 4 and 5 at 6, so that a reservation of 4 has
    // to take from two batches.
    item(s, pz, prd, QStringLiteral("3"), QStringLiteral("4"));
    item(s, pz, prd, QStringLiteral("5"), QStringLiteral("6"));
    // Set before the approval, so that the receipt is approved with the purchase prices 4 and 6
    // that the view is expected to show.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = CENA_WALUTA WHERE FK_DEW = ") + pz));
    ASSERT_EQ(l.approved(pz), 1);
    const QString rcp =
        add(s, "G_RCP_ID",
            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR) SELECT %1, %2, 'RZW-RCP', MIN(ID) FROM "
                           "TECHNOLOGIA_PRODUKCJI")
                .arg(QStringLiteral("%1"), prd));
    const QString zo = header(s, "ZO");
    const QString orderLine = item(s, zo, prd, QStringLiteral("4"), QStringLiteral("10"));
    add(s, "G_ZSZ_ID",
        QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP, NUMER_KOMPLETU, UWAGI_DO_PRODUKCJI) "
                       "VALUES (%1, %2, %3, 5, 'Uwagi')")
            .arg(QStringLiteral("%1"), orderLine, rcp));
    const QString wz = header(s, "WZ");
    const QString line = item(s, wz, prd, QStringLiteral("4"), QStringLiteral("10"));
    // This link lets the view find the recipe, set number and notes, which are stored only for the
    // order line.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(orderLine, line)));
    // The line of 4 is filled with all 3 of the first batch and 1 of the second.
    ASSERT_EQ(sysdict::run(s, "P_DPZ_RZW_PRT_AUTOMAT",
                           {{"PI_DPZ_ID", line}, {"PI_RBF_ID", dewrzw::kBrak}, {"PI_ILOSC", "0"}}),
              QStringLiteral("1"));

    // The inner ORDER BY puts the reservations in key order before LIST joins them.
    const QString rows = s.value(
        QStringLiteral("SELECT LIST(R, '|') FROM (SELECT CAST(ILOSC AS INTEGER) || ':' || CENA_ZAKUPU || ':' || "
                       "WARTOSC || ':' || WARTOSC_SPRZEDAZY || ':' || MASA_BRUTTO || ':' || RCP_KOD || ':' || "
                       "NUMER_KOMPLETU || ':' || UWAGI_DO_PRODUKCJI || ':' || DEWZAM_KOD || ':' || DEW_ID AS R FROM "
                       "V_REZERWACJE_DPZ WHERE FK_DPZ = %1 ORDER BY ID)")
            .arg(line));
    const QString zoKod = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo);
    // First batch: 3 × 4 = 12 purchase value, 3 × 10 = 30 sale value, 3 × 2 = 6 mass; second: 1 ×
    // 6 = 6, 10 and 2. The code is the customer order's, but the last key is that of the WZ
    // document holding the line.
    EXPECT_EQ(rows,
              QStringLiteral("3:4.0000:12.0000:30.0000:6.0000:RZW-RCP:5:Uwagi:%1:%2|1:6.0000:6.0000:10.0000:"
                             "2.0000:RZW-RCP:5:Uwagi:%1:%2")
                  .arg(zoKod, wz));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_REZERWACJE_DPZ")),
              QStringLiteral("0"));
}

// The order lines with their reservation state: each line of a customer or supplier order once, with
// what is reserved, still to reserve, free and short; other documents' lines not at all.
TEST(OrderReservation, OrderLinesListedWithTheirReservationState)
{
    DictionarySession s;
    Order o(s);
    const auto [full, part, batch, hand] = o.lines();
    // It shares the product with the order's first line, so its free stock shows what that line
    // has reserved.
    const QString supplier = item(s, header(s, "ZD"), o.inStock, QStringLiteral("7"));
    const QString issue = item(s, header(s, "WZ"), o.inStock, QStringLiteral("1"));
    ASSERT_EQ(dewrzw::reserve(s, o.dew, "1", "1"), QStringLiteral("1/1"));
    // One of the 2 units is realised, which leaves 1 to reserve although nothing is held.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = 1 WHERE ID = %1").arg(hand)));

    // A known batch number, so that the list of held batches can be compared as text.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'ZO-B' WHERE RD_FK_PRT_PRD = %1").arg(o.autoBatch)));

    // ordered/reserved/to reserve/free/short/availability/realisation/batches held
    const auto state = [&s](const QString &line) {
        // Joining with a NULL would make the whole string NULL, hence the '-' for a line that
        // holds no batch.
        return s.value(
            QStringLiteral("SELECT CAST(DPZ_ILOSC AS INTEGER) || '/' || CAST(ILOSC_ZAREZERWOWANA AS INTEGER) || '/' || "
                           "CAST(ILOSC_DO_REZERWACJI AS INTEGER) || '/' || CAST(STAN_DYSPOZYCYJNY AS INTEGER) || '/' "
                           "|| CAST(ILOSC_BRAKUJACA AS INTEGER) || '/' || STATUS_DOSTEPNOSCI || '/' || "
                           "STATUS_REALIZACJI || '/' || RODZAJ_REZERWACJI || '/' || COALESCE(NUMERY_PARTII, '-') FROM "
                           "V_DPZ_REZERWACJE WHERE ID = %1")
                .arg(line));
    };
    struct Case
    {
        const char *what;
        QString line;
        const char *state;
    };
    // For the short line, 5 − 3 = 2 remain to reserve, 3 − 3 = 0 is free and so 2 are short. The
    // supplier line sees 10 − 4 = 6 free and is 1 short of its 7; its availability is -1 instead
    // of 1 to 3.
    const Case cases[] = {
        {"reserved whole", full, "4/4/0/6/0/1/0/0/-"},
        {"short of free stock", part, "5/3/2/0/2/3/0/0/-"},
        {"reserved from batches", batch, "2/2/0/8/0/1/0/1/ZO-B"},
        {"batch to choose by hand, free stock covers it, realised in part", hand, "2/0/1/10/0/2/1/0/-"},
        {"supplier order: takes no part in reservations", supplier, "7/0/7/6/1/-1/0/0/-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(state(c.line), QLatin1String(c.state));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_REZERWACJE WHERE ID = %1").arg(issue)),
              QStringLiteral("0"));
    // A line must stay one row however many reservations or batches are joined to it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM V_DPZ_REZERWACJE")),
              QStringLiteral("0"));
    // The expected text is built from the order and warehouse 1, with an empty route and a
    // deadline status of 0.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT DEW_KOD || '/' || MGZ_KOD || '/' || TRASA || '/' || STATUS_TERMINU_REALIZACJI "
                               "FROM V_DPZ_REZERWACJE WHERE ID = %1")
                    .arg(full)),
        s.value(QStringLiteral("SELECT E.KOD || '/' || M.KOD || '//0' FROM DOKUMENTY_EWIDENCJA E JOIN MAGAZYNY M "
                               "ON M.ID = 1 WHERE E.ID = %1")
                    .arg(o.dew)));
}
