// SPDX-License-Identifier: GPL-3.0-or-later
// The sales report's three views over small fixtures of documents written directly: their records,
// the purchase value, profit, margin and markup of a line, the buyer's and the product's columns, and
// the report's conditions written against the report's record and run on the other two views.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "ZatwierdzonySql.h"
#include "uvynView.h"

#include <algorithm>

using namespace vyn::dict;
using namespace sysdict;
namespace salesreport {

// These names serve both as keys for looking up the records and as view names spliced into the
// SQL, so a renamed view has to change in the database and here together.
const char *const kReport = "V_DPZ_RAPORT_SPRZEDAZY";
const char *const kByContractor = "V_DPZ_RAPORT_SPRZEDAZY_KNT";
const char *const kByProduct = "V_DPZ_RAPORT_SPRZEDAZY_PRD";

// A sales line written directly: quantity in the base unit, quantity and price in the line's unit.
QString line(DictionarySession &s, const QString &dew, const QString &prd, const QString &quantity,
             const QString &unitQuantity, const QString &price, const QString &purchasePrice,
             const QString &discount = QStringLiteral("0"), const QString &unit = QStringLiteral("SZT"))
{
    // The numbers go in as bare SQL text, while the unit is quoted here, so callers pass it
    // without quotes. The base unit is SZT whatever the line's unit is: two cartons of 12 are
    // quantity 24, unitQuantity 2 and unit KRT. A discount is negative when it lowers the price.
    // %1 is left for the line's key, which is returned.
    return stockdb::add(s, "G_DPZ_ID",
                        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                       "ILOSC_JM, JM_KOD, JM_BAZOWA_KOD, CENA_WALUTA, CENA_ZAKUPU, RABAT) VALUES (%1, ")
                            + QStringList{dew, prd, QStringLiteral("1"), QStringLiteral("'R'"), quantity, unitQuantity,
                                          u'\'' + unit + u'\'', QStringLiteral("'SZT'"), price, purchasePrice, discount}
                                  .join(QStringLiteral(", "))
                            + u')');
}

// A draft header of the kind with its sale date.
QString dated(DictionarySession &s, const char *kind, const QString &saleDate, const QString &extra = QString(),
              const QString &values = QString())
{
    // extra and values continue the column list and the value list, so each starts with its own
    // comma and both name the same columns in the same order, such as ", KWL_KURS" with ", 4".
    return stockdb::header(s, kind, QStringLiteral(", DATA_EWIDENCJI") + extra, u", '" + saleDate + u'\'' + values);
}

// A refused approval is reported but does not stop the test, so checks after it may fail as a
// consequence.
void approve(DictionarySession &s, const QString &dew)
{
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew)));
}

// The keys of the rows of `view` under `where`, in key order.
QString idsWhere(DictionarySession &s, const char *view, const QString &where)
{
    // where is spliced in whole and must bring its own WHERE keyword. Both arguments are replaced
    // in one call, so a percent sign inside the condition is not taken for a placeholder. Sorting
    // in the inner query makes the list comparable as text.
    return s.value(
        QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM %1 %2 ORDER BY ID)").arg(QLatin1String(view), where));
}

}   // namespace salesreport

using namespace salesreport;

TEST(SalesReportRecords, ColumnsFlagsAndCaptions)
{
    const struct
    {
        const char *name;
        // The exact size of the record: a column added to or taken from one of the views has to be
        // counted here too.
        int columns;
    } records[] = {{kReport, 34}, {kByContractor, 43}, {kByProduct, 43}};
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
        // Compared with the same number as the line above, so that a repeated name, which the
        // plain column count would accept, is noticed.
        EXPECT_EQ(int(keysOf(r.name).size()), r.columns) << "a name inserted twice";
        EXPECT_EQ(QLatin1String(record(r.name).key), QLatin1String("ID"));
        for (const Column &c : record(r.name).columns) {
            // These records only describe rows that are read, and no column may ask for a value or
            // for uniqueness.
            EXPECT_FALSE(c.required) << c.name;
            EXPECT_FALSE(c.unique) << c.name;
            // The pointer is tested before it is read, so a null caption fails the check like an
            // empty one does.
            EXPECT_TRUE(c.caption && *c.caption) << c.name;
            // Every caption of the two attribute views is the column's name.
            if (QLatin1String(r.name) != QLatin1String(kReport)) {
                EXPECT_EQ(QLatin1String(c.caption), QLatin1String(c.name));
            }
        }
    }
    // The columns a condition of the report names have one type in all three.
    for (const char *column : {"DEW_STATUS", "DEW_DATA_EWIDENCJI", "DKM_NIEOBROTOWY", "FK_KNT", "FK_DKM", "ID"}) {
        SCOPED_TRACE(column);
        // Holds the type of this one column from each record that has it, in the order of the
        // views.
        std::vector<FieldType> types;
        for (const char *name : {kReport, kByContractor, kByProduct})
            for (const Column &c : record(name).columns)
                if (QLatin1String(c.name) == QLatin1String(column))
                    types.push_back(c.type);
        // This has to stop the test, since the next line reads three elements. A column absent
        // from one record would leave only two types here.
        ASSERT_EQ(types.size(), 3u);
        EXPECT_TRUE(types[0] == types[1] && types[1] == types[2]);
    }

    DictionarySession s;
    const struct
    {
        // The loop above leaves no column of these records without a caption, so an empty text
        // here marks a name that the view does not have. FK_GPU, for example, belongs to the view
        // by product alone, and the product's code is PRD_KOD in the report but KOD in the other
        // two.
        const char *view, *column, *caption;
    } captions[] = {
        {kReport, "DEW_DATA_EWIDENCJI", "Data sprzedaży"},
        {kReport, "DPZ_LP", "Lp"},
        {kReport, "PRD_KOD", "Asortyment"},
        {kReport, "KWOTA_RABATU_JM", "Kwota rabatu / Jm"},
        {kReport, "MARZA", "Marża %"},
        {kReport, "KOD", ""},
        {kReport, "NAZWA", ""},
        {kReport, "OPIS", ""},
        {kReport, "FK_GPU", ""},
        {kByContractor, "DEW_DATA_EWIDENCJI", "DEW_DATA_EWIDENCJI"},
        {kByContractor, "DPZ_LP", "DPZ_LP"},
        {kByContractor, "PRD_KOD", ""},
        {kByContractor, "FK_GPU", ""},
        {kByContractor, "GRUPA", "GRUPA"},
        {kByProduct, "PRD_NAZWA", ""},
        {kByProduct, "PRD_OPIS", ""},
        {kByProduct, "FK_GPU", "FK_GPU"},
        {kByProduct, "KOD", "KOD"},
    };
    for (const auto &c : captions) {
        SCOPED_TRACE(std::string(c.view) + "." + c.column);
        // The expected texts hold Polish letters in UTF-8, which a Latin-1 conversion would
        // garble.
        EXPECT_EQ(s.view(QLatin1String(c.view)).getDescription(QLatin1String(c.column)), QString::fromUtf8(c.caption));
    }
}

// A line's purchase and sales values, discount, profit, margin and markup, each NULL where its
// divisor is 0; every line once in every view.
TEST(SalesReportViews, ProfitMarginAndMarkupOfALine)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("RPT-A"));
    const QString fa = dated(s, "FA", QStringLiteral("2025-03-05"));
    // Only the rate is set on this header. Its line costs 10 x 4 = 40 to the buyer, while the
    // purchase price of 30 is taken as it stands, not multiplied by the rate, which leaves a
    // profit of 10.
    const QString eur =
        dated(s, "FA", QStringLiteral("2025-03-05"), QStringLiteral(", KWL_KURS"), QStringLiteral(", 4"));
    // In the first case the purchase is 3 x 100 = 300 and the sale 3 x 120 = 360. The profit of 60
    // is 20 a unit, a margin of 60 / 360 = 16.67 % and a markup of 60 / 300 = 20 %. The cartons
    // show which quantity is used where: the sale is 2 x 240 = 480, the purchase 24 x 8 = 192, and
    // the profit of 288 is divided by 24 base units, giving 12.
    const struct
    {
        const char *name;
        QString dew, quantity, unitQuantity, price, purchasePrice, discount, unit;
        const char *expected;   // ILOSC|JM_KOD|WARTOSC_ZAKUPU|WARTOSC_SPRZEDAZY|ZYSK|ZYSK_JM|MARZA|NARZUT
        // CENA_SPRZEDAZY_BAZOWA is the price of a base unit before the discount and CENA_SPRZEDAZY
        // the price after it. At 20 % off 150 they are 150 and 120, so the discount is 30 a unit
        // and 90 for 3 units. A carton of 12 at 240 gives 20 for both.
        const char *prices;     // CENA_SPRZEDAZY_BAZOWA|CENA_SPRZEDAZY|RABAT|KWOTA_RABATU_JM|KWOTA_RABATU
    } cases[] = {
        {"3 sold at 120 net, bought at 100", fa, "3", "3", "120", "100", "0", "SZT",
         "3.0000|SZT|300.0000|360.0000|60.0000|20.00|16.67|20.00", "120.0000|120.0000|0.0000|0.0000|0.0000"},
        {"no purchase price", fa, "2", "2", "50", "0", "0", "SZT", "2.0000|SZT|0.0000|100.0000|100.0000|50.00|100.00|-",
         "50.0000|50.0000|0.0000|0.0000|0.0000"},
        {"given away", fa, "2", "2", "0", "10", "0", "SZT", "2.0000|SZT|20.0000|0.0000|-20.0000|-10.00|-|-100.00",
         "0.0000|0.0000|0.0000|0.0000|0.0000"},
        {"20 % off 150", fa, "3", "3", "150", "100", "-20", "SZT",
         "3.0000|SZT|300.0000|360.0000|60.0000|20.00|16.67|20.00", "150.0000|120.0000|-20.0000|30.0000|90.0000"},
        {"two cartons of 12 at 240", fa, "24", "2", "240", "8", "0", "KRT",
         "24.0000|SZT|192.0000|480.0000|288.0000|12.00|60.00|150.00", "20.0000|20.0000|0.0000|0.0000|0.0000"},
        {"10 EUR at rate 4", eur, "1", "1", "10", "30", "0", "SZT",
         "1.0000|SZT|30.0000|40.0000|10.0000|10.00|25.00|33.33", "40.0000|40.0000|0.0000|0.0000|0.0000"},
    };
    // A dash stands for NULL, because a single NULL would otherwise turn the whole joined text
    // into NULL. The given-away line needs it: its sale is 0, so it has no margin, while its
    // markup is -20 / 20 = -100 %. The casts bring the quotients to two decimals, so digits beyond
    // these are not compared.
    const QString figures = QStringLiteral(
        "SELECT ILOSC || '|' || JM_KOD || '|' || WARTOSC_ZAKUPU || '|' || WARTOSC_SPRZEDAZY || '|' || ZYSK || '|' "
        "|| COALESCE(CAST(ZYSK_JM AS NUMERIC(18,2)), '-') || '|' || COALESCE(CAST(MARZA AS NUMERIC(18,2)), '-') || "
        "'|' || COALESCE(CAST(NARZUT AS NUMERIC(18,2)), '-') FROM %1 WHERE ID = %2");
    const QString prices = QStringLiteral("SELECT CENA_SPRZEDAZY_BAZOWA || '|' || CENA_SPRZEDAZY || '|' || RABAT || "
                                          "'|' || KWOTA_RABATU_JM || '|' || KWOTA_RABATU FROM %1 WHERE ID = %2");
    QStringList ids;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id =
            line(s, c.dew, prd, c.quantity, c.unitQuantity, c.price, c.purchasePrice, c.discount, c.unit);
        ids << id;
        // The three views must give the same figures for the same line, so one expected text
        // serves them all.
        for (const char *view : {kReport, kByContractor, kByProduct}) {
            SCOPED_TRACE(view);
            EXPECT_EQ(s.value(figures.arg(QLatin1String(view), id)), QLatin1String(c.expected));
            EXPECT_EQ(s.value(prices.arg(QLatin1String(view), id)), QLatin1String(c.prices));
        }
    }
    // The sums the report's group footers take stay exact: the profit is the values' difference.
    EXPECT_EQ(s.value(QStringLiteral("SELECT SUM(WARTOSC_SPRZEDAZY) - SUM(WARTOSC_ZAKUPU) - SUM(ZYSK) FROM %1 WHERE "
                                     "FK_DEW IN (%2, %3)")
                          .arg(QLatin1String(kReport), fa, eur))
                  .toDouble(),
              0.0);
    // No join repeats a line, over the whole database as over the fixture.
    for (const char *view : {kReport, kByContractor, kByProduct}) {
        SCOPED_TRACE(view);
        // Equal counts mean that no key comes twice. The lower bound of 6, the number of lines
        // written above, keeps an empty view from passing, as 0 = 0 would.
        EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(COUNT(*) = COUNT(DISTINCT ID) AND COUNT(*) >= 6, 'tak', 'nie') "
                                         "FROM %1")
                              .arg(QLatin1String(view))),
                  QStringLiteral("tak"));
        // Five of the lines are on the first document and one on the document with the rate. This
        // also catches a line dropped by a join, which the check of distinct keys cannot see.
        EXPECT_EQ(
            s.value(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FK_DEW IN (%2, %3)").arg(QLatin1String(view), fa, eur)),
            QStringLiteral("6"));
    }
}

// Only lines of sales documents, with the buyer's attributes (its groups' codes) and the product's.
TEST(SalesReportViews, BuyerAndProductColumns)
{
    DictionarySession s;
    const QString gpu = stockdb::add(
        s, "G_GPU_ID", QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'RPT-GPU')"));
    // The product is marked as a service by USLUGA 1, which the last check of this test expects to
    // read as PRD_TYP 2 in the view by product.
    const QString prd = product(s, QStringLiteral("RPT-B"), QStringLiteral(", NAZWA, OPIS, FK_GPU, USLUGA"),
                                QStringLiteral(", 'Usługa B', 'Opis B', %1, 1").arg(gpu));
    // The key is taken before the insert because the group links and the header refer to it later.
    const QString knt = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, WOJEWODZTWO, REGION, STATUS, VAT, "
                                     "EXPORT, ODBIORCA, DOSTAWCA, KRAJ_STATUS) VALUES (%1, 'RPT-K', 'Nabywca', "
                                     "'mazowieckie', 'Centrum', 1, 1, 0, 1, 0, 2)")
                          .arg(knt)));
    // Two groups for one buyer would double the line if the view simply joined them. They have to
    // end up as one text in GRUPA instead.
    for (const char *group : {"HURT", "VIP"}) {
        const QString kgr = stockdb::add(s, "G_KGR_ID",
                                         QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD) VALUES (%1, '")
                                             + QLatin1String(group) + u"')");
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO KNT_2_KGR (FK_K2K_KGR, FK_K2K_KNT) VALUES (%1, %2)").arg(kgr, knt)));
    }
    const QString fa = dated(s, "FA", QStringLiteral("2025-03-05"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1, KNT_NAZWA = 'Nabywca', SERIA = 'R' "
                                     "WHERE ID = %2")
                          .arg(knt, fa)));
    const QString sold =
        line(s, fa, prd, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("4"));
    // This receipt is given no buyer here, in contrast to the invoice updated above.
    const QString anonymous = line(s, dated(s, "PA", QStringLiteral("2025-03-05")), prd, QStringLiteral("1"),
                                   QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("4"));
    // Purchases, receipts and issues are no sales.
    QStringList others;
    // The same product, date and price as in the sold lines, so that the kind of document is all
    // that can keep these lines out.
    for (const char *kind : {"FZ", "PZ", "WZ", "ZO"})
        others << line(s, dated(s, kind, QStringLiteral("2025-03-05")), prd, QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("10"), QStringLiteral("4"));
    for (const char *view : {kReport, kByContractor, kByProduct}) {
        SCOPED_TRACE(view);
        // The expected order relies on keys rising as lines are written: the invoice line was made
        // before the receipt line.
        EXPECT_EQ(idsWhere(s, view, QStringLiteral("WHERE FK_PRD = ") + prd), sold + u',' + anonymous);
    }

    // %1 stands twice in the expected text, as the document's key and inside its number, and one
    // arg call fills both. The header's issue date of 2025-03-01 and the sale date of 2025-03-05
    // differ so that the two columns cannot be mistaken for each other.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW || '|' || FK_DKM || '|' || DEW_KOD || '|' || SERIA || '|' || "
                                     "KNT_KOD || '|' || KNT_NAZWA || '|' || PRD_KOD || '|' || PRD_NAZWA || '|' || "
                                     "PRD_OPIS || '|' || DPZ_LP || '|' || FK_WLT || '|' || DEW_DATA_WYSTAWIENIA || "
                                     "'|' || DEW_DATA_EWIDENCJI FROM V_DPZ_RAPORT_SPRZEDAZY WHERE ID = ")
                      + sold),
              QStringLiteral("%1|7|T/%1|R|RPT-K|Nabywca|RPT-B|Usługa B|Opis B|1|1|2025-03-01|2025-03-05").arg(fa));
    // GRUPA is selected last so that it can be cut off the end of the row and compared separately.
    const QString buyer = QStringLiteral(
        "SELECT KOD || '|' || NAZWA || '|' || OPIS || '|' || WOJEWODZTWO || '|' || REGION || '|' || STATUS || '|' || "
        "VAT || '|' || EXPORT || '|' || ODBIORCA || '|' || DOSTAWCA || '|' || KRAJ_STATUS || '|' || "
        "COALESCE(GRUPA, '-') FROM V_DPZ_RAPORT_SPRZEDAZY_KNT WHERE ID = %1");
    const QString row = s.value(buyer.arg(sold));
    const QString groups = row.section(u'|', -1);
    EXPECT_EQ(row.section(u'|', 0, -2), QStringLiteral("RPT-B|Usługa B|Opis B|mazowieckie|Centrum|1|1|0|1|0|2"));
    // The order in which the view lists the group codes is not part of the check, so they are
    // split at the comma and space and sorted first.
    QStringList codes = groups.split(QStringLiteral(", "));
    codes.sort();
    EXPECT_EQ(codes, QStringList({"HURT", "VIP"})) << groups.toStdString();
    // The unspecified buyer of a till receipt belongs to no group.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COALESCE(GRUPA, '-') FROM V_DPZ_RAPORT_SPRZEDAZY_KNT WHERE ID = ") + anonymous),
        QStringLiteral("-"));
    // The expected row is read from the product itself, with a literal 2 in the place of PRD_TYP,
    // so the key columns are compared without writing down the defaults a new product gets.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || FK_KNT_DOSTAWCA || '|' || PRD_TYP || '|' || FK_GPU || '|' "
                               "|| FK_GPR || '|' || FK_KPR || '|' || FK_RDZ || '|' || FK_REL || '|' || FK_GCNAS "
                               "|| '|' || FK_GCNPR FROM V_DPZ_RAPORT_SPRZEDAZY_PRD WHERE ID = ")
                + sold),
        s.value(QStringLiteral("SELECT KOD || '|' || FK_KNT_DOSTAWCA || '|2|' || FK_GPU || '|' || FK_GPR || '|' "
                               "|| FK_KPR || '|' || FK_RDZ || '|' || FK_REL || '|' || FK_GCNAS || '|' || FK_GCNPR "
                               "FROM PRODUKTY WHERE ID = ")
                + prd));
}

// The report's conditions, written against the report's record as the two prints write them, run
// unchanged on the views by contractor and by product and keep exactly the matching lines.
TEST(SalesReportViews, ReportConditionsRunOnTheOtherViews)
{
    DictionarySession s;
    // A further kind of document with NIEOBROTOWY 1. Its lines do appear in the views, and only
    // the condition on DKM_NIEOBROTOWY leaves them out.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, "
                                     "FK_DKM_DGR, NIEOBROTOWY) VALUES (GEN_ID(G_DKM_ID, 1), 'FANO', 'FANO', "
                                     "'Sprzedaż poza obrotem', 1, 1, -1, 3, 1)")));
    const QString gpu = stockdb::add(
        s, "G_GPU_ID", QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'RPT-GPU2')"));
    // The two products differ in their group, which the condition on FK_GPU uses, and their codes
    // sort G before H, which the ordered query near the end uses.
    const QString inGroup = product(s, QStringLiteral("RPT-G"), QStringLiteral(", FK_GPU"), u", " + gpu);
    const QString other = product(s, QStringLiteral("RPT-H"));
    const auto sale = [&](const char *kind, const char *date, bool approve, const QString &prd) {
        const QString dew = dated(s, kind, QLatin1String(date));
        const QString id =
            line(s, dew, prd, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("4"));
        // The parameter has the same name as the helper and hides it, so the call has to be
        // qualified.
        if (approve)
            salesreport::approve(s, dew);
        return id;
    };
    // The dates sit on the edges of March: 2025-03-31 must be kept, 2025-04-01 and 2025-02-28 must
    // not. The draft lies inside the month, so only its status can exclude it. The order of
    // creation matters too: with equal product codes and issue dates, the ordered query below
    // falls back on the document's key and gives march, april, february.
    const QString march = sale("FA", "2025-03-10", true, inGroup);
    const QString marchOther = sale("FA", "2025-03-31", true, other);
    const QString draft = sale("FA", "2025-03-12", false, inGroup);
    const QString april = sale("FA", "2025-04-01", true, inGroup);
    const QString february = sale("FA", "2025-02-28", true, inGroup);
    const QString outside = sale("FANO", "2025-03-15", true, inGroup);
    const QStringList fixture = {march, marchOther, draft, april, february, outside};

    using namespace vynSqlGlobal;
    // Builds the condition text from the report's view, whichever view it is then run on. The
    // status condition is put in for every call, so the text is not empty and the AND that follows
    // has something to continue. The list of fixture keys keeps other lines in the database from
    // changing the result.
    const auto where = [&](const QString &from, const QString &to, bool allKinds, const QString &group) -> QString {
        TvynConditions c;
        c.emplace(QStringLiteral("DEW_STATUS"), TvynDbWhereConditions(woEqual, QStringLiteral("2"), {}, false, false));
        if (!group.isEmpty())
            c.emplace(QStringLiteral("FK_GPU"), TvynDbWhereConditions(woEqual, group, {}, false, false));
        if (!allKinds)
            c.emplace(QStringLiteral("DKM_NIEOBROTOWY"),
                      TvynDbWhereConditions(woEqual, QStringLiteral("0"), {}, false, false));
        // Both ends of the period are stored under the same column name, so the container has to
        // accept a repeated key. If it kept one entry for each name, the upper limit would be lost
        // and the March cases would also return the line of 2025-04-01.
        if (!from.isEmpty())
            c.emplace(QStringLiteral("DEW_DATA_EWIDENCJI"),
                      TvynDbWhereConditions(woGreaterOrEqual, from, {}, false, false));
        if (!to.isEmpty())
            c.emplace(QStringLiteral("DEW_DATA_EWIDENCJI"), TvynDbWhereConditions(woLessOrEqual, to, {}, false, false));
        return s.view(QLatin1String(kReport)).MakeWhere(&c, QString()) + QStringLiteral(" AND ID IN (")
            + fixture.join(u',') + u')';
    };
    // Keys are sorted as numbers, as the database sorts them. As text, 10 would come before 9 and
    // the lists would differ once the keys gain a digit.
    const auto ids = [](std::initializer_list<QString> list) {
        QStringList l(list);
        std::sort(l.begin(), l.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return l.join(u',');
    };
    // An empty from, to or group leaves that condition out. Outside differs from the March lines
    // only by its kind, so the first two cases differ by that one line. The draft is expected in
    // none of them.
    const struct
    {
        const char *name;
        QString from, to;
        bool allKinds;
        QString group;
        QString expected;
    } cases[] = {
        {"March, turnover only", "2025-03-01", "2025-03-31", false, "", ids({march, marchOther})},
        {"March with every kind", "2025-03-01", "2025-03-31", true, "", ids({march, marchOther, outside})},
        {"no dates", "", "", false, "", ids({march, marchOther, april, february})},
        {"from April on", "2025-04-01", "", false, "", ids({april})},
        {"up to February", "", "2025-02-28", false, "", ids({february})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *view : {kReport, kByContractor, kByProduct}) {
            SCOPED_TRACE(view);
            EXPECT_EQ(idsWhere(s, view, where(c.from, c.to, c.allKinds, c.group)), c.expected);
        }
    }
    // The by-product print's group: a column of that view only.
    EXPECT_EQ(idsWhere(s, kByProduct, where(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), false, gpu)),
              march);
    // Covers the conditions run so far in this test, including the one on FK_GPU, a column that
    // the report's own record does not have.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
    // The prints' own text and ordering run as they stand.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT * FROM V_DPZ_RAPORT_SPRZEDAZY_PRD ")
                      + where(QString(), QString(), false, QString())
                      + QStringLiteral(" ORDER BY KOD COLLATE UNICODE_CI, DEW_DATA_WYSTAWIENIA, FK_DEW, DPZ_LP)")),
              QStringList({march, april, february, marchOther}).join(u','));
    // COUNT gives a number even when no row matches, so an empty answer would mean that the
    // statement did not run. The order of the rows is not checked here.
    EXPECT_FALSE(
        s.value(QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM V_DPZ_RAPORT_SPRZEDAZY_KNT ")
                + where(QString(), QString(), false, QString())
                + QStringLiteral(" ORDER BY KNT_KOD COLLATE UNICODE_CI, DEW_DATA_WYSTAWIENIA, FK_DEW, DPZ_LP)"))
            .isEmpty());
}

// The product texts the report by product joins to its sorted rows: one row per product with its
// own name and description, through every change of a product and its deletion.
TEST(SalesReportViews, ReportProductTextsAreEachProductsOwn)
{
    DictionarySession s;
    // The three products have different parts: one with both texts, one with a NULL name and no
    // description, and one that is deleted later.
    const QString named = sysdict::product(s, QStringLiteral("RAP-Ż1"), QStringLiteral(", NAZWA, OPIS"),
                                           QStringLiteral(", 'Żagiel', 'Płótno'"));
    const QString bare = sysdict::product(s, QStringLiteral("RAP-2"), QStringLiteral(", NAZWA"), ", NULL");
    const QString gone = sysdict::product(s, QStringLiteral("RAP-3"), QString(), QString());
    // The tilde stands for NULL, which keeps a NULL text apart from an empty one and stops it from
    // wiping out the whole row. Sorting by key lets the two sources be compared as one text, over
    // the whole table and not just these products.
    const auto rows = [&](const char *source) {
        return s.value(QStringLiteral("SELECT COUNT(*) || ';' || LIST(W, ';') FROM (SELECT ID || '|' || "
                                      "COALESCE(NAZWA, '~') || '|' || COALESCE(OPIS, '~') AS W FROM %1 ORDER BY ID)")
                           .arg(QLatin1String(source)));
    };
    const QString one = QStringLiteral("SELECT COALESCE(NAZWA, '~') || '|' || COALESCE(OPIS, '~') FROM "
                                       "DPZ_RAPORT_ASORTYMENT WHERE ID = %1");
    EXPECT_EQ(rows("DPZ_RAPORT_ASORTYMENT"), rows("PRODUKTY"));
    // Checked against written values as well, since the comparison above would also hold if both
    // sources returned nothing.
    EXPECT_EQ(s.value(one.arg(named)), QStringLiteral("Żagiel|Płótno"));
    EXPECT_EQ(s.value(one.arg(bare)), QStringLiteral("~|~"));

    // The changes run in turn on the same rows and add up. The first product ends with its new
    // name and no description, the second with a description and still no name. Changing only KOD
    // must leave the kept texts as they were.
    const struct
    {
        const char *what;
        QString sql;
    } changes[] = {
        {"a rename", QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'Żagiel duży' WHERE ID = ") + named},
        {"a description cleared", QStringLiteral("UPDATE PRODUKTY SET OPIS = NULL WHERE ID = ") + named},
        {"a description given", QStringLiteral("UPDATE PRODUKTY SET OPIS = 'Nowy opis' WHERE ID = ") + bare},
        {"another column only", QStringLiteral("UPDATE PRODUKTY SET KOD = 'RAP-2a' WHERE ID = ") + bare},
        {"a product deleted", QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + gone},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(s.runBesideLedger(c.sql)) << s.lastRefusal().toStdString();
        // Repeated after each change, so that a failure points at the change that caused it.
        EXPECT_EQ(rows("DPZ_RAPORT_ASORTYMENT"), rows("PRODUKTY"));
    }
    EXPECT_EQ(s.value(one.arg(named)), QStringLiteral("Żagiel duży|~"));
    EXPECT_EQ(s.value(one.arg(bare)), QStringLiteral("~|Nowy opis"));
    // The comparison of whole tables covers this too, but here the row of the deleted product is
    // looked for by its key.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DPZ_RAPORT_ASORTYMENT WHERE ID = ") + gone), u"0");
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The kept per-line figures equal those computed from the lines, over the whole database, after
// lines are written, changed in each of the figures' inputs, approved (the ledger rewrites their
// values), moved to another key and deleted.
TEST(SalesReportViews, ReportLineFiguresFollowTheirLines)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("RPT-L"));
    const QString fa = dated(s, "FA", QStringLiteral("2025-04-07"));
    const QString a =
        line(s, fa, prd, QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("120"), QStringLiteral("100"));
    // This line starts with a discount, so that changing it and taking it off can both be tried.
    const QString b = line(s, fa, prd, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("50"),
                           QStringLiteral("10"), QStringLiteral("-10"));
    const QString gone =
        line(s, fa, prd, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"));
    // Each column is wrapped on its own, because one NULL, such as a margin without a sale, would
    // make the joined row NULL and hide the other figures. A column left out of this list is not
    // compared.
    QStringList columns;
    for (const char *c : {"ID", "FK_DEW", "FK_PRD", "JM_KOD", "ILOSC", "FK_SVT", "CENA_ZAKUPU", "CENA_SPRZEDAZY_BAZOWA",
                          "CENA_SPRZEDAZY", "RABAT", "KWOTA_RABATU_JM", "KWOTA_RABATU", "WARTOSC_ZAKUPU",
                          "WARTOSC_SPRZEDAZY", "ZYSK", "ZYSK_JM", "MARZA", "NARZUT", "LP"})
        columns << QStringLiteral("COALESCE(%1, '~')").arg(QLatin1String(c));
    const auto rows = [&](const char *source) {
        return s.value(
            QStringLiteral("SELECT COUNT(*) || ';' || LIST(W, ';') FROM (SELECT %1 AS W FROM %2 ORDER BY ID)")
                .arg(columns.join(QStringLiteral(" || '|' || ")), QLatin1String(source)));
    };
    // Checked once before any change, so the rows written by the inserts alone are known to agree.
    EXPECT_EQ(rows("DPZ_RAPORT_POZYCJE"), rows("V_DPZ_RAPORT_WYLICZENIA"));
    // Taken from the generator that numbers the lines, so that the new key cannot meet the key of
    // another line numbered by it.
    const QString moved = s.value(QStringLiteral("SELECT GEN_ID(G_DPZ_ID, 1) FROM RDB$DATABASE"));
    // The order matters. Both quantities change together because the line is sold in its base
    // unit. The purchase price of 140 against a price of 130 makes the profit negative: 4 x 130 -
    // 4 x 140 = -40. The second line's key is changed after its other updates, since those still
    // look it up by the old key.
    const struct
    {
        const char *what;
        QString sql;
    } changes[] = {
        {"a quantity", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 4, ILOSC_JM = 4 WHERE ID = ") + a},
        {"a price", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 130 WHERE ID = ") + a},
        {"a purchase price", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 140 WHERE ID = ") + a},
        {"a discount", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -25 WHERE ID = ") + b},
        {"a discount taken off", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = 0 WHERE ID = ") + b},
        {"a unit", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET JM_BAZOWA_KOD = '' WHERE ID = ") + b},
        {"a key", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ID = %1 WHERE ID = %2").arg(moved, b)},
        {"a line deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + gone},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(s.runBesideLedger(c.sql)) << s.lastRefusal().toStdString();
        // Compares the whole sources again, so a change that disturbed the figures of some other
        // line would show as well.
        EXPECT_EQ(rows("DPZ_RAPORT_POZYCJE"), rows("V_DPZ_RAPORT_WYLICZENIA"));
    }
    approve(s, fa);
    EXPECT_EQ(rows("DPZ_RAPORT_POZYCJE"), rows("V_DPZ_RAPORT_WYLICZENIA"));
    // The count of 2 shows that the moved line is still in the report under its new key and that
    // the deleted one is gone.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '|' || SUM(WARTOSC_SPRZEDAZY) FROM %1 WHERE FK_DEW = %2")
                          .arg(QLatin1String(kReport), fa)),
              QStringLiteral("2|620.0000"));   // 4 x 130 and 2 x 50, no discount left
    // Looks for the old key of the moved line and for the deleted one: the kept figures must not
    // leave a row behind under either.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DPZ_RAPORT_POZYCJE WHERE ID IN (%1, %2)").arg(b, gone)),
              u"0");
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}
