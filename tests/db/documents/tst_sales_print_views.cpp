// SPDX-License-Identifier: GPL-3.0-or-later
// The two views the sales document prints read: the customer orders a sales document was made from,
// over tables of link configurations, and a document's values from its own VAT summary, checked
// against the header's values.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

#include <map>
#include <vector>

using namespace sysdict;
namespace salesprint {

// The document passed as from goes into FK_DEW and the one passed as to into FK_DEW_POWIAZANY, so
// swapping the arguments makes a different link. %1 is left for the link's own key.
void connect(DictionarySession &s, const QString &from, const QString &to, int kind)
{
    stockdb::add(s, "G_DPW_ID",
                 QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                                "VALUES (%1, ")
                     + from + u", " + to + u", " + QString::number(kind) + u')');
}

// A customer order with the customer's own number and dates.
QString order(DictionarySession &s, const QString &customerNumber)
{
    // The added columns and values are two separate texts that must agree in number and order, and
    // each starts with a comma because it continues a list.
    return stockdb::header(
        s, "ZO", QStringLiteral(", SERIA, DOKUMENT_KOD, DOKUMENT_DATA_WYSTAWIENIA, DOKUMENT_DATA_WPLYWU"),
        QStringLiteral(", 'S1', '") + customerNumber + QStringLiteral("', '2025-02-10', '2025-02-11'"));
}

// The inner query sorts before LIST joins the numbers, so the text can be compared whole. LIST has
// no DISTINCT: an order returned twice would read KL/1,KL/1. Over no rows LIST gives NULL, which
// the cases without an order expect as empty text.
QString ordersOf(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT LIST(DOKUMENT_KOD, ',') FROM (SELECT DOKUMENT_KOD FROM V_DEW_FA_ZO "
                                  "WHERE FK_DEW_ZRODLOWY = %1 ORDER BY DOKUMENT_KOD)")
                       .arg(dew));
}

}   // namespace salesprint

using namespace salesprint;

TEST(SalesPrintViews, OrdersOfASalesDocumentByLinks)
{
    // Roles: Z and Y two customer orders, W an issue document, F the sales document.
    struct Link
    {
        char from, to;
        int kind;
    };
    // Together the cases say which links lead to an order: kind 2, 12 or 13 straight from the
    // order to the sales document, or kind 2 from the order to an issue followed by kind 1 from
    // that issue to the sales document.
    const struct
    {
        const char *name;
        std::vector<Link> links;
        const char *orders;
    } cases[] = {
        {"order linked directly", {{'Z', 'F', 2}}, "KL/1"},
        {"advance invoice of the order", {{'Z', 'F', 12}}, "KL/1"},
        {"final invoice of the order", {{'Z', 'F', 13}}, "KL/1"},
        {"through the issue made from the order", {{'Z', 'W', 2}, {'W', 'F', 1}}, "KL/1"},
        {"directly and through the issue: once", {{'Z', 'F', 13}, {'Z', 'W', 2}, {'W', 'F', 1}}, "KL/1"},
        {"two orders", {{'Z', 'W', 2}, {'Y', 'F', 12}, {'W', 'F', 1}}, "KL/1,KL/2"},
        {"issue without an order", {{'W', 'F', 1}}, ""},
        {"order's issue not made into the document", {{'Z', 'W', 2}}, ""},
        {"other kinds are not orders", {{'Z', 'F', 9}, {'Z', 'F', 21}}, ""},
        {"the document as the link's first end", {{'F', 'Z', 2}, {'F', 'Z', 13}}, ""},
        {"the issue linked to the order by another kind", {{'Z', 'W', 12}, {'W', 'F', 1}}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DictionarySession s;
        // All four documents are made for each case, linked or not. In the first case Y has no
        // link, so KL/2 is there to be picked up wrongly and must stay out.
        const std::map<char, QString> dew = {{'Z', order(s, QStringLiteral("KL/1"))},
                                             {'Y', order(s, QStringLiteral("KL/2"))},
                                             {'W', stockdb::header(s, "WZ")},
                                             {'F', stockdb::header(s, "FA")}};
        for (const Link &l : c.links)
            connect(s, dew.at(l.from), dew.at(l.to), l.kind);
        EXPECT_EQ(ordersOf(s, dew.at('F')), QLatin1String(c.orders));
    }
}

TEST(SalesPrintViews, OrderRowCarriesTheOrdersNumberAndTheCustomersDates)
{
    DictionarySession s;
    const QString zo = order(s, QStringLiteral("KL/9"));
    const QString fa = stockdb::header(s, "FA");
    connect(s, zo, fa, 13);
    // The order's own number and issue date, T/ with its key and 2025-03-01, differ from the
    // customer's KL/9 and 2025-02-10, so swapped columns would show. A NULL in one column would
    // make the whole joined text NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || ' ' || KOD || ' ' || SERIA || ' ' || DATA_WYSTAWIENIA || ' ' || "
                                     "DOKUMENT_KOD || ' ' || DOKUMENT_DATA_WYSTAWIENIA || ' ' || DOKUMENT_DATA_WPLYWU "
                                     "FROM V_DEW_FA_ZO WHERE FK_DEW_ZRODLOWY = ")
                      + fa),
              zo + QStringLiteral(" T/") + zo + QStringLiteral(" S1 2025-03-01 KL/9 2025-02-10 2025-02-11"));
}

TEST(SalesPrintViews, ValuesEqualTheVatSummaryAndTheHeader)
{
    const struct
    {
        const char *name, *currency;
    } cases[] = {{"in PLN", ""}, {"in a foreign currency", ", FK_WLT = 2, KWL_KURS = 4.25"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DictionarySession s;
        const QString prd = product(s, QStringLiteral("DRK-W"));
        const QString fa = stockdb::header(s, "FA");
        // Setting ID to itself changes nothing but lets the spliced text start with a comma.
        if (*c.currency) {
            EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ID = ID%1 WHERE ID = %2")
                                  .arg(QLatin1String(c.currency), fa)));
        }
        // Two lines share FK_SVT 1 and one has 2, so three lines must give two summary rows: 2 x
        // 10.15 and 1 x 99.99 in one, 3 x 7.33 in the other.
        for (const auto &[ilosc, cena, svt] :
             {std::tuple{"2", "10.15", "1"}, std::tuple{"3", "7.33", "2"}, std::tuple{"1", "99.99", "1"}}) {
            stockdb::add(s, "G_DPZ_ID",
                         QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                        "ILOSC_JM, CENA_WALUTA) VALUES (%1, ")
                             + QStringList{fa, prd, QLatin1String(svt), QStringLiteral("'P'"), QLatin1String(ilosc),
                                           QLatin1String(ilosc), QLatin1String(cena)}
                                   .join(QStringLiteral(", "))
                             + u')');
        }
        // Run once the currency, the rate and the lines are stored, and before the extra summary
        // row is written by hand.
        run(s, "P_DEW_WARTOSC", {{QStringLiteral("PI_DEW_ID"), fa}});
        // A row outside the document's own summary (a register's correction) does not count.
        stockdb::add(s, "G_DVT_ID",
                     QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, WARTOSC_NETTO, "
                                    "WARTOSC_VAT, WARTOSC_BRUTTO, DOKUMENT, REJESTR) VALUES (%1, ")
                         + fa + QStringLiteral(", 1, '23%', 1000, 230, 1230, 0, 1)"));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE DOKUMENT = 1 AND FK_DEW = ") + fa),
                  QLatin1String("2"));
        // The columns stand in the same order as in the header's query below, because the two
        // texts are compared whole.
        const QString values = s.value(
            QStringLiteral("SELECT W.WARTOSC_NETTO_WALUTA || ' ' || W.WARTOSC_VAT_WALUTA || ' ' || "
                           "W.WARTOSC_BRUTTO_WALUTA || ' ' || W.WARTOSC_NETTO || ' ' || W.WARTOSC_VAT || ' ' || "
                           "W.WARTOSC_BRUTTO FROM V_DOKUMENTY_WARTOSCI W WHERE W.ID = ")
            + fa);
        const QString header = s.value(QStringLiteral("SELECT WARTOSC_NETTO || ' ' || WARTOSC_VAT || ' ' || WARTOSC || "
                                                      "' ' || WATROSC_NETTO_PLN || ' ' || WARTOSC_VAT_PLN || ' ' || "
                                                      "WARTOSC_BRUTTO_PLN FROM V_DOKUMENTY_EWIDENCJA WHERE ID = ")
                                       + fa);
        // Two empty texts would be equal as well, so a document without a row has to fail here.
        EXPECT_FALSE(values.isEmpty());
        EXPECT_EQ(values, header);
        // Part 0 is the net value in the document's currency and part 3 the net value in the base
        // currency. They agree for the PLN document and differ at rate 4.25, which a net value of
        // 0 could not show.
        const QStringList v = values.split(u' ');
        EXPECT_NE(v.value(0), QLatin1String("0.0000"));
        // The foreign document's base-currency values are its own at the header's rate.
        EXPECT_EQ(v.value(0) == v.value(3), !*c.currency) << values.toStdString();
    }
}

TEST(SalesPrintViews, EveryHeaderHasOneValuesRowZeroWithoutSummary)
{
    DictionarySession s;
    const QString empty = stockdb::header(s, "FA");
    stockdb::header(s, "WZ");
    // A header left out or returned twice would make the counts differ. The issue document is
    // there so that the rule is tried on more than sales documents.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DOKUMENTY_WARTOSCI")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")));
    // The zeros must be real values: one NULL among the six would make the joined text NULL.
    EXPECT_EQ(s.value(QStringLiteral("SELECT WARTOSC_NETTO_WALUTA || ' ' || WARTOSC_VAT_WALUTA || ' ' || "
                                     "WARTOSC_BRUTTO_WALUTA || ' ' || WARTOSC_NETTO || ' ' || WARTOSC_VAT || ' ' || "
                                     "WARTOSC_BRUTTO FROM V_DOKUMENTY_WARTOSCI WHERE ID = ")
                      + empty),
              QStringLiteral("0.0000 0.0000 0.0000 0.0000 0.0000 0.0000"));
}
