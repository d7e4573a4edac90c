// SPDX-License-Identifier: GPL-3.0-or-later
// Sales documents: the records, the document, line and batch-share views over documents written
// directly, and the closing of retail receipts into one summary document.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "ZatwierdzonySql.h"

#include <array>
#include <tuple>
#include <vector>

using namespace vyn::dict;
using namespace sysdict;

namespace sales {

using stockdb::add;

// A line of `dew`: quantity at a price (net, or gross with brutto "1") and VAT rate.
QString saleLine(DictionarySession &s, const QString &dew, const QString &prd, const QString &ilosc,
                 const QString &cena, const QString &svt = QStringLiteral("1"),
                 const QString &brutto = QStringLiteral("0"))
{
    // The values come from a SELECT on PRODUKTY, so the line's PRD_KOD is the product's own KOD,
    // and a product key that does not exist would insert no row. The text "%1" is put in place of
    // the first marker so that the statement reaches add with its key slot still open. The
    // seven-argument arg replaces the markers in one pass, so the "%1" it inserts is not replaced
    // again. ILOSC and ILOSC_JM share %4: the quantity is the same in both units.
    return add(
        s, "G_DPZ_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, CENA_BRUTTO, JM_KOD, JM_BAZOWA_KOD) SELECT %1, %2, ID, %3, KOD, %4, %4, %5, "
                       "%6, 'SZT', 'SZT' FROM PRODUKTY WHERE ID = %7")
            .arg(QStringLiteral("%1"), dew, svt, ilosc, cena, brutto, prd));
}

// An approved receipt ("PA") of the day with gross-priced lines {product, quantity, price, rate}.
QString saleReceipt(DictionarySession &s, const QString &day, std::initializer_list<std::array<QString, 4>> lines,
                    bool approved = true)
{
    const QString dew = stockdb::header(s, "PA");
    // The issue date is what places a receipt inside or outside a closing's period, so it is set
    // here, while the receipt is still open for writing.
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '%1' WHERE ID = %2").arg(day, dew)));
    // The four strings are product, quantity, price and VAT rate in that order. The closing "1"
    // marks the price as gross, so 2 units at 12.30 make a gross line of 24.60 whatever the rate.
    for (const auto &l : lines)
        saleLine(s, dew, l[0], l[1], l[2], l[3], QStringLiteral("1"));
    // Approval comes after the lines, because an approved document no longer takes plain writes to
    // them. It is done without posting, so the receipt books no stock. With approved false the
    // receipt stays open, which the closing tests use for a receipt that must not be taken.
    if (approved) {
        EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew)));
    }
    return dew;
}

// The input record of the closing procedure: both dates as ISO text, and user 1 as the one who
// closes.
TvynRecord salePeriod(const char *od, const char *to)
{
    return {{QStringLiteral("PI_DATA_OD"), QLatin1String(od)},
            {QStringLiteral("PI_DATA_DO"), QLatin1String(to)},
            {QStringLiteral("PI_UZT_ID"), QStringLiteral("1")}};
}

// Returns the procedure's own result code as text: "1" for a summary made, a negative code for a
// refusal. The key of the summary goes to `dew` if the caller passed one. It is written whatever
// the result was, so a caller has to check the returned code before using the key.
QString closeRetail(DictionarySession &s, const char *od, const char *to, QString *dew = nullptr)
{
    TvynRecord out;
    const QString wynik = run(s, "P_DEW_SPRZEDAZ_DETALICZNA", salePeriod(od, to), &out);
    if (dew)
        *dew = out[QStringLiteral("PO_DEW_ID")];
    return wynik;
}

// The summary's lines as "product@rate:quantity:gross value" in LP order.
QString summaryLines(DictionarySession &s, const QString &dew)
{
    // The ORDER BY stands in the inner SELECT because LIST joins the rows in the order in which it
    // receives them. Three units of DET-A at rate 1 worth 36.90 read "DET-A@1:3:36.90". The
    // quantity is cast to a whole number, so this form suits only lines of whole units. A document
    // without lines gives an empty text.
    return s.value(QStringLiteral("SELECT LIST(PRD_KOD || '@' || FK_SVT || ':' || CAST(ILOSC AS INTEGER) || ':' || "
                                  "CAST(RD__WB AS NUMERIC(18,2)), ' ') FROM (SELECT * FROM DOKUMENTY_POZYCJE "
                                  "WHERE FK_DEW = %1 ORDER BY LP)")
                       .arg(dew));
}

// Compares the number of rows with the number of distinct keys over the whole view, not just over
// the test's own rows. Both counts come from one statement as "5=5" and are split at the sign. A
// row with a NULL key fails too, since COUNT(DISTINCT ID) leaves it out. An empty view passes as
// "0=0", so a caller has to create rows first for the check to mean something.
void expectUniqueKeys(DictionarySession &s, std::initializer_list<const char *> views)
{
    for (const char *view : views) {
        const QString counts =
            s.value(QStringLiteral("SELECT COUNT(*) || '=' || COUNT(DISTINCT ID) FROM %1").arg(QLatin1String(view)));
        EXPECT_EQ(counts.section(u'=', 0, 0), counts.section(u'=', 1, 1)) << view;
    }
}

}   // namespace sales

using namespace sales;

// Checks the record descriptions the program holds for the sales views and procedures, without
// opening a database session. A column added to or taken from one of these views has to be
// followed by its count here, and a changed parameter by its list.
TEST(SalesRecords, SizesAndCaptions)
{
    expectColumnCounts(
        {{"V_DEW_SPRZEDAZ", 47}, {"V_DEW_SPRZEDAZ_PV", 54}, {"V_DPZ_DOKUMENT_SPRZEDAZY", 46}, {"V_PDPZ_SPRZEDAZ", 26}});
    for (const char *name : {"V_DEW_SPRZEDAZ", "V_DEW_SPRZEDAZ_PV", "V_DPZ_DOKUMENT_SPRZEDAZY", "V_PDPZ_SPRZEDAZ"}) {
        // A column name used twice would give fewer keys than columns, which the plain column
        // count above cannot show.
        EXPECT_EQ(int(keysOf(name).size()), int(record(name).columns.size())) << name << ": a name twice";
        // These records describe views, so no column may be marked as required or unique, and each
        // needs a caption that is not empty.
        for (const Column &c : record(name).columns) {
            EXPECT_FALSE(c.required || c.unique) << name << "." << c.name;
            EXPECT_TRUE(c.caption && *c.caption) << name << "." << c.name;
        }
    }
    // Each text lists the output parameters first and then the inputs, in their order. Moving a
    // parameter fails the check just as removing one does.
    expectParameters({{"P_DEW_PZ_DOKUMENT_SPRZEDAZY", "PO_WYNIK PO_WSZYSTKO PI_DEW_ZRODLO PI_DEW_CEL"},
                      {"P_DEW_SPRZEDAZ_DETALICZNA", "PO_WYNIK PO_DEW_ID PI_DATA_OD PI_DATA_DO PI_UZT_ID"},
                      {"P_DPW_DOKUMENT_SPRZEDAZY", "PO_WYNIK PI_DEW_ZRODLO PI_DEW_CEL"}});
    // A sample of captions that are easy to mix up: columns whose caption is simply their own
    // name, two columns that share one caption, and PRD_KOD, which is "Kod" in one view and
    // "Asortyment" in two others.
    const struct
    {
        const char *record, *column, *caption;
    } captions[] = {
        {"V_PDPZ_SPRZEDAZ", "TERMIN_WAZNOSCI", "TERMIN_WAZNOSCI"},
        {"V_PDPZ_SPRZEDAZ", "CENA_SPRZEDAZY_PLN", "Cena sprzedazy PLN"},
        {"V_PDPZ_SPRZEDAZ", "CENA_SPRZEDAZY", "Cena sprzedaży"},
        {"V_PDPZ_SPRZEDAZ", "WARTOSC", "Wartość"},
        {"V_PDPZ_SPRZEDAZ", "WARTOSC_SPRZEDAZY", "Wartość"},
        {"V_PDPZ_SPRZEDAZ", "PRD_KOD", "Kod"},
        {"V_PDPZ_SPRZEDAZ", "LP", "LP"},
        {"V_DPZ_DOKUMENT_SPRZEDAZY", "LP", "Lp"},
        {"V_DPZ_DOKUMENT_SPRZEDAZY", "PRD_KOD", "Asortyment"},
        {"V_DEW_SPRZEDAZ_PV", "PRD_KOD", "Asortyment"},
        {"V_DEW_SPRZEDAZ_PV", "PLJ_NALICZONO_PUNKTY", "Naliczono punkty"},
        {"V_DEW_SPRZEDAZ_PV", "PLJ_NALICZONO_PUNKTY_TEXT", "Naliczono punkty"},
        {"V_DEW_SPRZEDAZ_PV", "KNT2_NAZWA", "Płatnik Nazwa"},
        {"V_DEW_SPRZEDAZ", "KOD", "Numer"},
        {"V_DEW_SPRZEDAZ", "RZR_STATUS", "RZR_STATUS"},
        {"V_DEW_SPRZEDAZ", "ZWERYFIKOWANO", "Weryfikacja"},
        {"V_DEW_SPRZEDAZ", "UZT_NAZWA", "Utworzony przez"},
    };
    for (const auto &c : captions) {
        // The lookup gives a null pointer for an unknown column, so the test stops there before
        // the caption is read. Both sides are decoded as UTF-8 because the captions contain Polish
        // letters.
        const Column *found = columnOf(c.record, c.column);
        ASSERT_NE(found, nullptr) << c.record << "." << c.column;
        EXPECT_EQ(QString::fromUtf8(found->caption), QString::fromUtf8(c.caption)) << c.record << "." << c.column;
    }
}

// A sales document half paid, with points, its cashier and payment method; an issue document is no
// sale; the pivot gives each line with the parties' regions and groups.
TEST(SalesViews, DocumentsAndTheirLines)
{
    DictionarySession s;
    // Country, voivodeship and region are filled in because the pivot is later expected to show
    // them for the buyer. The NAZWA given here is what it shows as KNT_NAZWA.
    const QString knt = add(s, "G_KNT_ID",
                            QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, KRAJ, WOJEWODZTWO, REGION) VALUES "
                                           "(%1, 'NAB', 'Nabywca', 'Polska', 'mazowieckie', 'Centrum')"));
    const QString kgr =
        add(s, "G_KGR_ID", QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD) VALUES (%1, 'HURT')"));
    // A contractor belongs to a group through a row of this link table, not through a column of
    // its own. The pivot's KNT_GRUPA is read back from it as "HURT".
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KNT_2_KGR (ID, FK_K2K_KNT, FK_K2K_KGR) VALUES "
                                     "(NEXT VALUE FOR G_K2K_ID, %1, %2)")
                          .arg(knt, kgr)));
    const QString fa = stockdb::header(s, "FA");
    // Only the buyer is written and no separate payer. The pivot is still expected to give NAB and
    // HURT in its KNT2 columns, so without a payer the buyer stands in for one.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1, KNT_KOD = 'NAB', ZWERYFIKOWANO = 2, "
                                     "FK_SZP = 1 WHERE ID = %2")
                          .arg(knt, fa)));
    const QString prd = product(s, QStringLiteral("SPR-A"));
    // Two units at 50 net make 100.00 net. Rate 1 adds 23.00 of VAT, which gives the 123.00 gross
    // that the settlement below is written for.
    saleLine(s, fa, prd, QStringLiteral("2"), QStringLiteral("50"));
    // An issue document with a line of the same product. It is there so that the sales view has
    // something to leave out.
    const QString wz = stockdb::header(s, "WZ");
    saleLine(s, wz, prd, QStringLiteral("1"), QStringLiteral("10"));

    // Half of the 123 PLN paid; due ten days ago.
    add(s, "G_RZR_ID",
        QStringLiteral("INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, "
                       "WALUTA_KURS, DEW_TERMIN_ZAPLATY, RD_SUMA_WPLAT) VALUES (%1, ")
            + fa + QStringLiteral(", 1, 'FA', 123, 1, 1, 1, 1, CURRENT_DATE - 10, 61.5)"));
    // The loyalty card gets two operations for this document: 12 points of type 0 and -5 of type
    // 1. The view is expected to show 12 and not 7, so the second operation must not be added to
    // the points of the sale.
    const QString klj =
        add(s, "G_KLJ_ID", QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (ID, NUMER) VALUES (%1, 'S-1')"));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ, FK_DEW) "
                                     "VALUES (0, 12, %1, %2)")
                          .arg(klj, fa)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ, FK_DEW) "
                                     "VALUES (1, -5, %1, %2)")
                          .arg(klj, fa)));

    // Of 123.00 a sum of 61.50 is paid, so 61.50 is still due, the status is 0 and the delay is
    // the ten days since the due date. The columns are joined with ||, which gives NULL as soon as
    // one of them is NULL, so the comparison also proves that each listed column has a value.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KNT_KOD || '|' || CAST(WARTOSC_NETTO AS NUMERIC(18,2)) || '|' || "
                               "CAST(WARTOSC_VAT AS NUMERIC(18,2)) || '|' || CAST(WARTOSC_BRUTTO AS NUMERIC(18,2)) "
                               "|| '|' || RZR_STATUS || '|' || CAST(RZR_DO_ZAPLATY AS NUMERIC(18,2)) || '|' || "
                               "CAST(RZR_DO_ZAPLATY_PLN AS NUMERIC(18,2)) || '|' || RZR_ZWLOKA || '|' || SZP_NAZWA "
                               "|| '|' || ZWERYFIKOWANO || '|' || PLJ_NALICZONO_PUNKTY || '|' || "
                               "PLJ_LICZBA_PUNKTOW || '|' || DKM_KOD || '|' || DKM_KOREKTA || '|' || DPW_ID "
                               "FROM V_DEW_SPRZEDAZ WHERE ID = ")
                + fa),
        QStringLiteral("NAB|100.00|23.00|123.00|0|61.50|61.50|10|Gotówka|2|1|12|FA|0|0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DEW_SPRZEDAZ WHERE ID = ") + wz), QStringLiteral("0"));

    // Paid in full: nothing due, no delay.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ROZRACHUNKI SET RD_SUMA_WPLAT = 123 WHERE FK_DEW_ = ") + fa));
    // The due date still lies ten days back, yet the delay becomes 0: it counts only while
    // something is left to pay.
    EXPECT_EQ(s.value(QStringLiteral("SELECT RZR_STATUS || '|' || CAST(RZR_DO_ZAPLATY AS NUMERIC(18,2)) || '|' || "
                                     "RZR_ZWLOKA FROM V_DEW_SPRZEDAZ WHERE ID = ")
                      + fa),
              QStringLiteral("1|0.00|0"));

    // The query selects by FK_DEW, since the pivot's rows are lines and not documents. The invoice
    // has one line, so one row comes back.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW || '|' || KNT_KOD || '|' || KNT_KRAJ || '|' || KNT_WOJEWODZTWO || "
                                     "'|' || KNT_REGION || '|' || KNT_GRUPA || '|' || KNT2_KOD || '|' || KNT2_GRUPA || "
                                     "'|' || PRD_KOD || '|' || PRD_TYP || '|' || CAST(DPZ_ILOSC AS INTEGER) || '|' || "
                                     "CAST(WARTOSC_NETTO AS NUMERIC(18,2)) || '|' || PLJ_NALICZONO_PUNKTY_TEXT || '|' "
                                     "|| KNT_NAZWA FROM V_DEW_SPRZEDAZ_PV WHERE FK_DEW = ")
                      + fa),
              QStringLiteral("%1|NAB|Polska|mazowieckie|Centrum|HURT|NAB|HURT|SPR-A|0|2|100.00|Tak|Nabywca").arg(fa));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PROGRAM_LOJALNOSCIOWY WHERE FK_DEW = ") + fa));
    // Without loyalty operations the pivot has to answer "Nie" and 0. A NULL in either column
    // would make the joined text empty.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PLJ_NALICZONO_PUNKTY_TEXT || PLJ_LICZBA_PUNKTOW FROM V_DEW_SPRZEDAZ_PV "
                                     "WHERE FK_DEW = ")
                      + fa),
              QStringLiteral("Nie0"));
    // The uniqueness check runs while the buyer has a group and the invoice has a line and a
    // settlement, the rows whose joins could repeat a document.
    expectUniqueKeys(s, {"V_DEW_SPRZEDAZ", "V_DEW_SPRZEDAZ_PV", "V_PDPZ_SPRZEDAZ"});
}

// A sale line drawn from two batches gives two shares adding up to the line, each priced at its batch's
// purchase price.
TEST(SalesViews, BatchSharesOfALine)
{
    DictionarySession s;
    // KONTROLUJ_STAN = 1 makes the stock of this product kept, which the split into batches below
    // depends on.
    const QString prd =
        sysdict::product(s, QStringLiteral("PRT-A"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    // Brings in one batch: a receipt line with its purchase price, the batch row that names this
    // line, then the posting and the approval. The batch is written before the posting, so that
    // the posted quantity has a batch to belong to.
    const auto received = [&](const char *numer, const char *ilosc, const char *cena) {
        const QString pz = stockdb::header(s, "PZ");
        const QString dpz =
            add(s, "G_DPZ_ID",
                QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                               "ILOSC_JM, CENA_ZAKUPU, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, "
                               "'PRT-A', %4, %4, %5, 'SZT', 'SZT')")
                    .arg(QStringLiteral("%1"), pz, prd, QLatin1String(ilosc), QLatin1String(cena)));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, "
                                         "PRT_ILOSC) VALUES (NEXT VALUE FOR G_PRT_ID, '%1', %2, %3, %4)")
                              .arg(QLatin1String(numer), dpz, prd, QLatin1String(ilosc))));
        // The SELECT is what posts the receipt, and the expected "1" is the procedure's result.
        // The document is posted here explicitly because the approval that follows is the variant
        // that does no posting.
        EXPECT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(pz)), QStringLiteral("1"));
        EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(pz)));
    };
    // P1 holds 3 units bought at 4 and P2 holds 5 bought at 6. A sale of 5 therefore empties P1
    // and takes the other 2 from P2. The order of these two calls matters for the expected shares.
    received("P1", "3", "4");
    received("P2", "5", "6");
    const QString fa = stockdb::header(s, "FA");
    const QString dpz = saleLine(s, fa, prd, QStringLiteral("5"), QStringLiteral("10"));
    // Posting the invoice is what draws the batches. Before it the line has a quantity but no
    // shares to show.
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(fa)), QStringLiteral("1"));
    // P1 gives 3 units: cost 3 x 4 = 12.00, sale 3 x 10 = 30.00. P2 gives 2 units: cost 2 x 6 =
    // 12.00, sale 2 x 10 = 20.00. The equal costs are a coincidence of the numbers, so the
    // quantity and price columns are the ones that tell the two shares apart.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(NUMER_PARTII || ':' || CAST(ILOSC AS INTEGER) || ':' || "
                                     "CAST(CENA AS NUMERIC(18,2)) || ':' || CAST(WARTOSC AS NUMERIC(18,2)) || ':' || "
                                     "CAST(WARTOSC_SPRZEDAZY_PLN AS NUMERIC(18,2)) || ':' || DEW_KOD, ' ') FROM "
                                     "(SELECT * FROM V_PDPZ_SPRZEDAZ WHERE FK_DPZ = %1 ORDER BY NUMER_PARTII)")
                          .arg(dpz)),
              QStringLiteral("P1:3:4.00:12.00:30.00:T/%1 P2:2:6.00:12.00:20.00:T/%1").arg(fa));
    // The shares have to add up to the line itself: 3 + 2 = 5 units and 30.00 + 20.00 = 50.00.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) || '/' || CAST(SUM(WARTOSC_SPRZEDAZY_PLN) AS "
                                     "NUMERIC(18,2)) FROM V_PDPZ_SPRZEDAZ WHERE FK_DPZ = ")
                      + dpz),
              QStringLiteral("5/50.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT NUMERY_PARTII FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE ID = ") + dpz),
              QStringLiteral("P1, P2"));
    // The receipts' own batch rows are no sale.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PDPZ_SPRZEDAZ WHERE FK_PRD = ") + prd),
              QStringLiteral("2"));
    expectUniqueKeys(s, {"V_PDPZ_SPRZEDAZ", "V_DPZ_DOKUMENT_SPRZEDAZY"});
}

// A sale line's prices before and after its discount and the till's discount figures: RABAT 10 is a
// surcharge, -10 a discount.
TEST(SalesViews, LinePricesAndTheTillsDiscount)
{
    DictionarySession s;
    const QString fa = stockdb::header(s, "FA");
    const QString prd = product(s, QStringLiteral("RAB-L"));
    // The query text is built once, before the lines exist, and runs after the loop. It goes by
    // LP, so the expected values follow the order of the loop: surcharge, no discount, discount.
    const QString lines =
        QStringLiteral(
            "SELECT LIST(CAST(CENA_WALUTA AS NUMERIC(18,2)) || ':' || CAST(CENA_WALUTA_RABAT AS NUMERIC(18,2)) || ':' "
            "|| CAST(CENA_PLN_RABAT AS NUMERIC(18,2)) || ':' || CAST(WARTOSC_BRUTTO AS NUMERIC(18,2)) || ':' || "
            "KASA_RODZAJ_RABATU || ':' || CAST(KASA_RABAT_KWOTA AS NUMERIC(18,2)) || ':' || "
            "CAST(KASA_RABAT_KWOTA_ABS AS NUMERIC(18,2)) || ':' || SVT_KOD || ':' || LP, ' ') FROM (SELECT * FROM "
            "V_DPZ_DOKUMENT_SPRZEDAZY WHERE FK_DEW = %1 ORDER BY LP)")
            .arg(fa);
    // The line is inserted without a discount and RABAT is set by an update, so the expected
    // figures also show that the line's values are worked out again when the discount changes.
    for (const char *rabat : {"10", "0", "-10"}) {
        const QString dpz = saleLine(s, fa, prd, QStringLiteral("1"), QStringLiteral("100"));
        ASSERT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = %1 WHERE ID = %2").arg(QLatin1String(rabat), dpz)));
    }
    // The undiscounted gross is 123.00. RABAT 10 raises it to 135.30, which gives kind 2 and an
    // amount of 123.00 - 135.30 = -12.30. RABAT -10 lowers it to 110.70, which gives kind 1 and
    // 12.30. The sign of the till's amount is thus the reverse of RABAT's, and the ABS column
    // carries it without a sign. At 0 both the kind and the amount are 0.
    EXPECT_EQ(s.value(lines),
              QStringLiteral("100.00:110.00:110.00:135.30:2:-12.30:12.30:23%:1 "
                             "100.00:100.00:100.00:123.00:0:0.00:0.00:23%:2 "
                             "100.00:90.00:90.00:110.70:1:12.30:12.30:23%:3"));
}

// Five receipts of the period (two for one product and rate), one outside it and a draft within it close
// into one summary; the next closing finds nothing open.
TEST(RetailClosing, OneSummaryOfTheOpenReceipts)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("DET-A"));
    const QString b = product(s, QStringLiteral("DET-B"));
    // A product whose stock is kept: the summary moves none of it (its receipts did).
    const QString c = product(s, QStringLiteral("DET-C"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    // The gross values are 12.30, 24.60, 24.60 + 4.32, 10.80 and 1.08, together 77.70. The keys
    // are kept in the order of creation, because they are later compared with the linked receipts
    // sorted by key.
    QStringList receipts;
    receipts << saleReceipt(s, QStringLiteral("2030-05-01"),
                            {{a, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}});
    receipts << saleReceipt(s, QStringLiteral("2030-05-02"),
                            {{a, QStringLiteral("2"), QStringLiteral("12.30"), QStringLiteral("1")}});
    receipts << saleReceipt(s, QStringLiteral("2030-05-03"),
                            {{b, QStringLiteral("1"), QStringLiteral("24.60"), QStringLiteral("1")},
                             {c, QStringLiteral("4"), QStringLiteral("1.08"), QStringLiteral("2")}});
    // The same product as on the receipt before, at another VAT rate. The summary has to keep the
    // two apart, since it groups by product and rate.
    receipts << saleReceipt(s, QStringLiteral("2030-05-03"),
                            {{b, QStringLiteral("1"), QStringLiteral("10.80"), QStringLiteral("2")}});
    // Dated on the last day of the period, as the first receipt is dated on the first day: both
    // ends of the period belong to it.
    receipts << saleReceipt(s, QStringLiteral("2030-05-31"),
                            {{c, QStringLiteral("1"), QStringLiteral("1.08"), QStringLiteral("2")}});
    // One day after the period. It must stay open now and be found by the closing of June at the
    // end of the test.
    const QString outside = saleReceipt(s, QStringLiteral("2030-06-01"),
                                        {{a, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}});
    const QString draft = saleReceipt(s, QStringLiteral("2030-05-10"),
                                      {{a, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}}, false);

    QString det;
    ASSERT_EQ(closeRetail(s, "2030-05-01", "2030-05-31", &det), QStringLiteral("1"));
    // The summary is a DET document that is itself left as a draft (status 1). It is dated on the
    // last day of the period and made out to the retail contractor named in the system constants.
    // Its total is the 77.70 of the five receipts.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT K.KOD || '|' || K.GRUPA || '|' || K.KIERUNEK || '|' || E.STATUS || '|' || "
                          "E.DATA_WYSTAWIENIA || '|' || IIF(E.FK_KNT = (SELECT KNT_DETAL FROM STALE_SYSTEMOWE), 1, 0) "
                          "|| '|' || CAST(E.RD_WARTOSC_WALUTA_SYSTEMOWA AS NUMERIC(18,2)) FROM "
                          "DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = ")
                      + det),
              QStringLiteral("DET|1|-1|1|2030-05-31|1|77.70"));
    // DET-A takes 1 + 2 units in one line, DET-B has one line for each of its two rates, and DET-C
    // takes 4 + 1 units at 1.08, which is 5.40.
    EXPECT_EQ(summaryLines(s, det), QStringLiteral("DET-A@1:3:36.90 DET-B@1:1:24.60 DET-B@2:1:10.80 DET-C@2:5:5.40"));
    // Four zeros for four lines, DET-C included, although its stock is kept.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(F_DPZ_RUCH(ID)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + det),
              QStringLiteral("0,0,0,0"));
    // The links of kind 11 run from the receipt (FK_DEW) to the summary (FK_DEW_POWIAZANY). They
    // are what marks a receipt as closed, so exactly the five receipts must have one.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_DEW, ',') FROM (SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE "
                                     "FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = 11 ORDER BY FK_DEW)")
                          .arg(det)),
              receipts.join(u','));
    // Neither the later receipt nor the draft may be linked to anything, or a later closing would
    // pass over it.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW IN (%1, %2)").arg(outside, draft)),
        QStringLiteral("0"));

    // Code -261 says that no open receipt was found, whether all of them are already closed or the
    // period has none. Code -1326 refuses a period whose start lies after its end.
    const struct
    {
        const char *name, *od, *to, *wynik;
    } refusals[] = {
        {"again", "2030-05-01", "2030-05-31", "-261"},
        {"a period without receipts", "2030-07-01", "2030-07-31", "-261"},
        {"a start after the end", "2030-06-02", "2030-06-01", "-1326"},
    };
    const QString documents = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA");
    // The number of documents is taken before the refusals and compared after them, so a refused
    // closing that left an empty summary header behind would be noticed.
    const QString before = s.value(documents);
    for (const auto &r : refusals) {
        EXPECT_EQ(closeRetail(s, r.od, r.to), QLatin1String(r.wynik)) << r.name;
    }
    EXPECT_EQ(s.value(documents), before);
    // The receipt outside the first period closes on its own.
    ASSERT_EQ(closeRetail(s, "2030-06-01", "2030-06-30", &det), QStringLiteral("1"));
    // Only the June receipt is taken. The draft dated in May stays out of this closing as well.
    EXPECT_EQ(summaryLines(s, det), QStringLiteral("DET-A@1:1:12.30"));
}

// The summary's gross values are its receipts' to the grosz, per VAT rate and in all, where a
// price per unit of four decimals would miss them: 300 units of 0,3333 make 99,99 of 100,00 of
// receipts. Each case its own month, its expected gross the receipts' own sum.
TEST(RetailClosing, TheSummarysValuesAreItsReceiptsToTheGrosz)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("GRO-A"));
    const QString b = product(s, QStringLiteral("GRO-B"));
    const QString c = product(s, QStringLiteral("GRO-C"));
    // A group of `ile` receipts with the same lines. Many small receipts are needed, since the
    // rounding differences appear only when their sums are gathered into one line.
    struct Paragony
    {
        int ile;
        std::vector<std::array<QString, 4>> linie;   // product, quantity, gross price, rate
    };
    // One closing with its own month, so that the receipts of one case cannot be found by the
    // next. A null `brutto` means that no fixed total is given and the summary is compared only
    // with the sum of its receipts.
    struct Przypadek
    {
        const char *co, *od, *to;
        std::vector<Paragony> paragony;
        const char *brutto;   // the receipts' gross, which the summary must carry
    };
    const auto l = [](const QString &prd, const char *ilosc, const char *cena, const char *stawka) {
        return std::array<QString, 4>{prd, QLatin1String(ilosc), QLatin1String(cena), QLatin1String(stawka)};
    };
    // In the first case 200 x 0.33 + 100 x 0.34 = 66.00 + 34.00 = 100.00, though no single price
    // of four decimals times 300 gives that. In the second each receipt rounds 3 x 0.3333 to 1.00,
    // while 300 x 0.3333 would be 99.99. The third spreads such prices over three rates, with
    // GRO-A sold at two of them.
    const Przypadek przypadki[] = {
        {"300 receipts of one unit, 100,00 in all",
         "2032-01-01",
         "2032-01-31",
         {{200, {l(a, "1", "0.33", "1")}}, {100, {l(a, "1", "0.34", "1")}}},
         "100.00"},
        {"300 units of 0,3333 on receipts of 1,00",
         "2032-02-01",
         "2032-02-28",
         {{100, {l(a, "3", "0.3333", "1")}}},
         "100.00"},
        {"mixed rates, each missed by its own price",
         "2032-03-01",
         "2032-03-31",
         {{7, {l(a, "7", "0.1429", "1"), l(b, "3", "0.6667", "2"), l(c, "11", "0.0909", "3")}},
          {5, {l(b, "2", "1.005", "2"), l(c, "1", "0.01", "3")}},
          {3, {l(a, "1", "0.07", "2")}}},
         nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        for (const Paragony &g : p.paragony) {
            for (int i = 0; i < g.ile; ++i) {
                // The receipt is built step by step because saleReceipt takes its lines as an
                // initializer list, and these come from a vector. The steps and their order are
                // the same: date, gross-priced lines, approval.
                const QString dew = stockdb::header(s, "PA");
                EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '%1' WHERE ID = %2")
                                      .arg(QLatin1String(p.od), dew)));
                for (const auto &linia : g.linie)
                    saleLine(s, dew, linia[0], linia[1], linia[2], linia[3], QStringLiteral("1"));
                // The test stops if an approval fails, since a receipt left as a draft would not
                // be closed and the comparisons below would say nothing useful.
                ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew)));
            }
        }
        QString det;
        ASSERT_EQ(closeRetail(s, p.od, p.to, &det), QStringLiteral("1"));
        // This is kept as the text of a query, not as a list of keys, so that it can stand inside
        // the IN (...) of the statements below. It finds the receipts through the links of the
        // summary; the fixed totals of the first two cases also notice a receipt that was not
        // linked.
        const QString paragonySql =
            QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = %1 "
                           "AND RODZAJ_POWIAZANIA = 11")
                .arg(det);
        // Per rate: the lines' gross and the VAT summary's against the receipts' lines.
        const auto stawki = [&](const QString &dokumenty, const char *tabela, const char *kolumna) {
            // One entry per VAT rate, in rate order, so that two such texts can be compared
            // directly. The condition on DOKUMENT applies only to DOKUMENTY_VAT, because the line
            // table is read without it.
            return s.value(
                QStringLiteral("SELECT LIST(FK_SVT || ':' || W, ' ') FROM (SELECT FK_SVT, "
                               "CAST(SUM(%1) AS NUMERIC(18,2)) AS W FROM %2 WHERE FK_DEW IN (%3)%4 "
                               "GROUP BY FK_SVT ORDER BY FK_SVT)")
                    .arg(QLatin1String(kolumna), QLatin1String(tabela), dokumenty,
                         QLatin1String(std::string_view(tabela) == "DOKUMENTY_VAT" ? " AND DOKUMENT = 1" : "")));
        };
        // A total that is right could still hide a grosz moved from one rate to another. So the
        // rates are compared one by one, first on the summary's lines and then on its VAT table,
        // both against the lines of the receipts.
        EXPECT_EQ(stawki(det, "DOKUMENTY_POZYCJE", "RD__WB"), stawki(paragonySql, "DOKUMENTY_POZYCJE", "RD__WB"));
        EXPECT_EQ(stawki(det, "DOKUMENTY_VAT", "WARTOSC_BRUTTO"), stawki(paragonySql, "DOKUMENTY_POZYCJE", "RD__WB"));
        // The marker stays open, so the same statement serves for the receipts and for the
        // summary. The empty text joined in front turns the sum into text.
        const QString razem =
            QStringLiteral("SELECT '' || CAST(SUM(RD_WARTOSC_WALUTA_SYSTEMOWA) AS NUMERIC(18,2)) FROM "
                           "DOKUMENTY_EWIDENCJA WHERE ID IN (%1)");
        const QString paragonyRazem = s.value(razem.arg(paragonySql));
        // The receipts' own total is checked against the figure written in the case first.
        // Otherwise a wrongly built set of receipts could agree with an equally wrong summary.
        if (p.brutto) {
            EXPECT_EQ(paragonyRazem, QLatin1String(p.brutto));
        }
        EXPECT_EQ(s.value(razem.arg(det)), paragonyRazem);
        // Every unit is there: the quantities summed per product and rate.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(FK_PRD || '@' || FK_SVT || ':' || Q, ' ') FROM (SELECT FK_PRD, "
                                         "FK_SVT, SUM(ILOSC) AS Q FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 GROUP BY 1, "
                                         "2 ORDER BY 1, 2)")
                              .arg(det)),
                  s.value(QStringLiteral("SELECT LIST(FK_PRD || '@' || FK_SVT || ':' || Q, ' ') FROM (SELECT FK_PRD, "
                                         "FK_SVT, SUM(ILOSC) AS Q FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1) GROUP "
                                         "BY 1, 2 ORDER BY 1, 2)")
                              .arg(paragonySql)));
    }
}

// A receipt a summary took keeps what the summary counted: the database refuses a change of its
// lines and totals, its return to draft and its deletion (with the ledger's mark too);
// other columns stay writable, and once its summary lets it go it changes again.
TEST(RetailClosing, ASummarisedReceiptKeepsItsFigures)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("DET-G"));
    const QString paragon = saleReceipt(s, QStringLiteral("2032-04-02"),
                                        {{a, QStringLiteral("2"), QStringLiteral("12.30"), QStringLiteral("1")}});
    // A receipt of another month, outside the April closing. It shows that the refusals come from
    // the link to a summary and not from the approval alone.
    const QString wolny = saleReceipt(s, QStringLiteral("2032-05-02"),
                                      {{a, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}});
    QString det;
    ASSERT_EQ(closeRetail(s, "2032-04-01", "2032-04-30", &det), QStringLiteral("1"));
    // The receipt has one line, so the lowest key is that line.
    const QString linia = s.value(QStringLiteral("SELECT MIN(ID) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + paragon);
    // `zapisany` tells whether the database is expected to accept the statement. The refused ones
    // touch what the summary counted: quantity, price, discount, the set of lines, the totals, the
    // status and the receipt itself. The accepted ones touch remarks, a print mark or a name, or a
    // receipt without a summary.
    const struct
    {
        const char *co;
        QString sql;
        bool zapisany;
    } przypadki[] = {
        {"a line's quantity",
         QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 5, ILOSC_JM = 5 WHERE ID = ") + linia, false},
        {"a line's price", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 1 WHERE ID = ") + linia, false},
        {"a line's discount", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -10 WHERE ID = ") + linia, false},
        {"a line deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia, false},
        {"a line added",
         QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                        "CENA_WALUTA, CENA_BRUTTO) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'X', 1, 1, 1, 1)")
             .arg(paragon, a),
         false},
        {"the header's value",
         QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = 1, RD_WARTOSC_WALUTA_SYSTEMOWA = 1 WHERE ID = ")
             + paragon,
         false},
        {"back to draft", vyn::test::StatusBezKsiegowania(paragon, 1), false},
        {"the receipt deleted", QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + paragon, false},
        {"its remarks and print mark",
         QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'x', STATUS_WYDRUKU = 1 WHERE ID = ") + paragon, true},
        {"a line's name", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET PRD_NAZWA = 'x' WHERE ID = ") + linia, true},
        {"a receipt no summary names",
         QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = RD_WARTOSC WHERE ID = ") + wolny, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The refusals collect in the session, so they are cleared before each case. Otherwise the
        // count below would include those of earlier cases.
        s.clearRefusals();
        EXPECT_EQ(s.run(p.sql), p.zapisany);
        // The exception the program words in Polish (uvynFireBirdErrorCodes.cpp).
        EXPECT_EQ(s.refusals().size(), p.zapisany ? 0 : 1);
        // It is not enough that the statement fails: it has to fail with this exception. A refusal
        // for another reason, such as a plain write to an approved document, would not pass.
        EXPECT_EQ(s.lastRefusal().contains(QStringLiteral("E_DEW_PODSUMOWANY")), !p.zapisany)
            << s.lastRefusal().toStdString();
        // The same statement is tried again by the route that writes with the ledger's mark, which
        // must not open a summarised receipt either.
        if (!p.zapisany) {
            EXPECT_FALSE(s.runBesideLedger(p.sql));
        }
    }
    // After all the cases the line still has its 2 units and 2 x 12.30 = 24.60. The accepted
    // change of its name left the figures alone.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) || '/' || CAST(RD__WB AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = ")
                      + linia),
              QStringLiteral("2/24.60"));
    // Status 2 is the approved state, so the attempted return to draft left no trace, nor did the
    // attempt to write the value 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || '/' || CAST(RD_WARTOSC AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = ")
                      + paragon),
              QStringLiteral("2/24.60"));
    // The summary's links gone, the receipt is free again.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = ") + det));
    // This is the same kind of change as the first refused case. Only the links were removed in
    // between and the receipt is still approved, so the link was what held it.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 3, ILOSC_JM = 3 WHERE ID = ") + linia));
}

// Two workstations close one period at once: the second is refused while the first is under way,
// and finds none open after it commits; one summary names each receipt.
TEST(RetailClosing, TwoClosingsAtOnceMakeOneSummary)
{
    // This session has an attachment of its own because its work really is committed. The other
    // attachments could not see the receipts otherwise.
    DictionarySession setup{TestDatabase::instance().openAttachment()};
    const QString prd = product(setup, QStringLiteral("DET-R"));
    const QStringList receipts{saleReceipt(setup, QStringLiteral("2031-02-01"),
                                           {{prd, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}}),
                               saleReceipt(setup, QStringLiteral("2031-02-02"),
                                           {{prd, QStringLiteral("1"), QStringLiteral("12.30"), QStringLiteral("1")}})};
    // The commit makes the receipts visible to both workstations. A new transaction is opened at
    // once, since the cleanup at the end of the test uses this session again.
    setup.tech().CommitTrans();
    setup.tech().StartTrans();

    vyn::fb::FbAttachment one = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment two = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction first(one);
    vyn::fb::FbTransaction second(two);
    // With a timeout of 0 a lock conflict is reported at once. Both closings run in this one
    // thread, so a second closing that waited for the first would wait for a commit that comes
    // only later in the same thread.
    first.setLockTimeout(0);
    second.setLockTimeout(0);
    const QString closing =
        QStringLiteral("EXECUTE PROCEDURE P_DEW_SPRZEDAZ_DETALICZNA('2031-02-01', '2031-02-28', 1)");
    // The first closing has done its work but is not committed yet, and this open state is what
    // the second one has to meet.
    EXPECT_EQ(one.selectValue(first, closing).toString(), QStringLiteral("1"));
    // Code -110 is the answer to a closing that meets another one still under way. It differs from
    // -261, which says that there is nothing left to close.
    EXPECT_EQ(two.selectValue(second, closing).toString(), QStringLiteral("-110"));
    // The refused transaction is ended before the first one commits, so the next attempt starts a
    // new one that can see the committed summary.
    ASSERT_TRUE(second.rollback());
    ASSERT_TRUE(first.commit());
    EXPECT_EQ(two.selectValue(second, closing).toString(), QStringLiteral("-261"));
    ASSERT_TRUE(second.rollback());

    // The result is read through a further attachment, so it shows what was committed and not what
    // one of the two transactions still sees.
    DictionarySession reader{TestDatabase::instance().openAttachment()};
    const QString summaries =
        reader.value(QStringLiteral("SELECT LIST(DISTINCT FK_DEW_POWIAZANY) FROM DOKUMENTY_POWIAZANIA WHERE "
                                    "RODZAJ_POWIAZANIA = 11 AND FK_DEW IN (")
                     + receipts.join(u',') + u')');
    // The distinct keys of the summaries are joined with commas, so a text without a comma means a
    // single summary. The count below then proves that both receipts are linked to it.
    EXPECT_FALSE(summaries.contains(u','));
    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE RODZAJ_POWIAZANIA = 11 AND "
                                          "FK_DEW_POWIAZANY = ")
                           + summaries),
              QStringLiteral("2"));

    // Clean up what the test committed.
    const QString all = receipts.join(u',') + u',' + summaries;
    // The order of the cleanup matters. The links go first, because a receipt that a summary names
    // refuses the return to draft and its deletion. Then the receipts go back to status 1, the
    // lines are deleted before their headers, and the product last, when no line refers to it.
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW_POWIAZANY = ") + summaries));
    for (const QString &dew : receipts) {
        EXPECT_TRUE(setup.run(vyn::test::StatusBezKsiegowania(dew, 1)));
    }
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1)").arg(all)));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1)").arg(all)));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd));
    // Without this commit the deletions would be lost, and the receipts, the summary and the
    // product would stay in the database for the tests that follow.
    setup.tech().CommitTrans();
    setup.tech().StartTrans();
}

// An approved issue's lines carried onto a new sale document (made a draft) or after a draft's own lines,
// each with its price, discount and rate and a line link of kind 1 from its issue line; a draft issue or
// an approved target is refused with nothing written.
TEST(SaleFromIssue, TheIssuesLinesOnTheSaleDocument)
{
    DictionarySession s;
    const QString wz = stockdb::header(s, "WZ");
    const QString a = product(s, QStringLiteral("WZS-A"));
    const QString b = product(s, QStringLiteral("WZS-B"));
    // The elements of a braced list are evaluated from left to right, so the lines are created in
    // this order and their LP follows it. Product WZS-A comes twice at different prices, to show
    // that lines of one product are not merged here.
    const QString issueLines[] = {saleLine(s, wz, a, QStringLiteral("2"), QStringLiteral("10")),
                                  saleLine(s, wz, b, QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("2")),
                                  saleLine(s, wz, a, QStringLiteral("3"), QStringLiteral("5"))};
    // The discount has to be set while the issue is still open, before the approval on the next
    // line.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -10 WHERE ID = ") + issueLines[1]));
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(wz)));
    const auto carry = [&](const QString &source, const QString &target) {
        return run(s, "P_DPW_DOKUMENT_SPRZEDAZY",
                   {{QStringLiteral("PI_DEW_ZRODLO"), source}, {QStringLiteral("PI_DEW_CEL"), target}});
    };
    // Each line also shows its link as kind and source line, for example "1<" and the key of the
    // issue line, or "-" for a line without one. A line linked twice would show two entries and
    // fail the comparison.
    const auto linesOf = [&](const QString &dew) {
        return s.value(
            QStringLiteral("SELECT LIST(L.LP || ':' || L.PRD_KOD || ':' || CAST(L.ILOSC AS INTEGER) || ':' || "
                           "CAST(L.CENA_WALUTA AS NUMERIC(18,2)) || ':' || CAST(L.RABAT AS INTEGER) || ':' || "
                           "L.FK_SVT || ':' || COALESCE((SELECT LIST(W.TYP_POWIAZANIA || '<' || "
                           "W.FK_DPZ_ZRODLO) FROM DOKUMENTY_POZYCJE_POWIAZANIA W WHERE W.FK_DPZ_POWIAZANY = "
                           "L.ID), '-'), ' ') FROM (SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                           "ORDER BY LP) L")
                .arg(dew));
    };
    // Markers 1 to 3 take the LP numbers and 4 to 6 the keys of the issue lines, so one pattern
    // serves both targets. Each single arg fills the lowest marker left, which is why the three
    // numbers have to be given before the keys.
    const QString carried =
        QStringLiteral("%1:WZS-A:2:10.00:0:1:1<%4 %2:WZS-B:1:20.00:-10:2:1<%5 %3:WZS-A:3:5.00:0:1:1<%6");

    const QString nowy = stockdb::header(s, "FA");
    // The result of a successful call is the number of lines carried.
    EXPECT_EQ(carry(wz, nowy), QStringLiteral("3"));
    EXPECT_EQ(linesOf(nowy), carried.arg(1).arg(2).arg(3).arg(issueLines[0], issueLines[1], issueLines[2]));
    // 2 x 10 + 1 x 20 less 10 percent + 3 x 5 = 20 + 18 + 15 = 53.00, so the discount is carried
    // into the value as well. The new document has become a draft, status 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || '|' || CAST(RD_WARTOSC_NETTO AS NUMERIC(18,2)) FROM "
                                     "DOKUMENTY_EWIDENCJA WHERE ID = ")
                      + nowy),
              QStringLiteral("1|53.00"));

    const QString draft = stockdb::header(s, "FA");
    saleLine(s, draft, b, QStringLiteral("1"), QStringLiteral("1"));
    saleLine(s, draft, b, QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_TRUE(s.run(vyn::test::StatusBezKsiegowania(draft, 1)));
    EXPECT_EQ(carry(wz, draft), QStringLiteral("3"));
    // The first two entries are the draft's own lines and are cut off. The carried ones have to
    // continue the numbering at 3, 4 and 5.
    EXPECT_EQ(linesOf(draft).section(u' ', 2),
              carried.arg(3).arg(4).arg(5).arg(issueLines[0], issueLines[1], issueLines[2]));

    // This issue is left unapproved on purpose. It serves both as a source that is still a draft
    // and as a target of the wrong kind.
    const QString szkicWz = stockdb::header(s, "WZ");
    saleLine(s, szkicWz, a, QStringLiteral("1"), QStringLiteral("1"));
    const QString approved = stockdb::header(s, "FA");
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approved)));
    const QString pz = stockdb::header(s, "PZ");
    const struct
    {
        // Three kinds of refusal are told apart: -1326 for a document of the wrong kind or state
        // as the source, or of the wrong kind as the target, -376 for a target already approved
        // and -911 for a target that does not exist.
        const char *name;
        QString source, target;
        const char *wynik;
    } refusals[] = {
        {"a draft issue", szkicWz, draft, "-1326"},
        {"a receipt as the source", pz, draft, "-1326"},
        {"an approved target", wz, approved, "-376"},
        {"an issue as the target", wz, szkicWz, "-1326"},
        {"an unknown target", wz, QStringLiteral("999999"), "-911"},
    };
    // The number of lines, the number of line links and the statuses of the documents that have
    // lines, in one text. A refusal that wrote a line, left a link or changed a draft's status
    // would alter it.
    const QString state =
        QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA) "
                       "|| '/' || LIST(STATUS) FROM DOKUMENTY_POZYCJE L JOIN DOKUMENTY_EWIDENCJA E "
                       "ON E.ID = L.FK_DEW");
    const QString before = s.value(state);
    for (const auto &r : refusals) {
        EXPECT_EQ(carry(r.source, r.target), QLatin1String(r.wynik)) << r.name;
    }
    EXPECT_EQ(s.value(state), before);
}

namespace sales {

// Free stock written as the ledger would (ILOSC of STANY) for product `prd` in warehouse `mgz`.
void stock(DictionarySession &s, const QString &prd, const QString &mgz, int ilosc)
{
    // Sets the quantity instead of adding to it, so a second call replaces the first. The key of
    // an existing row is looked up and written back, because an update through this statement sets
    // ID too and would otherwise give the row a new key. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    ASSERT_TRUE(s.run(vyn::test::ZapisKsiegi(
        QStringLiteral("UPDATE OR INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (COALESCE((SELECT ID FROM "
                       "STANY WHERE FK_PRD = %1 AND FK_MGZ = %2), NEXT VALUE FOR G_STN_ID), %1, %2, %3) "
                       "MATCHING (FK_PRD, FK_MGZ)")
            .arg(prd, mgz)
            .arg(ilosc))));
}

// An approved receipt ("PZ", approved without posting) of {product, quantity} lines at purchase price 4.
QString receipt(DictionarySession &s, std::initializer_list<std::pair<QString, int>> lines, bool approved = true)
{
    const QString pz = stockdb::header(s, "PZ");
    // With an empty list no line is written and the result is a bare header, which the tests use
    // as an empty receipt.
    for (const auto &[prd, ilosc] : lines)
        add(s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'P', %4, %4, 4)")
                .arg(QStringLiteral("%1"), pz, prd, QString::number(ilosc)));
    // The approval does no posting, so the quantities of the receipt do not reach STANY. The free
    // stock in these tests is just what stock() wrote.
    if (approved) {
        EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(pz)));
    }
    return pz;
}

// Returns the number of lines written as text, or a negative code for a refusal. `wszystko` is
// optional and receives "1" if each quantity was taken whole and "0" if something was cut. A
// result of "0" is no refusal: it means that there was nothing to take.
QString fromReceipt(DictionarySession &s, const QString &source, const QString &target, QString *wszystko = nullptr)
{
    TvynRecord out;
    const QString wynik =
        run(s, "P_DEW_PZ_DOKUMENT_SPRZEDAZY",
            {{QStringLiteral("PI_DEW_ZRODLO"), source}, {QStringLiteral("PI_DEW_CEL"), target}}, &out);
    if (wszystko)
        *wszystko = out[QStringLiteral("PO_WSZYSTKO")];
    return wynik;
}

// The lines of `dew` as "LP:product:quantity:price:gross flag:rate" in LP order.
QString targetLines(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT LIST(LP || ':' || PRD_KOD || ':' || CAST(ILOSC AS INTEGER) || ':' || "
                                  "CAST(CENA_WALUTA AS NUMERIC(18,2)) || ':' || CENA_BRUTTO || ':' || FK_SVT, ' ') "
                                  "FROM (SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                       .arg(dew));
}

}   // namespace sales

// Each product of the receipt takes the smaller of its quantity and the free stock of the target's
// warehouse (stock less every reservation), nothing without free stock; PO_WSZYSTKO tells whether
// every quantity was taken whole. The receipt's own warehouse has plenty and counts for nothing.
TEST(SaleFromReceipt, FreeStockOfTheTargetsWarehouseLimits)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("PZS-A"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    const QString b = product(s, QStringLiteral("PZS-B"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    stock(s, a, QStringLiteral("1"), 100);
    stock(s, b, QStringLiteral("1"), 100);
    const QString pz = receipt(s, {{a, 10}, {b, 5}});
    // `a`, `b` and `reservedB` are the stock and the reservation in the target's warehouse,
    // against the 10 and 5 units of the receipt. `wynik` counts the lines written, so a product
    // with no free stock lowers it and gets no line of quantity 0.
    const struct
    {
        const char *name;
        int a, b, reservedB;
        const char *lines, *wynik, *wszystko;
    } cases[] = {
        {"free stock 10 and 3", 10, 3, 0, "PZS-A:10 PZS-B:3", "2", "0"},
        {"enough of both", 12, 5, 0, "PZS-A:10 PZS-B:5", "2", "1"},
        {"no free stock at all", 0, 0, 0, "", "0", "0"},
        {"a stock below zero", -2, 0, 0, "", "0", "0"},
        {"2 of B reserved for another order", 10, 3, 2, "PZS-A:10 PZS-B:1", "2", "0"},
        {"all of B reserved", 1, 4, 4, "PZS-A:1", "1", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The position of the case in the array gives the warehouse its code, PZS0, PZS1 and so
        // on. Each case thus starts in a warehouse of its own, without stock or reservations left
        // by the one before.
        const QString mgz = stockdb::warehouse(s, QStringLiteral("PZS%1").arg(&c - cases));
        stock(s, a, mgz, c.a);
        stock(s, b, mgz, c.b);
        if (c.reservedB > 0) {
            // The reservation belongs to a customer order in the same warehouse. With 3 units of B
            // in stock and 2 reserved, one is free, so the expected line is PZS-B:1.
            const QString order =
                stockdb::item(s, stockdb::header(s, "ZO", QString(), QString(), mgz), b, QString::number(c.reservedB));
            ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", order}, {"PI_ILOSC", "0"}, {"PI_MAX", "0"}}),
                      QStringLiteral("1"));
        }
        const QString target = stockdb::header(s, "FA", QString(), QString(), mgz);
        QString wszystko;
        // Both results are needed. In the first case two lines are written, yet `wszystko` is "0",
        // because B got 3 of its 5 units.
        EXPECT_EQ(fromReceipt(s, pz, target, &wszystko), QLatin1String(c.wynik));
        EXPECT_EQ(wszystko, QLatin1String(c.wszystko));
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(PRD_KOD || ':' || CAST(ILOSC AS INTEGER), ' ') FROM (SELECT * "
                                         "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                              .arg(target)),
                  QLatin1String(c.lines));
    }
}

// Prices from the target's price list, else the basic list, else 0, net or gross as the list is; a
// receipt's lines of one product summed into one line; a product whose stock is not kept taken
// whole; lines after the target's own; a new target made a draft and valued.
TEST(SaleFromReceipt, PricesLinesAndTheTarget)
{
    DictionarySession s;
    // The sale rate 2 differs from rate 1 on the receipt's lines, so the expected lines show that
    // the rate comes from the product and not from the receipt.
    const QString kept = QStringLiteral(", KONTROLUJ_STAN, FK_SVT_SPRZEDAZ");
    const QString a = product(s, QStringLiteral("PZC-A"), kept, QStringLiteral(", 1, 2"));
    const QString b = product(s, QStringLiteral("PZC-B"), kept, QStringLiteral(", 1, 2"));
    const QString c = product(s, QStringLiteral("PZC-C"), kept, QStringLiteral(", 1, 2"));
    // No stock is written for this one. It still has to come over whole, because its stock is not
    // kept.
    const QString service =
        product(s, QStringLiteral("PZC-U"), QStringLiteral(", USLUGA, FK_SVT_SPRZEDAZ"), QStringLiteral(", 1, 2"));
    // Fifty units of each are more than the receipt asks for, so the quantities are not limited
    // here and the test is about prices alone.
    for (const QString &prd : {a, b, c})
        stock(s, prd, QStringLiteral("1"), 50);
    // This list is gross and the basic list is set to net below, so the gross flag of a line tells
    // which of the two priced it.
    const QString list =
        add(s, "G_CNN_ID", QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (%1, 'PZC', 1)"));
    const QString basic = s.value(QStringLiteral("SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENNIKI SET BRUTTO = 0 WHERE ID = ") + basic));
    // Every product has a row of price 0 on every list: a price not set.
    for (const auto &[cnn, prd, cena] : {std::tuple{list, a, "30"}, std::tuple{basic, a, "25"},
                                         std::tuple{basic, b, "12.5"}, std::tuple{basic, service, "7"}}) {
        // The price rows exist already, hence an update and not an insert. PZC-B and the service
        // keep 0 on the gross list, and PZC-C keeps 0 on both, so the three steps of the price
        // search are all covered.
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE CENY SET CENA_WALUTA = %3 WHERE FK_CNN = %1 AND FK_PRD = %2")
                              .arg(cnn, prd, QLatin1String(cena))));
    }
    // PZC-A stands on two lines, 4 and 6, and has to become one line of 10. It takes the place of
    // its first appearance, after PZC-B.
    const QString pz = receipt(s, {{b, 2}, {a, 4}, {service, 1}, {c, 3}, {a, 6}});

    const QString onList = stockdb::header(s, "FA", QStringLiteral(", FK_CNN_"), QStringLiteral(", ") + list);
    QString wszystko;
    EXPECT_EQ(fromReceipt(s, pz, onList, &wszystko), QStringLiteral("4"));
    EXPECT_EQ(wszystko, QStringLiteral("1"));
    // PZC-A has a price on the target's list, 30.00 gross. PZC-B and the service have 0 there,
    // which counts as not set, and take the net 12.50 and 7.00 of the basic list. PZC-C has no
    // price on either list and comes over at 0.00.
    EXPECT_EQ(targetLines(s, onList),
              QStringLiteral("1:PZC-B:2:12.50:0:2 2:PZC-A:10:30.00:1:2 3:PZC-U:1:7.00:0:2 4:PZC-C:3:0.00:0:2"));
    // The expected net value is worked out in SQL from the stored rate: 2 x 12.50 = 25, then 10 x
    // 30 = 300 gross reduced by the VAT, then 7 for the service. The purchase price 4.00 of the
    // receipt must stand on every new line.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || '|' || CAST(RD_WARTOSC_NETTO AS NUMERIC(18,2)) || '|' || "
                                     "(SELECT LIST(DISTINCT CAST(CENA_ZAKUPU AS NUMERIC(18,2))) FROM DOKUMENTY_POZYCJE "
                                     "WHERE FK_DEW = E.ID) FROM DOKUMENTY_EWIDENCJA E WHERE ID = ")
                      + onList),
              s.value(QStringLiteral("SELECT '1|' || CAST(25 + 300 / (1 + S.WARTOSC / 100) + 7 AS NUMERIC(18,2)) || "
                                     "'|4.00' FROM STAWKI_VAT S WHERE S.ID = 2")));

    // Without a price list the basic one prices; a draft's own lines stay first.
    const QString draft = stockdb::header(s, "WZ");
    saleLine(s, draft, c, QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_TRUE(s.run(vyn::test::StatusBezKsiegowania(draft, 1)));
    EXPECT_EQ(fromReceipt(s, pz, draft), QStringLiteral("4"));
    // The first entry is the draft's own line and is cut off. The new lines go on from LP 2.
    EXPECT_EQ(targetLines(s, draft).section(u' ', 1),
              QStringLiteral("2:PZC-B:2:12.50:0:2 3:PZC-A:10:25.00:0:2 4:PZC-U:1:7.00:0:2 5:PZC-C:3:0.00:0:2"));
}

// An empty receipt writes nothing (the caller deletes the header); a receipt not approved, an issue
// as the source, a receipt or an approved document as the target are refused with nothing written.
TEST(SaleFromReceipt, EmptyReceiptsAndRefusals)
{
    DictionarySession s;
    const QString a = product(s, QStringLiteral("PZR-A"), QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
    stock(s, a, QStringLiteral("1"), 10);
    const QString pz = receipt(s, {{a, 2}});
    const QString target = stockdb::header(s, "FA");
    // The result "0" and a target without lines: an empty receipt is not an error, and the target
    // is left as it was.
    EXPECT_EQ(fromReceipt(s, receipt(s, {}), target), QStringLiteral("0"));
    EXPECT_EQ(targetLines(s, target), QString());

    const QString wz = stockdb::header(s, "WZ");
    // The issue gets a line and is approved, so nothing but its kind can be the reason for the
    // refusal as a source.
    stockdb::item(s, wz, a, QStringLiteral("1"));
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(wz)));
    const QString approved = stockdb::header(s, "FA");
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approved)));
    const struct
    {
        const char *name;
        QString source, target;
        const char *wynik;
    } refusals[] = {
        {"a receipt not approved", receipt(s, {{a, 1}}, false), target, "-1326"},
        {"an issue as the source", wz, target, "-1326"},
        {"a receipt as the target", pz, receipt(s, {}, false), "-1326"},
        {"the receipt as its own target", pz, pz, "-1326"},
        {"an approved target", pz, approved, "-376"},
        {"an unknown target", pz, QStringLiteral("999999"), "-911"},
        {"no source", QStringLiteral("0"), target, "0"},
    };
    // The statuses of all documents are part of the state, not just the number of lines. A refused
    // call that had already turned its target into a draft would be noticed.
    const QString state = QStringLiteral("SELECT COUNT(*) || '/' || (SELECT LIST(STATUS) FROM DOKUMENTY_EWIDENCJA) "
                                         "FROM DOKUMENTY_POZYCJE");
    const QString before = s.value(state);
    for (const auto &r : refusals) {
        EXPECT_EQ(fromReceipt(s, r.source, r.target), QLatin1String(r.wynik)) << r.name;
    }
    EXPECT_EQ(s.value(state), before);
}
