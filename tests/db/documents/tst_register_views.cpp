// SPDX-License-Identifier: GPL-3.0-or-later
// The document views over small fixtures of documents written directly: their records (columns,
// captions, flags) and what each computed column holds, read from the database.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "uvynView.h"

using namespace vyn::dict;
using namespace sysdict;
namespace dokviews {

// The rows of "<expression> FROM ...", each row's text, joined with ";" in the order given.
std::string rows(DictionarySession &s, const QString &select, const QString &order = QStringLiteral("1"))
{
    // The text is cut at the first " FROM ", so the expression before it must not contain one
    // itself. The cut keeps " FROM" with the second part, which lets the alias R slip in between.
    // A NULL anywhere in a || chain makes the whole row NULL, and LIST skips it, which is why
    // callers wrap nullable columns in COALESCE. The default order "1" sorts by the row's text,
    // where 10 comes before 9; callers expecting several rows pass a key column instead.
    const qsizetype from = select.indexOf(QLatin1String(" FROM "));
    return s
        .value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT %1 AS R%2 ORDER BY %3)")
                   .arg(select.left(from), select.mid(from), order))
        .toStdString();
}

// The order of the arguments matters: `a` becomes FK_DEW, the side that sees the plain kind, and
// `b` the linked document. The callers put the source first, such as the receipt before the
// invoice made from it. Returns the key of the link row.
QString link(DictionarySession &s, const QString &a, const QString &b, int kind)
{
    return stockdb::add(
        s, "G_DPW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                       "VALUES (%1, ")
            + a + u", " + b + u", " + QString::number(kind) + u')');
}

}   // namespace dokviews

using namespace dokviews;

TEST(DocumentViewRecords, ColumnsCaptionsAndFlags)
{
    // The counts are of the columns the record describes. A view may give more than that: the
    // tests below read columns such as KNT_DOSTAWA_NAZWA that the record leaves out.
    const struct
    {
        const char *name;
        int columns;
        bool idRequired;
    } records[] = {
        {"V_DOKUMENTY_EWIDENCJA", 53, true},
        {"V_DEW_FAKTURY_WEWNETRZNE", 35, true},
        {"V_DEW_PZFZ_RZN", 15, false},
        {"V_DEW_WYDRUK", 108, false},
        {"V_DOKUMENTY_POZYCJE", 36, true},
        {"V_DOKUMENTY_POZYCJE_SZCZEGOLY", 51, true},
        {"V_DPZ_DPZPW", 4, true},
        {"V_DPZ_SPECYFIKACJA", 42, true},
        {"V_DPZ_PRODUKTY", 25, false},
        {"V_DOKUMENTY_DUPLIKATY", 4, true},
        {"V_DOKUMENTY_POWIAZANIA", 13, false},
        {"V_DRZEWO_DOKUMENTOW_TEMP", 18, false},
    };
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
        const auto &cols = record(r.name).columns;
        const auto id =
            std::find_if(cols.begin(), cols.end(), [](const Column &c) { return QLatin1String(c.name) == u"ID"; });
        // The iterator is dereferenced next, so a missing ID has to end the test here.
        ASSERT_NE(id, cols.end());
        EXPECT_EQ(id->required, r.idRequired);
    }
    DictionarySession s;
    const TvynView &dew = s.view(QStringLiteral("V_DOKUMENTY_EWIDENCJA"));
    // The record knows this column as WATROSC_NETTO_PLN and has nothing under WARTOSC_NETTO_PLN.
    // Code asking by name must use the first form, as the register test below does in its SQL.
    EXPECT_EQ(dew.getDescription(QStringLiteral("WATROSC_NETTO_PLN")), QStringLiteral("Wartość netto PLN"));
    EXPECT_EQ(dew.getDescription(QStringLiteral("WARTOSC_NETTO_PLN")), QString());
    EXPECT_EQ(dew.getDescription(QStringLiteral("DKM_GRUPA")), QStringLiteral("Typ dokumentu"));
    const TvynView &print = s.view(QStringLiteral("V_DEW_WYDRUK"));
    // The print row holds the status as a number, while in the document tree, checked further
    // down, the column of the same name is text because it holds a node's label, such as NZN.
    EXPECT_TRUE(print.IsType(QStringLiteral("DEW_STATUS"), vynSqlGlobal::dbfInteger));
    // The view has this column and the print test selects it, but the record does not describe it:
    // the caption is empty and the type test fails.
    EXPECT_EQ(print.getDescription(QStringLiteral("KNT_DOSTAWA_NAZWA")), QString());
    EXPECT_FALSE(print.IsType(QStringLiteral("KNT_DOSTAWA_NAZWA"), vynSqlGlobal::dbfText));
    const QStringList printColumns = keysOf("V_DEW_WYDRUK");
    // The keys come out in alphabetical order here, which need not be the order of the view's own
    // columns.
    EXPECT_EQ(printColumns.mid(0, 3), QStringList({"CNN_BRUTTO", "CNN_KOD", "DEW_DATA_EWIDENCJI"}));
    const TvynView &dpz = s.view(QStringLiteral("V_DOKUMENTY_POZYCJE"));
    // Two quantity columns share one caption in this view, so a caption is not a unique handle on
    // a column as it is in the purchase list.
    EXPECT_EQ(dpz.getDescription(QStringLiteral("ILOSC")), QStringLiteral("Ilość"));
    EXPECT_EQ(dpz.getDescription(QStringLiteral("ILOSC_DOKUMENT")), QStringLiteral("Ilość"));
    EXPECT_EQ(s.view(QStringLiteral("V_DPZ_SPECYFIKACJA")).getDescription(QStringLiteral("DPZ_PRD_KOD")),
              QStringLiteral("Asortyment"));
    EXPECT_TRUE(
        s.view(QStringLiteral("V_DRZEWO_DOKUMENTOW_TEMP")).IsType(QStringLiteral("DEW_STATUS"), vynSqlGlobal::dbfText));
    EXPECT_EQ(s.view(QStringLiteral("V_DOKUMENTY_DUPLIKATY")).getDescription(QStringLiteral("DEW_KOD")),
              QStringLiteral("Oryginał"));
    EXPECT_EQ(s.view(QStringLiteral("V_DOKUMENTY_POWIAZANIA")).getDescription(QStringLiteral("DATA_EWIDENCJI")),
              QStringLiteral("Data ewidencji/sprzedaży"));
}

// A link is seen from both of its documents: kind k from the first, k + 100 from the second, each
// row with the other document's number, dates, status, warehouse and group.
TEST(DocumentViews, LinksSeenFromBothSides)
{
    DictionarySession s;
    // Links other tests of the program committed stay out of the counts.
    const int before = s.value(QStringLiteral("SELECT COUNT(*) FROM V_DOKUMENTY_POWIAZANIA")).toInt();
    const QString mgz = stockdb::warehouse(s, QStringLiteral("DRUGI"));
    const QString wz = stockdb::header(s, "WZ");
    // The invoice gets a series, a sale date and the second warehouse, and below a status of 1.
    // The delivery note has none of these, so a row that showed the wrong side's document could
    // not match.
    const QString fa =
        stockdb::header(s, "FA", QStringLiteral(", DATA_EWIDENCJI, SERIA"), QStringLiteral(", '2025-03-02', 'A'"), mgz);
    const QString mmMinus = stockdb::header(s, "MM-");
    const QString mmPlus = stockdb::header(s, "MM+", QString(), QString(), mgz);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(fa)));
    const QString sale = link(s, wz, fa, 1);
    // Both ends of the transfer are stock documents, so the +100 rule is tried with a second kind:
    // 10 from the MM- and 110 from the MM+.
    link(s, mmMinus, mmPlus, 10);

    // FK_DEW_ZRODLOWY is the document one looks from; the remaining columns belong to the document
    // at the other end. Series and sale date may be NULL and are shown as "-".
    const QString seen =
        QStringLiteral("ID || '|' || RODZAJ_POWIAZANIA || '|' || KOD || '|' || COALESCE(SERIA, '-') || '|' || "
                       "DATA_WYSTAWIENIA || '|' || COALESCE(DATA_EWIDENCJI, '-') || '|' || STATUS || '|' || "
                       "MGZ_KOD || '|' || MGZ_SYGNATURA || '|' || DKM_GRUPA || '|' || DKM_NIEOBROTOWY "
                       "FROM V_DOKUMENTY_POWIAZANIA WHERE FK_DEW_ZRODLOWY = %1");
    // Seen from the delivery note, the row shows the invoice: kind 1, warehouse DRUGI, group 1.
    // Seen from the invoice, the same link shows the delivery note: kind 101, the main warehouse,
    // group 0. "T/" and the key is the number a header gets when the test sets none.
    const struct
    {
        QString from, expected;
    } cases[] = {
        {wz, QStringLiteral("%1|1|T/%1|A|2025-03-01|2025-03-02|1|DRUGI|DRUGI|1|0").arg(fa)},
        {fa, QStringLiteral("%1|101|T/%1|-|2025-03-01|-|0|GŁÓWNY|MG|0|0").arg(wz)},
        {mmMinus, QStringLiteral("%1|10|T/%1|-|2025-03-01|-|0|DRUGI|DRUGI|0|0").arg(mmPlus)},
        {mmPlus, QStringLiteral("%1|110|T/%1|-|2025-03-01|-|0|GŁÓWNY|MG|0|0").arg(mmMinus)},
    };
    // Exactly one row is expected for each document; a second one would add ";" and more text to
    // the result.
    for (const auto &c : cases)
        EXPECT_EQ(rows(s, seen.arg(c.from)), c.expected.toStdString());

    // One stored link makes two rows of the view, so deleting it must empty both sides at once.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE ID = %1").arg(sale)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DOKUMENTY_POWIAZANIA WHERE FK_DEW_ZRODLOWY IN (%1, %2)")
                          .arg(wz, fa)),
              QStringLiteral("0"));
    // Two links gave four rows and the deleted one took two, which leaves the transfer's pair.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DOKUMENTY_POWIAZANIA")).toInt(), before + 2);
}

TEST(DocumentViews, DuplicatesCarryTheOriginalsNumber)
{
    DictionarySession s;
    const QString fa = stockdb::header(s, "FA");
    // A second invoice without a duplicate: it must add no row to the view.
    stockdb::header(s, "FA");
    stockdb::add(s, "G_DDP_ID",
                 QStringLiteral("INSERT INTO DOKUMENTY_DUPLIKATY (ID, FK_DEW, DATA_WYSTAWIENIA) VALUES (%1, ") + fa
                     + QStringLiteral(", '2025-04-01')"));
    // The view is read without a condition, so the result also shows that the duplicate gives one
    // row and not one for each invoice.
    EXPECT_EQ(rows(s, QStringLiteral("FK_DEW || '|' || DATA_WYSTAWIENIA || '|' || DEW_KOD FROM V_DOKUMENTY_DUPLIKATY")),
              QStringLiteral("%1|2025-04-01|T/%1").arg(fa).toStdString());
}

// Nodes as the tree generation writes them: one root per delivery and its issues under it, for one
// login; another login's nodes stay out of a condition on FK_LGW.
TEST(DocumentViews, TreeNodesWithTheirDocumentProductAndBatch)
{
    DictionarySession s;
    // The product is given a name because the nodes show it beside the code.
    const QString prd = product(s, QStringLiteral("DRZEWO"), QStringLiteral(", NAZWA"), QStringLiteral(", 'Mąka'"));
    const QString pz = stockdb::header(s, "PZ");
    const QString wz = stockdb::header(s, "WZ", QStringLiteral(", DATA_EWIDENCJI"), QStringLiteral(", '2025-03-05'"));
    const QString received = stockdb::item(s, pz, prd, QStringLiteral("10"));
    // The batch ties the tree to the goods: it points to the receipt line it came from and to the
    // product. A node stores only the batch, so the product's code, name and unit in the view are
    // reached through it.
    const QString batch =
        stockdb::add(s, "G_PRT_ID",
                     QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, TERMIN_WAZNOSCI, FK_PRT_DPZ, "
                                    "RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, 'P-7', '2026-01-31', ")
                         + received + u", " + prd + QStringLiteral(", 10)"));
    // `parent` is placed in the statement as SQL text, so a root passes the word NULL and a child
    // the key of its parent. The label goes into DDK_STATUS, which the view gives as DEW_STATUS.
    const auto node = [&](const QString &dew, const QString &parent, const char *label, const char *lgw,
                          const char *ilosc) {
        return stockdb::add(
            s, "G_DDK_ID",
            QStringLiteral("INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, FK_DDK_DDK, "
                           "DDK_STATUS, FK_DDK_LGW, DDK_ILOSC) VALUES (%1, ")
                + batch + u", " + dew + u", " + parent + QStringLiteral(", '") + QLatin1String(label)
                + QStringLiteral("', ") + QLatin1String(lgw) + u", " + QLatin1String(ilosc) + u')');
    };
    // The root must be written first, since the child stores its key. The third node repeats the
    // root's document and batch for another login, so nothing but the login tells the two apart.
    const QString root = node(pz, QStringLiteral("NULL"), "NZN", "901", "10");
    const QString child = node(wz, root, "PRD", "901", "4");
    node(pz, QStringLiteral("NULL"), "NZN", "902", "10");

    // The root's missing parent reads as -1 and not as NULL, which would have blanked the whole
    // row. Only the issue has a DATA_EWIDENCJI, so the receipt shows "-". The direction is 1 for
    // the receipt and -1 for the issue. Sorting by ID puts the root before its child.
    EXPECT_EQ(rows(s,
                   QStringLiteral(
                       "ID || '|' || FK_DDK_DDK || '|' || DEW_KOD || '|' || COALESCE(DEW_DATA_EWIDENCJI, '-') || "
                       "'|' || DEW_STATUS || '|' || CAST(DDK_ILOSC AS NUMERIC(18,1)) || '|' || PRD_KOD || '|' "
                       "|| PRD_NAZWA || '|' || PRD_JM_SYMBOL || '|' || PRT_NUMER_PARTII || '|' || "
                       "PRT_TERMIN_WAZNOSCI || '|' || DKM_KIERUNEK FROM V_DRZEWO_DOKUMENTOW_TEMP WHERE FK_LGW = 901"),
                   QStringLiteral("ID")),
              QStringLiteral(
                  "%1|-1|T/%2|-|NZN|10.0|DRZEWO|Mąka|szt.|P-7|2026-01-31|1;%3|%1|T/%4|2025-03-05|PRD|4.0|DRZEWO|Mąka|"
                  "szt.|P-7|2026-01-31|-1")
                  .arg(root, pz, child, wz)
                  .toStdString());
    // RecordCount takes the condition with its WHERE and a leading space, as text to be appended
    // to a statement.
    EXPECT_EQ(s.view(QStringLiteral("V_DRZEWO_DOKUMENTOW_TEMP")).RecordCount(QStringLiteral(" WHERE FK_LGW = 902")), 1);
}

// A header's values in both currencies and at purchase prices, its rights class and VAT register.
TEST(DocumentViews, RegisterRowsCarryTheValuesOfTheirLines)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("REJESTR"));
    // The rate of 4 is stored in the header itself, so the PLN columns can be worked out from
    // round numbers.
    const QString eur = stockdb::header(s, "FA", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = %1").arg(eur)));
    // Two lines, 3 x 10.00 and 1 x 5.00, make 35.00 net; a single line would not show that the
    // view adds them up.
    const QString line = stockdb::item(s, eur, prd, QStringLiteral("3"), QStringLiteral("10.00"));
    stockdb::item(s, eur, prd, QStringLiteral("1"), QStringLiteral("5.00"));
    // Only the first line gets a purchase price, so the value at purchase prices is 3 x 7 = 21.00
    // and the second line adds nothing.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 7 WHERE ID = %1").arg(line)));
    // Casting to two decimals fixes the text of each sum, whatever scale the view's expression
    // has. The three groups are the document's currency, PLN, and purchase prices with the rate
    // and currency.
    const QString values = QStringLiteral(
        "CAST(WARTOSC_NETTO AS NUMERIC(18,2)) || '/' || CAST(WARTOSC_VAT AS NUMERIC(18,2)) || '/' || CAST(WARTOSC AS "
        "NUMERIC(18,2)) || ' ' || CAST(WATROSC_NETTO_PLN AS NUMERIC(18,2)) || '/' || CAST(WARTOSC_VAT_PLN AS "
        "NUMERIC(18,2)) "
        "|| '/' || CAST(WARTOSC_BRUTTO_PLN AS NUMERIC(18,2)) || ' ' || CAST(WARTOSC_CENY_ZAKUPU AS NUMERIC(18,2)) || ' "
        "' || "
        "CAST(KWL_KURS AS NUMERIC(18,2)) || ' ' || WLT_KOD || WLT_PODSTAWOWA FROM V_DOKUMENTY_EWIDENCJA WHERE ID = %1");
    // Net 35.00 with 23% VAT of 8.05 is 43.05 gross. Times the rate of 4 that makes 140.00, 32.20
    // and 172.20. The closing 0 says that EUR is not the base currency.
    EXPECT_EQ(rows(s, values.arg(eur)), "35.00/8.05/43.05 140.00/32.20/172.20 21.00 4.00 EUR0");
    // Changed and deleted lines move the sums.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 1, ILOSC_JM = 1 WHERE ID = %1").arg(line)));
    // With the second line gone and the first cut to one piece, 10.00 net remains: 2.30 VAT, 40.00
    // net in PLN and 7.00 at the purchase price.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID <> %1 AND FK_DEW = %2").arg(line, eur)));
    EXPECT_EQ(rows(s, values.arg(eur)), "10.00/2.30/12.30 40.00/9.20/49.20 7.00 4.00 EUR0");

    // FILTR cannot be derived from the group alone: PZ and WZ share group 0 but fall in classes 0
    // and 1, and FZ and FA share group 1 but fall in 0 and 2. The direction decides there, while
    // both orders, ZO and ZD, stay in class 3 whichever way they point.
    const struct
    {
        const char *kind, *expected;
    } classes[] = {{"PZ", "0|0|1"},  {"FZ", "0|1|1"},    {"WZ", "1|0|-1"}, {"RW", "1|0|-1"},
                   {"FA", "2|1|-1"}, {"FWS", "2|10|-1"}, {"ZO", "3|3|-1"}, {"ZD", "3|3|1"}};
    for (const auto &c : classes) {
        SCOPED_TRACE(c.kind);
        // These headers have no lines, so the case also shows that an empty document still has its
        // row in the register.
        const QString dew = stockdb::header(s, c.kind);
        EXPECT_EQ(rows(s,
                       QStringLiteral("FILTR || '|' || DKM_GRUPA || '|' || DKM_KIERUNEK FROM V_DOKUMENTY_EWIDENCJA "
                                      "WHERE ID = %1")
                           .arg(dew)),
                  c.expected);
    }
    const QString rvt =
        stockdb::add(s, "G_RVT_ID", QStringLiteral("INSERT INTO REJESTRY_VAT (ID, KOD) VALUES (%1, 'SPRZEDAŻ')"));
    // The register is set on the kind after the invoice was written, and the invoice shows it at
    // once: the view reads it from the kind.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = %1 WHERE KOD = 'FA'").arg(rvt)));
    // REJESTR_VAT holds the register's key, not its code.
    EXPECT_EQ(rows(s, QStringLiteral("DKM_KOD || REJESTR_VAT FROM V_DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(eur)),
              "FA" + rvt.toStdString());
}

// A header carries its contractor's code (kept when the contractor changes) and its kind's name, which
// the accounting export writes.
TEST(DocumentViews, HeadersCarryTheirContractorsCodeAndKindsName)
{
    DictionarySession s;
    const QString dew = stockdb::header(s, "PZ");
    const QString knt = stockdb::add(
        s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'K-DRUGI', 'Drugi')"));
    // Both names are qualified with V, as rows() wraps the query and adds an alias of its own.
    const QString query =
        QStringLiteral("V.KNT_KOD || '|' || V.NAZWA FROM V_DOKUMENTY_EWIDENCJA V WHERE V.ID = %1").arg(dew);
    // Contractor 1 is the one a header gets by default. Its code is read from the table, so the
    // test does not depend on what the base data calls it.
    EXPECT_EQ(rows(s, query), rows(s, QStringLiteral("KOD || '|Przyjęcie zewnętrzne' FROM KONTRAHENCI WHERE ID = 1")));
    // Only the foreign key changes, and the code in the view follows it to the new contractor; the
    // kind's name stays.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, dew)));
    EXPECT_EQ(rows(s, query), "K-DRUGI|Przyjęcie zewnętrzne");
}

// The internal invoices list reads only invoices that are nobody's internal document; a receivable
// partly paid and past its due date shows what is left and the delay.
TEST(DocumentViews, InternalInvoicesWithTheirSettlement)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("FWS"));
    // Three documents: an ordinary invoice, an internal one standing alone and an internal one
    // made from the first. The ordinary one must not show up in the view at all.
    const QString fa = stockdb::header(s, "FA");
    const QString own = stockdb::header(s, "FWS");
    const QString made = stockdb::header(s, "FWS");
    stockdb::item(s, own, prd, QStringLiteral("2"), QStringLiteral("50.00"));
    // Kind 21 marks `made` as the internal document of `fa`. The key of the link is kept because
    // the view shows it as DPW_ID.
    const QString dpw = link(s, fa, made, 21);
    // A receivable of 123 with 23 paid, due five days ago. The due date is counted from the
    // current date, so the delay stays 5 on whatever day the test runs.
    stockdb::add(
        s, "G_RZR_ID",
        QStringLiteral("INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, "
                       "WALUTA_KURS, DEW_TERMIN_ZAPLATY, RD_SUMA_WPLAT) VALUES (%1, ")
            + own + QStringLiteral(", 1, 'FWS', 123, 1, 1, 1, 1, DATEADD(-5 DAY TO CURRENT_DATE), 23)"));
    const QString row =
        QStringLiteral("ID || '|' || DPW_ID || '|' || DKM_SYGNATURA || '|' || CAST(WARTOSC_NETTO AS NUMERIC(18,2)) "
                       "|| '|' || CAST(WARTOSC_BRUTTO AS NUMERIC(18,2)) || '|' || RZR_STATUS || '|' || "
                       "CAST(RZR_DO_ZAPLATY AS NUMERIC(18,2)) || '|' || CAST(RZR_DO_ZAPLATY_PLN AS "
                       "NUMERIC(18,2)) || '|' || RZR_ZWLOKA FROM V_DEW_FAKTURY_WEWNETRZNE WHERE ID IN (%1, %2, %3)");
    // The first row is `own`: no link, so DPW_ID is 0, 2 x 50.00 = 100.00 net and 123.00 gross,
    // 123 - 23 = 100.00 left, five days late. The second is `made`, which the view still gives,
    // with its link's key in DPW_ID for the list to filter on. Having neither lines nor a
    // settlement, it shows zeros and not NULLs.
    EXPECT_EQ(rows(s, row.arg(fa, own, made), QStringLiteral("ID")),
              QStringLiteral("%1|0|FWS|100.00|123.00|0|100.00|100.00|5;%2|%3|FWS|0.00|0.00|0|0.00|0.00|0")
                  .arg(own, made, dpw)
                  .toStdString());
    // Once paid in full the status turns to 1 and the delay to 0, although the due date is still
    // in the past.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ROZRACHUNKI SET RD_SUMA_WPLAT = WARTOSC WHERE FK_DEW_ = %1").arg(own)));
    EXPECT_EQ(
        rows(s, QStringLiteral("RZR_STATUS || '|' || RZR_ZWLOKA FROM V_DEW_FAKTURY_WEWNETRZNE WHERE ID = %1").arg(own)),
        "1|0");
}

// A receipt beside the purchase invoice made for it: equal values, a difference of 1.00 net, none.
TEST(DocumentViews, ReceiptsBesideTheirPurchaseInvoices)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("PZFZ"));
    // The last field is the status: 0 for equal values, 1 for a difference, 2 for no invoice. At
    // 9.00 net the invoice is 11.07 gross against the receipt's 12.30, hence 1.00/1.23.
    const struct
    {
        const char *name, *invoicePrice, *expected;
    } cases[] = {
        {"equal", "10.00", "FZ|10.00/12.30|10.00/12.30|0.00/0.00|0"},
        {"1.00 net apart", "9.00", "FZ|10.00/12.30|9.00/11.07|1.00/1.23|1"},
        {"no invoice", nullptr, "-|10.00/12.30|-|-|2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pz = stockdb::header(s, "PZ");
        stockdb::item(s, pz, prd, QStringLiteral("1"), QStringLiteral("10.00"));
        // A null price stands for a receipt without an invoice: neither the invoice nor the link
        // is written, and the view must still give the receipt's row.
        if (c.invoicePrice) {
            const QString fz = stockdb::header(s, "FZ");
            stockdb::item(s, fz, prd, QStringLiteral("1"), QLatin1String(c.invoicePrice));
            // The receipt comes first and the invoice second; the view starts from the receipt's
            // key.
            link(s, pz, fz, 18);
        }
        // The invoice's number holds a key unknown in advance, so it is reduced to FZ or "-"; with
        // no invoice KOD_FZ is NULL, the test is not true and "-" results. TRIM drops the blank
        // that padding to the longer literal can leave. One COALESCE covers each net/gross pair,
        // as either being NULL blanks both. Warehouse and status sit in the condition, so a wrong
        // value in the view would lose the row.
        EXPECT_EQ(
            rows(s,
                 QStringLiteral("TRIM(IIF(KOD_FZ STARTING WITH 'T/', 'FZ', '-')) || '|' || CAST(KOD_PZ_WARTOSC_NETTO "
                                "AS NUMERIC(18,2)) "
                                "|| '/' || CAST(KOD_PZ_WARTOSC_BRUTTO AS NUMERIC(18,2)) || '|' || COALESCE(CAST("
                                "KOD_FZ_WARTOSC_NETTO AS NUMERIC(18,2)) || '/' || CAST(KOD_FZ_WARTOSC_BRUTTO AS "
                                "NUMERIC(18,2)), '-') || '|' || COALESCE(CAST(ROZNICA_NETTO_PZ_FZ AS NUMERIC(18,2)) "
                                "|| '/' || CAST(ROZNICA_BRUTTO_PZ_FZ AS NUMERIC(18,2)), '-') || '|' || STATUS FROM "
                                "V_DEW_PZFZ_RZN WHERE ID = %1 AND MGZ_ID = 1 AND DEW_STATUS = 0")
                     .arg(pz)),
            c.expected);
    }
}

// The reservation figures of a reserving line of 10 as its reservations and the free stock of its
// warehouse change; a service is not stock-kept.
TEST(DocumentViews, ItemsCarryTheirReservationState)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("REZ"));
    // Ten pieces in warehouse 1 are the stock all the figures below are measured against.
    stockdb::add(s, "G_STN_ID",
                 QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, ") + prd + u", 1, 10)");
    const QString pz = stockdb::header(s, "PZ");
    // The batch exists so that one of the reservations can name it; it needs a receipt line to
    // point to.
    const QString batch =
        stockdb::add(s, "G_PRT_ID",
                     QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) "
                                    "VALUES (%1, 'R-1', ")
                         + stockdb::item(s, pz, prd, QStringLiteral("10")) + u", " + prd + u", 10)");
    const QString line = stockdb::item(s, stockdb::header(s, "ZO"), prd, QStringLiteral("10"));
    // A second order for the same product, whose reservation competes for the same stock.
    const QString other = stockdb::item(s, stockdb::header(s, "ZO"), prd, QStringLiteral("1"));
    // `prt` is placed as SQL text: NULL reserves the product in general, a key reserves from that
    // batch.
    const auto reserve = [&](const QString &dpz, const char *ilosc, const QString &prt) {
        stockdb::add(s, "G_RZW_ID",
                     QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (%1, ") + dpz
                         + u", " + prt + u", " + QLatin1String(ilosc) + u')');
    };
    const QString state = QStringLiteral(
        "CAST(ILOSC_DO_REZERWACJI AS NUMERIC(18,1)) || '|' || CAST(ILOSC_ZAREZERWOWANA AS NUMERIC(18,1)) || '|' || "
        "CAST(ILOSC_BRAK AS NUMERIC(18,1)) || '|' || STATUS_REZERWACJI || '|' || REZERWACJA || REZERWACJA_TEXT FROM "
        "V_DOKUMENTY_POZYCJE WHERE ID = %1");
    // One reservation without a batch and one with it: both count towards the line, 3 + 1 = 4,
    // which leaves 6 of its 10 missing.
    reserve(line, "3", QStringLiteral("NULL"));
    reserve(line, "1", batch);
    EXPECT_EQ(rows(s, state.arg(line)), "10.0|4.0|6.0|1|1Rezerwuje");   // 6 free cover the 6 missing
    reserve(other, "1", QStringLiteral("NULL"));
    EXPECT_EQ(rows(s, state.arg(line)), "10.0|4.0|6.0|0|1Rezerwuje");   // another document's reservation leaves 5
    // The line is now reserved in full, 4 + 6 = 10, and its status is 2. Nothing is missing any
    // more, so the free stock no longer matters, even though 11 pieces are now reserved against 10
    // in stock.
    reserve(line, "6", QStringLiteral("NULL"));
    EXPECT_EQ(rows(s, state.arg(line)), "10.0|10.0|0.0|2|1Rezerwuje");

    const QString service = product(s, QStringLiteral("USL"), QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    const QString fa = stockdb::header(s, "FA");
    // Both lines of the invoice have nothing to reserve and read "Nie rezerwuje"; the status tells
    // them apart. The service gives -1 although its quantity is 2, and the stock-kept product with
    // a quantity of 0 gives -2.
    EXPECT_EQ(rows(s, state.arg(stockdb::item(s, fa, service, QStringLiteral("2")))), "0.0|0.0|0.0|-1|0Nie rezerwuje");
    EXPECT_EQ(rows(s, state.arg(stockdb::item(s, fa, prd, QStringLiteral("0")))), "0.0|0.0|0.0|-2|0Nie rezerwuje");
}

// Profit, margin and markup of a sale; a sale made from a till receipt counts once in the history.
TEST(DocumentViews, ItemDetailsProfitAndTheSalesHistory)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("ZYSK"));
    const QString fa = stockdb::header(s, "FA");
    // Sells two pieces at `cena` and then writes the purchase price onto the line, so each case
    // sets its own profit.
    const auto sold = [&](const QString &dew, const char *cena, const char *zakup) {
        const QString dpz = stockdb::item(s, dew, prd, QStringLiteral("2"), QLatin1String(cena));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(zakup), dpz)));
        return dpz;
    };
    const QString profit = QStringLiteral(
        "CAST(ZYSK AS NUMERIC(18,2)) || '|' || CAST(ZYSK_JM AS NUMERIC(18,2)) || '|' || COALESCE(CAST(MARZA AS "
        "NUMERIC(18,2)), "
        "'-') || '|' || COALESCE(CAST(NARZUT AS NUMERIC(18,2)), '-') || '|' || CAST(WARTOSC_W_CENACH_ZAKUPU AS "
        "NUMERIC(18,2)) "
        "|| '|' || FK_PRD_BAZOWY || '|' || DKM_GRUPA || DKM_KIERUNEK FROM V_DOKUMENTY_POZYCJE_SZCZEGOLY WHERE ID = %1");
    EXPECT_EQ(rows(s, profit.arg(sold(fa, "60.00", "50"))),
              QStringLiteral("20.00|10.00|16.67|20.00|100.00|%1|1-1").arg(prd).toStdString());
    // With a purchase price of 0 the markup would divide by zero and is NULL, shown as "-"; the
    // margin is the full 100.00.
    EXPECT_EQ(rows(s, profit.arg(sold(fa, "60.00", "0"))),
              QStringLiteral("120.00|60.00|100.00|-|0.00|%1|1-1").arg(prd).toStdString());
    // With a selling price of 0 as well, the margin has no divisor either, so both are NULL while
    // the profit stays 0.00.
    EXPECT_EQ(rows(s, profit.arg(sold(fa, "0", "0"))),
              QStringLiteral("0.00|0.00|-|-|0.00|%1|1-1").arg(prd).toStdString());

    const QString pa = stockdb::header(s, "PA");
    const QString invoice = stockdb::header(s, "FA");
    sold(pa, "10.00", "5");
    sold(invoice, "10.00", "5");
    // Kind 4 goes from the till receipt to the invoice, so the invoice is the side that gets
    // marked as the repeated sale.
    link(s, pa, invoice, 4);
    // Approved as the ledger lets it; the history needs no stock, so the product keeps none.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID = ") + prd));
    // Posting comes before the status change, and its result of 1 is required for each document;
    // status 2 alone would leave the posting procedure untried.
    for (const QString &dew : {pa, invoice}) {
        ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)), QStringLiteral("1"));
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + dew));
    }
    // Just the invoice has DOKUMENT_POWIAZANY = 1. The till receipt, the first side of the same
    // link, stays at 0.
    EXPECT_EQ(
        rows(s,
             QStringLiteral("FK_DEW || '|' || DOKUMENT_POWIAZANY FROM V_DOKUMENTY_POZYCJE_SZCZEGOLY WHERE FK_DEW IN "
                            "(%1, %2)")
                 .arg(pa, invoice),
             QStringLiteral("FK_DEW")),
        QStringLiteral("%1|0;%2|1").arg(pa, invoice).toStdString());
    // Five lines of this product were sold. The three on the first invoice are not approved and
    // fall to STATUS = 2, the one on the linked invoice falls to DOKUMENT_POWIAZANY = 0, and the
    // till receipt's line remains. Without the last condition the same sale would count twice.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DOKUMENTY_POZYCJE_SZCZEGOLY WHERE FK_PRD_BAZOWY = %1 AND "
                                     "DKM_GRUPA = 1 AND DKM_KIERUNEK = -1 AND STATUS = 2 AND ILOSC > 0 AND "
                                     "DOKUMENT_POWIAZANY = 0")
                          .arg(prd)),
              QStringLiteral("1"));
}

// A line's link state and its serial number, which the record does not describe, select it.
TEST(DocumentViews, LineLinksAndProductListing)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("SPEC"), QStringLiteral(", NAZWA, CZESC, KOD_KRESKOWY"),
                                QStringLiteral(", 'Śruba', 1, '590123'"));
    const QString pz = stockdb::header(s, "PZ");
    const QString purchase = stockdb::item(s, pz, prd, QStringLiteral("1"));
    const QString target = stockdb::item(s, pz, prd, QStringLiteral("1"));
    // The line's own unit text is made different from the product's, so the "szt." expected in the
    // listing at the end cannot come from the line.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET JM_KOD = 'SZTUKA' WHERE ID = %1").arg(target)));
    // The piece's purchase line comes first; only the transfer's line is free to be a receipt's source.
    const QString mm = stockdb::header(s, "MM-");
    const QString transfer = stockdb::item(s, mm, prd, QStringLiteral("1"));
    // A serial number no other case's line carries, so the look-up by it finds these lines only.
    const QString nsr = s.value(QStringLiteral("SELECT COALESCE(MAX(FK_NSR), 0) + 1 FROM DOKUMENTY_POZYCJE"));
    // The purchase and the transfer share the number, as one piece that came in and moved on; the
    // target line is left without it.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID IN (%2, %3)").arg(nsr, purchase, transfer)));
    // Three digits follow each key: the line's status, its document's status and the link state.
    // The link state is 0 for a free line, 1 for one already linked, and 2 for the lines of the
    // receipt.
    const QString state =
        QStringLiteral("ID || '|' || STATUS || DEW_STATUS || DPZPW_STATUS FROM V_DPZ_DPZPW WHERE ID IN (%1, %2, %3)")
            .arg(purchase, transfer, target);
    // Rows come in key order, and the target was written before the transfer, so the arguments
    // stand in another order here than in the query above.
    EXPECT_EQ(rows(s, state, QStringLiteral("ID")),
              QStringLiteral("%1|002;%2|002;%3|000").arg(purchase, target, transfer).toStdString());
    // The transfer's line is the source of the link, so its state goes from 0 to 1. The target's
    // state stays 2.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, TYP_POWIAZANIA, "
                       "ILOSC) VALUES (%1, %2, 10, 1)")
            .arg(transfer, target)));
    EXPECT_EQ(rows(s, state, QStringLiteral("ID")),
              QStringLiteral("%1|002;%2|002;%3|001").arg(purchase, target, transfer).toStdString());
    TvynView &dpzpw = s.view(QStringLiteral("V_DPZ_DPZPW"));
    EXPECT_EQ(dpzpw.getDescription(QStringLiteral("FK_NSR")), QString());
    // With no description there is no known type either, yet the condition built below from FK_NSR
    // must still work.
    EXPECT_FALSE(dpzpw.IsType(QStringLiteral("FK_NSR"), vynSqlGlobal::dbfInteger));
    const TvynRecord byNumber = {{"FK_NSR", nsr}, {"DPZPW_STATUS", "2"}};
    // Two lines carry the number, so the link state has to pick between them: state 2 belongs to
    // the purchase. Had MakeWhere dropped either field, the condition would match further lines.
    EXPECT_EQ(dpzpw.SelectPkValue(dpzpw.MakeWhere(&byNumber, QString())), purchase.toInt());
    // Removing the link frees the transfer's line again, and the same number with state 0 now
    // finds it.
    ASSERT_TRUE(
        s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE FK_DPZ_ZRODLO = %1").arg(transfer)));
    const TvynRecord free = {{"FK_NSR", nsr}, {"DPZPW_STATUS", "0"}};
    EXPECT_EQ(dpzpw.SelectPkValue(dpzpw.MakeWhere(&free, QString())), transfer.toInt());

    // The product listing of the lines: the product's type and master data, and its code at the customer.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD, NAZWA) "
                                     "VALUES (NEXT VALUE FOR G_POD_ID, %1, 1, 'K-77', 'Śruba klienta')")
                          .arg(prd)));
    // PRD_KOD is the product's code while DPZ_PRD_KOD is the code written on the line, here "P".
    // LP is 2 because the target is the receipt's second line. The customer's code and name are
    // found through contractor 1, the default contractor of the header.
    EXPECT_EQ(
        rows(s,
             QStringLiteral("PRD_TYP || '|' || PRD_KOD || '|' || DPZ_PRD_KOD || '|' || PRD_KOD_KRESKOWY || '|' || "
                            "JM_SYMBOL || '|' || LP || '|' || PRD_KOD_U_ODBIORCY || '|' || PRD_NAZWA_U_ODBIORCY FROM "
                            "V_DPZ_SPECYFIKACJA WHERE ID = %1")
                 .arg(target)),
        "4|SPEC|P|590123|szt.|2|K-77|Śruba klienta");
}

// The print row of a document: one per header, the contractors' settlements in PLN, what is left to
// pay, the place of delivery from the header's address or else the second contractor, and the till
// receipt whose lines an invoice made from it prints.
TEST(DocumentViews, PrintRowsWithSettlementsDeliveryAndMaster)
{
    DictionarySession s;
    // The country and phone stand only on the contractor, and the name and city only on the
    // invoice header below, so the print row shows which source each part comes from.
    const QString buyer = stockdb::add(
        s, "G_KNT_ID",
        QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ, TEL) VALUES (%1, 'ODB', 'Niemcy', '555')"));
    const QString fa = stockdb::header(s, "FA", QStringLiteral(", FK_KNT2_, KNT2_NAZWA, KNT2_MIASTO"),
                                       QStringLiteral(", %1, 'Odbiorca', 'Berlin'").arg(buyer));
    const QString other = stockdb::header(s, "FA");
    const QString pa = stockdb::header(s, "PA");
    // The invoice `other` is made from the till receipt, which makes the receipt its master.
    link(s, pa, other, 4);
    // A payer of the case's own: the settlements other tests of the program committed are not its.
    const QString payer =
        stockdb::add(s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'PLATNIK-WYDRUKU')"));
    // All three documents get the payer, though the settlements name him on their own: the print
    // row adds up the settlements of the document's contractor.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID IN (%2, %3, %4)")
                          .arg(payer, fa, other, pa)));
    // The rate is 2, so an amount in PLN is twice the amount left and the two cannot be confused.
    // `days` is relative to the current date, which keeps overdue and not due stable over time.
    const auto settlement = [&](const QString &dew, const char *kierunek, const char *wartosc, const char *paid,
                                const char *days) {
        stockdb::add(
            s, "G_RZR_ID",
            QStringLiteral(
                "INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, RD_SUMA_WPLAT, FK_SZP, FK_KNT, "
                "FK_WLT, WALUTA_KURS, DEW_TERMIN_ZAPLATY) VALUES (%1, ")
                + dew + u", " + QLatin1String(kierunek) + QStringLiteral(", 'R', ") + QLatin1String(wartosc) + u", "
                + QLatin1String(paid) + QStringLiteral(", 1, ") + payer + QStringLiteral(", 1, 2, DATEADD(")
                + QLatin1String(days) + QStringLiteral(" DAY TO CURRENT_DATE))"));
    };
    settlement(fa, "1", "100", "40", "-3");    // 60 left, overdue: 120 PLN
    settlement(other, "1", "50", "0", "10");   // 50 left, not due: 100 PLN
    settlement(pa, "-1", "30", "0", "10");     // a payable of 30: -60 PLN
    const QString row = QStringLiteral(
        "ID || '|' || MASTER_ID || '|' || CAST(KNT_NALEZNOSCI AS NUMERIC(18,2)) || '|' || "
        "CAST(KNT_NALEZNOSCI_PO_TERMINIE "
        "AS NUMERIC(18,2)) || '|' || CAST(KNT_SALDO AS NUMERIC(18,2)) || '|' || CAST(POZOSTALO_DO_ZAPLATY AS "
        "NUMERIC(18,2)) "
        "|| '|' || COALESCE(KNT_DOSTAWA_NAZWA, '-') || '|' || COALESCE(KNT_DOSTAWA_MIASTO, '-') || '|' || "
        "COALESCE(KNT_DOSTAWA_KRAJ, '-') || '|' || COALESCE(KNT_DOSTAWA_TEL, '-') || '|' || DKM_NAZWA || '|' || "
        "WLT_KOD "
        "|| '|' || DEW_STATUS FROM V_DEW_WYDRUK WHERE ID IN (%1, %2, %3)");
    // The contractor's figures repeat on each row: receivables (60 + 50) x 2 = 220.00, overdue 60
    // x 2 = 120.00, balance 220 - 30 x 2 = 160.00. What is left to pay is the document's own
    // amount, not converted and without a sign for the payable. MASTER_ID is the document itself,
    // except for the invoice made from the till receipt. Delivery fields are NULL without a second
    // contractor.
    EXPECT_EQ(rows(s, row.arg(fa, other, pa), QStringLiteral("ID")),
              QStringLiteral("%1|%1|220.00|120.00|160.00|60.00|Odbiorca|Berlin|Niemcy|555|Faktura VAT|PLN|0;"
                             "%2|%3|220.00|120.00|160.00|50.00|-|-|-|-|Faktura VAT|PLN|0;"
                             "%3|%3|220.00|120.00|160.00|30.00|-|-|-|-|Paragon|PLN|0")
                  .arg(fa, other, pa)
                  .toStdString());

    const QString adr =
        stockdb::add(s, "G_ADR_ID",
                     QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, MIASTO, ADRES, KRAJ, TEL, DOSTAWA) "
                                    "VALUES (%1, ")
                         + buyer + QStringLiteral(", 'Magazyn klienta', 'Poczdam', 'Hafen 1', 'Niemcy', '777', 1)"));
    // Pointing the header to an address is what switches the source; the second contractor's data
    // on the invoice stays as it was.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DEW_ADR = %1 WHERE ID = %2").arg(adr, fa)));
    // All four fields now come from the address, the phone included: 777 replaces the contractor's
    // 555, and nothing is mixed in from the header's own name and city.
    EXPECT_EQ(
        rows(s,
             QStringLiteral("KNT_DOSTAWA_NAZWA || '|' || KNT_DOSTAWA_MIASTO || '|' || KNT_DOSTAWA_ADRES || '|' || "
                            "KNT_DOSTAWA_TEL FROM V_DEW_WYDRUK WHERE ID = %1")
                 .arg(fa)),
        "Magazyn klienta|Poczdam|Hafen 1|777");
}
