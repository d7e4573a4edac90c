// SPDX-License-Identifier: GPL-3.0-or-later
// MRP and material demand on the real tables: the records in their slots, the work rows of a login
// written and deleted through the table record, and what the views deliver over production items,
// orders and stock written through the tables.
#include "ProdDictSupport.h"
#include "uAppInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <gtest/gtest.h>

namespace {

// Approves a document as the ledger lets it: its posting (nothing moves for an order) opens the
// status change in the same transaction.
bool approved(DictionarySession &s, const QString &dew, const QString &set)
{
    // The && fixes the order: the posting procedure runs first, and the UPDATE is skipped unless
    // it answers 1. The text in set is pasted straight behind "STATUS = 2", so it has to be empty
    // or start with a comma: ", TYDZIEN = 23" gives "SET STATUS = 2, TYDZIEN = 23 WHERE ID = ...".
    return s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)) == QStringLiteral("1")
        && s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2%1 WHERE ID = %2").arg(set, dew));
}


using namespace vynSqlGlobal;

// Holds no data of its own: each test opens a DictionarySession and builds the rows it needs, so
// the tests share nothing but the application started here.
class Planning : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each test, so the AppIF lookups in
    // the tests come after the application has been set up.
    static void SetUpTestSuite() { proddict::application(); }
};

TEST_F(Planning, IdentifiersHoldTheirRecordsWithTheirKeys)
{
    // "TV" stands for one identifier filled in both lists: MI_MWN is looked up below in Views and
    // in Tables, and the two records answer differently.
    for (const char *id : {"MI_MWN", "MI_ZPT"})
        EXPECT_EQ(sysdict::kindsUnder(id), QStringLiteral("TV")) << id;
    // Pairs a view with the column its record has to name as key. That column need not be called
    // ID: two of these views are keyed by the product and one by the customer order.
    const std::pair<const char *, const char *> keys[] = {{"V_MRP_PLANOWANE_DOSTAWY", "FK_PRD"},
                                                          {"V_MRP_PLANOWANA_PRODUKCJA", "FK_PRD"},
                                                          {"V_ZPT_ZAMOWIENIE_TYDZIEN", "DEW_ID_ZAMOWIENIE"},
                                                          {"V_ZAPOTRZEBOWANIE_ZPR", "ID"}};
    // Both sides are wrapped in QLatin1String so that the characters are compared; comparing the
    // bare const char pointers would compare addresses.
    for (const auto &[view, key] : keys)
        EXPECT_EQ(QLatin1String(sysdict::record(view).key), QLatin1String(key)) << view;

    // Looks a column up by name in a record and hands back its required flag. A column that is not
    // found adds a failure before returning false; without that, the EXPECT_FALSE below would also
    // pass for a misspelt or removed column.
    const auto required = [](const char *record, const char *column) {
        for (const vyn::dict::Column &c : sysdict::record(record).columns)
            if (QLatin1String(c.name) == QLatin1String(column))
                return c.required;
        ADD_FAILURE() << record << "." << column;
        return false;
    };
    // The same column is compulsory in the table, where rows are written, and optional in the
    // view's record, so the flag has to be kept per record and not per column name.
    EXPECT_TRUE(required("MRP_WYNIKI", "PN"));
    EXPECT_FALSE(required("V_MRP_WYNIKI", "PN"));
    // The view's record carries a caption of its own for ILOSC. Where a record has none,
    // getDescription answers with the column name, as it does for PN in the view and for ILOSC in
    // the table.
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_MWN"))->getDescription(QStringLiteral("ILOSC")),
              QStringLiteral("Zapotrzebowanie"));
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_MWN"))->getDescription(QStringLiteral("PN")), QStringLiteral("PN"));
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_MWN"))->getDescription(QStringLiteral("ILOSC")), QStringLiteral("ILOSC"));

    // ASSERT stops the test if the count is off, before the loop judges the directions. Of the ten
    // parameters, PO_WYNIK is expected as output and the other nine as inputs.
    const TvynParamMap &generate = AppIF->Procs.Val(IDX("SPI_P_ZPT_GENERUJ_ZAPOTRZEBOWANIE"))->getParams();
    ASSERT_EQ(generate.size(), 10u);
    for (const auto &[name, p] : generate)
        EXPECT_EQ(p.Direction, name == QStringLiteral("PO_WYNIK") ? dbpOutput : dbpInput) << name.toStdString();
}

TEST_F(Planning, TheMrpRunsRowsTakeTheirKeyAndStayWithTheirLogin)
{
    // The product is created in this session, and the queries below filter by its key, so work
    // rows of other products cannot disturb the counts.
    DictionarySession s;
    const QString product = sysdict::product(s, QStringLiteral("MRP-WYN"));
    // The run's row: every figure, the product, the login and the day, never a key.
    const auto row = [&](const QString &login, const char *day) {
        // ID is left out on purpose of the check: the insert has to supply it, and the DISTINCT
        // count further down shows that three rows got three different keys. Figures are passed as
        // text with a decimal point; login and day are what vary between calls.
        return TvynRecord{
            {QStringLiteral("FK_MWN_PRD"), product},        {QStringLiteral("FK_MWN_LGW"), login},
            {QStringLiteral("DATA"), QLatin1String(day)},   {QStringLiteral("ILOSC"), QStringLiteral("-2.5")},
            {QStringLiteral("PB"), QStringLiteral("4")},    {QStringLiteral("PD"), QStringLiteral("0")},
            {QStringLiteral("SZ"), QStringLiteral("1.25")}, {QStringLiteral("PP"), QStringLiteral("0")},
            {QStringLiteral("PN"), QStringLiteral("2.75")}};
    };
    QString field;
    // The insert gives back a number above 0 on success. On failure the text left in field is
    // printed with the message, which helps to find the column that was turned down.
    EXPECT_GT(sysdict::insert(s, "MRP_WYNIKI", row(proddict::LoginId, "2026-04-01"), &field), 0) << field.toStdString();
    EXPECT_GT(sysdict::insert(s, "MRP_WYNIKI", row(proddict::LoginId, "2026-04-02")), 0);
    // Login 8 plays the other user. It has to differ from proddict::LoginId, otherwise the
    // deletion at the end of the test would take this row as well.
    EXPECT_GT(sysdict::insert(s, "MRP_WYNIKI", row(QStringLiteral("8"), "2026-04-01")), 0);
    // One text carries two checks: three distinct keys, and the negative quantity -2.5 stored with
    // its sign and returned with four decimals.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(DISTINCT ID) || ':' || MIN(ILOSC) FROM MRP_WYNIKI WHERE FK_MWN_PRD = ")
                + product),
        QStringLiteral("3:-2.5000"));
    // In SQL a NULL operand makes the whole || chain NULL. A product without a unit or supplier
    // must therefore leave the view with empty text in JM and KNT_KOD, which is also what the
    // COALESCE calls in the expected value produce.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT KOD || ':' || JM || ':' || KNT_KOD || ':' || PB FROM V_MRP_WYNIKI WHERE FK_MWN_LGW = 8 "
                    "AND FK_MWN_PRD = ")
                + product),
        QStringLiteral("MRP-WYN:%1:%2:4.0000")
            .arg(s.value(QStringLiteral("SELECT COALESCE(RD_JM_SYMBOL, '') FROM PRODUKTY WHERE ID = ") + product),
                 s.value(QStringLiteral("SELECT COALESCE(K.KOD, '') FROM PRODUKTY P LEFT JOIN KONTRAHENCI K ON K.ID = "
                                        "P.FK_KNT_DOSTAWCA WHERE P.ID = ")
                         + product)));

    // The end of the program deletes the rows of its own login only.
    TvynTable &results = s.table(QStringLiteral("MRP_WYNIKI"));
    // The record passed to MakeWhere holds nothing but the login, so that is the sole condition:
    // both days of this login go, although their DATA differs. Adding the product or the day here
    // would narrow the deletion.
    const TvynRecord own{{QStringLiteral("FK_MWN_LGW"), proddict::LoginId}};
    EXPECT_GT(results.DeleteWhere(results.MakeWhere(&own, QString()), &s.tech()), 0);
    // LIST joins the values of all remaining rows, so a plain "8" proves both that the own rows
    // are gone and that exactly one row of the other login is left; two would read "8,8".
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_MWN_LGW) FROM MRP_WYNIKI WHERE FK_MWN_PRD = ") + product),
              QStringLiteral("8"));
    // Catches a statement the database turned down even if its own result was not looked at, and
    // prints the last refusal as the reason.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Production items in every state, each using 2 of one material; keys of the rows by name.
struct Production
{
    // Must stay the first member: the initialisers of keys and material below use it, and members
    // are initialised in the order of declaration. Being a reference, it also requires the session
    // to outlive this object.
    DictionarySession &s;
    std::map<QString, QString> keys = proddict::productionRows(s, QStringLiteral("ZP-MRP"));
    // The minimum stock of 5 and the base purchase price of 2.5 feed the shortage figures in the
    // demand test: a shortage of 2 becomes 7 up to the minimum and costs 5.00.
    QString material = sysdict::product(s, QStringLiteral("SUR-MRP"), QStringLiteral(", STAN_MIN, BAZOWA_CENA_ZAKUPU"),
                                        QStringLiteral(", 5, 2.5"));

    // Adds a production order in warehouse 1 with a planned end of 2026-05-10. The MRP selection
    // filters on that warehouse, and the planned production view returns that date, so changing
    // either here changes expectations in the tests.
    QString order(const char *code, int status)
    {
        // The %1 stays in the text for proddict::add, which takes the generator name beside it and
        // returns the key of the new row.
        return proddict::add(
            s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                           "PLANOWANA_DATA_ZAKONCZENIA) VALUES (%1, 1, ")
                + keys.at(QStringLiteral("@DKM")) + QStringLiteral(", 1, '") + QLatin1String(code)
                + QStringLiteral("', ") + QString::number(status) + QStringLiteral(", '2026-05-10')"));
    }

    // An item (of the order, or of none: "NULL") at that status, with its consumption row.
    QString item(const QString &zpr, int status, const QString &customerOrder = QStringLiteral("NULL"))
    {
        // The item is for 10 with 3 already made, which leaves the 7 that planned production
        // reports. zpr and customerOrder are pasted as SQL text, so the word NULL works as well as
        // a key.
        const QString id = proddict::add(
            s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                           "STATUS, FK_ZPRPZ_DEW_ZAMOWIENIE, FK_ZPRPZ_RCP, ZPRPZ_ILOSC_WYPRODUKOWANA) "
                           "VALUES (%1, ")
                + zpr + QStringLiteral(", 'P', 10, ") + QString::number(status) + u',' + customerOrder + u','
                + keys.at(QStringLiteral("@RCP")) + QStringLiteral(", 3)"));
        // The row names the recipe component and no document line, so its material can come from
        // the component alone. With a quantity of 2 per item, sums over several items are easy to
        // check: three items give 6.
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA) VALUES "
                                 "(NEXT VALUE FOR G_ZSR_ID, %1, %2, 2)")
                      .arg(id, keys.at(QStringLiteral("@SRC")))));
        // The recipe component's product is the material.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET FK_PRD_SKLADNIK = %1 WHERE ID = %2")
                              .arg(material, keys.at(QStringLiteral("@SRC")))));
        // The component update above is repeated by each call and hits the one component shared by
        // all items of this object. A test that clears that component's product has to do so after
        // its last call of item(), or the product is put back.
        return id;
    }
};

TEST_F(Planning, ConsumptionRowsCarryTheProductionStateOfTheirItem)
{
    DictionarySession s;
    Production p{s};
    // A reference into the map held by p, so p must live as long as it is used.
    const QString &customerOrder = p.keys.at(QStringLiteral("@ZO"));
    // Approval brings the customer order to status 2, the second figure expected for the first
    // item, and gives it the date 2026-06-01.
    ASSERT_TRUE(approved(s, customerOrder, QStringLiteral(", TERMIN_REALIZACJI = '2026-06-01'")));
    const QString atZero = p.order("ZP-0", 0), atOne = p.order("ZP-1", 1);
    // The expected text is STATUS, then ZAMOWIENIE_STATUS, with -1 for "no such order". An item at
    // 1 reads 0 under an order at 0, but under an order at 1 it shows its own 1 or 2. nullptr
    // means no row: items at 3 and 4 are no longer demand. Of the four rows left, the run's
    // selection below drops the one at 0, which leaves 3 rows of 2, hence 3:6.0000.
    const std::pair<QString, const char *> items[] = {
        {p.item(QStringLiteral("NULL"), 1, customerOrder), "-1:2"},
        {p.item(atZero, 1), "0:-1"},
        {p.item(atOne, 1), "1:-1"},
        {p.item(atOne, 2), "2:-1"},
        {p.item(atOne, 3), nullptr},
        {p.item(atOne, 4), nullptr},
    };
    // The view gives the key of the consumption row, so the join back to ZUZYCIE_SUROWCOW finds
    // the item. LIST over no rows is NULL, which is read here as an empty string, the value
    // expected for nullptr.
    for (const auto &[item, expected] : items)
        EXPECT_EQ(
            s.value(QStringLiteral(
                        "SELECT LIST(M.STATUS || ':' || M.ZAMOWIENIE_STATUS) FROM V_ZSR_MRP M JOIN ZUZYCIE_SUROWCOW Z "
                        "ON Z.ID = M.ID WHERE Z.FK_ZSR_ZPRPZ = %1 AND M.FK_PRD = %2")
                        .arg(item, p.material)),
            expected ? QLatin1String(expected) : QString())
            << item.toStdString();
    // The MRP run's selection: the chosen states, orders approved or none, its warehouses and days.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT COUNT(*) || ':' || SUM(ILOSC_ZUZYTA) FROM V_ZSR_MRP WHERE STATUS IN (-1, 1, 2) AND "
                    "ZAMOWIENIE_STATUS IN (-1, 2) AND FK_MGZ IN (1) AND FK_PRD = %1 AND "
                    "(PLANOWANA_DATA_ZAKONCZENIA <= '2026-12-31' OR ZAMOWIENIE_TERMIN_REALIZACJI <= '2026-12-31')")
                    .arg(p.material)),
        QStringLiteral("3:6.0000"));

    // Planned production: items being planned or in production, what they have still to make.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT LIST(CAST(ILOSC AS INTEGER) || '@' || TERMIN_REALIZACJI, ' ') FROM V_MRP_PLANOWANA_PRODUKCJA "
                "WHERE FK_PRD = (SELECT FK_PRD FROM RECEPTURY WHERE ID = %1)")
                .arg(p.keys.at(QStringLiteral("@RCP")))),
        QString());
    // The query above found nothing for the recipe's product as it stood. Pointing the recipe at a
    // real product makes the same items show up, without any change to the items themselves.
    const QString product = sysdict::product(s, QStringLiteral("WYR-MRP"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET FK_PRD = %1 WHERE ID = %2")
                          .arg(product, p.keys.at(QStringLiteral("@RCP")))));
    // Three of the six items count as planned production. Each was created with 10 ordered and 3
    // made, so the smallest remainder is 10 - 3 = 7, and the date is the planned end of the
    // production order.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT COUNT(*) || ':' || MIN(CAST(ILOSC AS INTEGER)) || ':' || MIN(TERMIN_REALIZACJI) FROM "
                          "V_MRP_PLANOWANA_PRODUKCJA WHERE FK_PRD = ")
                      + product),
              QStringLiteral("3:7:2026-05-10"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The material of a consumption row: the product of the document line it names, else its recipe
// component's; a row with neither is no demand.
TEST_F(Planning, TheMaterialIsTheLinesProductElseTheComponents)
{
    DictionarySession s;
    Production p{s};
    // item() already writes one consumption row of 2 with no document line. It is the row that
    // depends on the component throughout this test.
    const QString item = p.item(p.order("ZP-MAT", 1), 1);
    // A product different from the component's material, so the result shows which of the two
    // sources was used.
    const QString other = sysdict::product(s, QStringLiteral("SUR-LINII"));
    const QString line = proddict::add(
        s, "G_DPZ_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) VALUES "
                       "(%1, ")
            + proddict::document(s, "ZO") + u',' + other + QStringLiteral(", 1, 'L', 5, 5)"));
    // The second row belongs to the same item and the same component as the first but also names
    // the document line. Its quantity of 5 against 2 tells the two rows apart in the result.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, FK_DPZ, ILOSC_ZUZYTA) "
                             "VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, %3, 5)")
                  .arg(item, p.keys.at(QStringLiteral("@SRC")), line)));
    // The inner SELECT sorts by quantity so that LIST meets the row of 2 before the row of 5;
    // without an order the joined text could come out either way round.
    const QString materials =
        QStringLiteral("SELECT LIST(FK_PRD || ':' || CAST(ILOSC_ZUZYTA AS INTEGER), ' ') FROM (SELECT M.FK_PRD, "
                       "M.ILOSC_ZUZYTA FROM V_ZSR_MRP M JOIN ZUZYCIE_SUROWCOW Z ON Z.ID = M.ID WHERE Z.FK_ZSR_ZPRPZ = "
                       "%1 ORDER BY M.ILOSC_ZUZYTA)")
            .arg(item);
    EXPECT_EQ(s.value(materials), QStringLiteral("%1:2 %2:5").arg(p.material, other));
    // Both product columns of the component are emptied, as the default product would otherwise
    // step in for the missing one. The query text is then run again unchanged.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET FK_PRD_SKLADNIK = 0, FK_PRD_DOMYSLNY = NULL "
                                     "WHERE ID = ")
                      + p.keys.at(QStringLiteral("@SRC"))));
    // The row of 2 has lost its only source and drops out of the view, while the row of 5 still
    // has its line's product.
    EXPECT_EQ(s.value(materials), QStringLiteral("%1:5").arg(other));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Planning, PlannedDeliveriesShowWhatIsStillToCome)
{
    DictionarySession s;
    const QString product = sysdict::product(s, QStringLiteral("DOST-MRP"));
    // Writes one supplier order with one line. due is pasted as SQL, so a date needs its own
    // quotes and "NULL" means the line has no date.
    const auto line = [&](int status, const char *quantity, const char *realised, const char *due) {
        const QString order = proddict::document(s, "ZD");
        // Starts with a comma because both branches below append it directly to the new status.
        const QString termin = QStringLiteral(", TERMIN_REALIZACJI = '2026-07-01'");
        // Status 2 has to go through approved(), which posts the document first; any other status
        // is set by a plain UPDATE.
        EXPECT_TRUE(status == 2 ? approved(s, order, termin)
                                : s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = %1%2 WHERE ID = %3")
                                            .arg(QString::number(status), termin, order)));
        // %3 is used twice, so quantity fills both ILOSC and ILOSC_JM, and the delivered part goes
        // to RD_ILOSC_ZREALIZOWANA.
        EXPECT_TRUE(s.run(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "RD_ILOSC_ZREALIZOWANA, TERMIN_REALIZACJI) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', "
                           "%3, %3, %4, %5)")
                .arg(order, product, QLatin1String(quantity), QLatin1String(realised), QLatin1String(due))));
    };
    // 10 ordered less 4 delivered leaves 6, due on the line's own date, which takes precedence
    // over the order's 2026-07-01.
    line(2, "10", "4", "'2026-06-15'");
    // Nothing delivered, so all 5 are still to come. The line has no date and falls back to that
    // of its order.
    line(2, "5", "0", "NULL");
    // Fully delivered: 3 - 3 leaves nothing, and the line must not appear, not even with a
    // quantity of 0.
    line(2, "3", "3", "NULL");
    // Its order stays at status 1, so the 8 are not counted as a planned delivery.
    line(1, "8", "0", "NULL");
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(CAST(ILOSC AS INTEGER) || '@' || TERMIN_REALIZACJI, ' ') FROM (SELECT * FROM "
                          "V_MRP_PLANOWANE_DOSTAWY WHERE FK_PRD = %1 ORDER BY TERMIN_REALIZACJI)")
                          .arg(product)),
              QStringLiteral("6@2026-06-15 5@2026-07-01"));
}

TEST_F(Planning, DemandLinesWithStockShortagesAndTheirOrders)
{
    DictionarySession s;
    Production p{s};
    const QString order = p.order("ZP-ZPT", 1);
    // Its consumption row of 2 is the first demand line, the one that shows ZPRPZ_STATUS 2 below.
    p.item(order, 2);
    // A second line: a customer order of 4 of the material, approved, not yet in production.
    const QString customer = proddict::document(s, "ZO");
    // The week 23 set together with the approval is what V_ZPT_ZAMOWIENIE_TYDZIEN has to return
    // for this order.
    ASSERT_TRUE(approved(s, customer, QStringLiteral(", TYDZIEN = 23")));
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) VALUES "
                       "(NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 4, 4)")
            .arg(customer, p.material)));
    // 3 in stock in warehouse 1, 1 of it reserved.
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ, ILOSC_ZAM_DOSTAWCY) VALUES "
                             "(NEXT VALUE FOR G_STN_ID, %1, 1, 3, 1, 6)")
                  .arg(p.material)));
    // Available stock is 3 - 1 = 2. The customer line needs 4, so 2 are missing, 2 + 5 = 7 up to
    // the minimum, worth 2 * 2.5 = 5.00. The production line needs 2, so 0 are missing, 5 up to
    // the minimum, worth 0.00. Each line is measured against the full 2 available, not against
    // what the other leaves. The closing 6 is the quantity on order with suppliers.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(ZPRPZ_STATUS || ':' || CAST(ILOSC_NIEZAREZERWOWANA AS INTEGER) || ':' || "
                          "CAST(STAN_DYSPOZYCYJNY AS INTEGER) || ':' || CAST(ILOSC_BRAKUJACA AS INTEGER) || ':' || "
                          "CAST(ILOSC_BRAKUJACA_DO_MIN AS INTEGER) || ':' || WARTOSC_BAZOWA_BRAK || ':' || "
                          "COALESCE(DEW_ID_ZAMOWIENIE, 0) || ':' || CAST(ILOSC_ZAMOWIONA AS INTEGER), ' ') "
                          "FROM (SELECT * FROM V_ZAPOTRZEBOWANIE_STANY WHERE ID = %1 ORDER BY ZPRPZ_STATUS)")
                          .arg(p.material)),
              QStringLiteral("-1:4:2:2:7:5.00:%1:6 2:2:2:0:5:0.00:0:6").arg(customer));
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT LIST(DEW_TYDZIEN_PRODUKCYJNY) FROM V_ZPT_ZAMOWIENIE_TYDZIEN WHERE DEW_ID_ZAMOWIENIE = ")
                + customer),
        QStringLiteral("23"));
    // The same two lines seen by product: 4 from the customer order and 2 from production make
    // 6.0000.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) || ':' || SUM(ILOSC_POTRZEBNA) || ':' || MIN(NUMER_KOMPLETU) FROM "
                               "V_ZAPOTRZEBOWANIE_PRODUKT WHERE ID = ")
                + p.material),
        QStringLiteral("2:6.0000:0"));

    // By production order: the login's demand of the material gives the stock figures.
    const QString &login = proddict::LoginId;
    // Taken before the login has a row in ZAPOTRZEBOWANIE: the consumption row alone does not make
    // the production order appear in this view.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZAPOTRZEBOWANIE_ZPR WHERE FK_PRD = ") + p.material),
              QStringLiteral("0"));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_RAZEM, ILOSC_REZ_RAZEM) "
                             "VALUES (%1, %2, 1.5, 1)")
                  .arg(login, p.material)));
    // One row comes back, for the production order; the customer order's line has no place in it.
    // The figures 2.5000 and 0.5000 differ from the 2 and 0 that the stock view gave for the same
    // production line, because here the login's totals count too.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT LIST(ID || ':' || KOD || ':' || STATUS || ':' || STAN || ':' || ILOSC_BRAKUJACA) FROM "
                    "V_ZAPOTRZEBOWANIE_ZPR WHERE FK_LGW = %1 AND FK_PRD = %2")
                    .arg(login, p.material)),
        QStringLiteral("%1:ZP-ZPT:1:2.5000:0.5000").arg(order));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace

// The material kept on a consumption row follows every change that can move it: the row's own keys,
// its document line's product, insert (the line key is no foreign key: a row may name a line written
// later) and the row leaving it, its component's products and delete (the key sets the row's to NULL).
// A deleted line no longer leaves its row behind falling back to the component: the row goes with it.
// The planning views' narrow copy of the row follows it through every step, its item moved and its
// deletion among them.
TEST_F(Planning, TheRowsKeptMaterialFollowsItsLineAndComponent)
{
    // This test stands after the closing brace of the unnamed namespace, but Planning and
    // Production are still visible, since names of an unnamed namespace can be used in the rest of
    // the same source file.
    DictionarySession s;
    Production p{s};
    const QString item = p.item(p.order("ZP-RD", 1), 1);
    const QString a = sysdict::product(s, QStringLiteral("RD-A"));
    const QString b = sysdict::product(s, QStringLiteral("RD-B"));
    const QString c = sysdict::product(s, QStringLiteral("RD-C"));
    const QString d = sysdict::product(s, QStringLiteral("RD-D"));
    const QString dew = proddict::document(s, "ZO");
    // Adds a further component to the same recipe. The row under test uses these and not the
    // shared @SRC, so the update inside item() cannot touch its material.
    const auto component = [&](const QString &product) {
        return proddict::add(
            s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (%1, ")
                + p.keys.at(QStringLiteral("@RCP")) + u',' + product + QStringLiteral(", 1)"));
    };
    const QString first = component(a), second = component(d);
    // Only the key is drawn here; the line itself is written in the fourth step. That lets the row
    // name a line which does not exist yet.
    const QString line = sysdict::key(s, "G_DPZ_ID");
    const QString row = proddict::add(
        s, "G_ZSR_ID",
        QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA) VALUES (%1, ") + item
            + u',' + first + QStringLiteral(", 7)"));
    // The steps build on one another and cannot be reordered. Material a comes from the component,
    // then b as its default product; naming the unwritten line keeps b, writing it gives c,
    // changing its product gives a. A new component default c changes nothing while the line
    // rules, and shows once the line is dropped. The second component gives d, its deletion leaves
    // nothing, and a value written straight into RD_FK_PRD does not stay.
    const struct
    {
        QString change;
        QString material;   // "" for none
    } steps[] = {
        {QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = 7 WHERE ID = ") + row, a},
        {QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET FK_PRD_SKLADNIK = 0, FK_PRD_DOMYSLNY = %1 WHERE ID = %2")
             .arg(b, first),
         b},
        {QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_DPZ = %1 WHERE ID = %2").arg(line, row), b},
        {QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) VALUES "
                        "(%1, %2, %3, 1, 'L', 7, 7)")
             .arg(line, dew, c),
         c},
        {QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_PRD = %1 WHERE ID = %2").arg(a, line), a},
        {QStringLiteral("UPDATE SKLADNIKI_RECEPTURY SET FK_PRD_DOMYSLNY = %1 WHERE ID = %2").arg(c, first), a},
        {QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_DPZ = 0 WHERE ID = ") + row, c},
        {QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_ZSR_SRC = %1 WHERE ID = %2").arg(second, row), d},
        {QStringLiteral("DELETE FROM SKLADNIKI_RECEPTURY WHERE ID = ") + second, QString()},
        {QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET RD_FK_PRD = %1 WHERE ID = %2").arg(a, row), QString()},
    };
    // The kept material beside the rule computed from the row's line and component as they are now.
    const QString kept = QStringLiteral("SELECT COALESCE(Z.RD_FK_PRD, 0) || ':' || COALESCE(COALESCE(IIF(Z.FK_DPZ > 0, "
                                        "(SELECT D.FK_PRD FROM DOKUMENTY_POZYCJE D WHERE D.ID = Z.FK_DPZ), NULL), "
                                        "NULLIF(C.FK_PRD_SKLADNIK, 0), C.FK_PRD_DOMYSLNY), 0) FROM ZUZYCIE_SUROWCOW Z "
                                        "LEFT JOIN SKLADNIKI_RECEPTURY C ON C.ID = Z.FK_ZSR_SRC WHERE Z.ID = ")
        + row;
    const QString demand = QStringLiteral("SELECT COUNT(*) FROM V_ZSR_MRP WHERE ID = ") + row;
    // Builds the same text from whichever table is named, so the row and its narrow copy can be
    // compared column by column in one go.
    const auto copied = [&](const char *table) {
        return s.value(
            QStringLiteral("SELECT LIST(ID || ':' || COALESCE(FK_ZSR_ZPRPZ, 0) || ':' || COALESCE(RD_FK_PRD, "
                           "0) || ':' || FK_DPZ || ':' || ILOSC_ZUZYTA) FROM %1 WHERE ID = %2")
                .arg(QLatin1String(table), row));
    };
    // Created before the steps start but used after them, as the target for moving the row to
    // another item.
    const QString otherItem = p.item(p.order("ZP-RD-2", 1), 2);
    // ASSERT ends the test at the first step that is refused, as the later ones would run on a
    // state they do not expect. SCOPED_TRACE adds the statement to the message of any check that
    // fails inside the loop.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change.toStdString());
        ASSERT_TRUE(s.run(step.change)) << s.lastRefusal().toStdString();
        const QString m = step.material.isEmpty() ? QStringLiteral("0") : step.material;
        // The first half is the stored column, the second the rule computed afresh; both must
        // equal the step's material, with 0 standing for none. Comparing the two halves with each
        // other alone would miss a step where both are wrong.
        EXPECT_EQ(s.value(kept), m + u':' + m);
        // A row without material has to vanish from the demand view, and a row with one appears
        // exactly once.
        EXPECT_EQ(s.value(demand), step.material.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(copied("ZUZYCIE_SUROWCOW_PLAN"), copied("ZUZYCIE_SUROWCOW"));
    }
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_ZSR_ZPRPZ = %1 WHERE ID = %2").arg(otherItem, row)));
    EXPECT_EQ(copied("ZUZYCIE_SUROWCOW_PLAN"), copied("ZUZYCIE_SUROWCOW"));
    // The seventh step took the row off the line, so it is tied to it again; otherwise the
    // deletion below would not concern it.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET FK_DPZ = %1 WHERE ID = %2").arg(line, row)));
    EXPECT_EQ(copied("ZUZYCIE_SUROWCOW_PLAN"), copied("ZUZYCIE_SUROWCOW"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + line));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE ID = ") + row), QStringLiteral("0"));
    // The copy has to go together with the row: a leftover would keep counting as demand in the
    // planning views.
    EXPECT_EQ(copied("ZUZYCIE_SUROWCOW_PLAN"), QString());
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}
