// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase prices of a stock row when a receipt returns to draft: back to what the receipts
// that stay posted give, the history row of the base price naming the unposted line.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

// "latest/highest/lowest/weighted/base" of the product's stock row in warehouse 1.
QString prices(DictionarySession &s, const QString &prd)
{
    // The five prices are joined into one text, so a single comparison checks them all together
    // with their scale. A NULL in one of them would make the whole text NULL.
    return s.value(QStringLiteral("SELECT OSTATNIA_CENA_ZAKUPU || '/' || NAJWYZSZA_CENA_ZAKUPU || '/' || "
                                  "NAJNIZSZA_CENA_ZAKUPU || '/' || SREDNIOWAZONA_CENA_ZAKUPU || '/' || "
                                  "RD_CENA_ZAKUPU_PODSTAWOWA FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1")
                       .arg(prd));
}

// The product's history rows in order: "old>new:reason:line".
QString history(DictionarySession &s, const QString &prd)
{
    // LIST does not sort by itself, so the inner query puts the rows in key order first. It also
    // skips NULLs: a history row without a line would be missing from the text.
    return s.value(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT RD_CENA_STARA || '>' || RD_CENA_NOWA || ':' || "
                                  "PRZYCZYNA_ZMIANY_CENY || ':' || FK_DPZ AS X FROM HISTORIA_CEN_ZAKUPU WHERE "
                                  "FK_PRD = %1 ORDER BY ID)")
                       .arg(prd));
}

}   // namespace

TEST(StockLedgerPrices, UnpostingTheLatestReceiptRestoresThePricesBeforeIt)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // posted() returns the line, not the document, which is why docOf() is needed further down to
    // unpost it.
    const QString first = l.posted("PZ", prd, "10");
    const QString pz2 = l.doc("PZ");
    const QString second = item(s, pz2, prd, QStringLiteral("10"), QStringLiteral("4.00"));
    EXPECT_EQ(l.approved(pz2), 1);
    // With 10 at 1.00 and 10 at 4.00 the weighted price is (10 + 40) / 20 = 2.50.
    EXPECT_EQ(prices(s, prd), QStringLiteral("4.0000/4.0000/1.0000/2.5000/4.0000"));

    EXPECT_EQ(l.drafted(pz2), 1);
    EXPECT_EQ(prices(s, prd), QStringLiteral("1.0000/1.0000/1.0000/1.0000/1.0000"));
    // Unposting adds a third row instead of removing the second: the base price goes from 4 back
    // to 1 with reason 2, and the row names the line that was unposted, not the one whose price
    // returns.
    EXPECT_EQ(
        history(s, prd),
        QStringLiteral("0.000000>1.000000:1:%1 1.000000>4.000000:1:%2 4.000000>1.000000:2:%2").arg(first, second));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRZYCZYNA_ZMIANY_CENY || ':' || FK_DPZ_PRZYCZYNA_ZMIANY_CENY FROM STANY "
                                     "WHERE FK_PRD = %1")
                          .arg(prd)),
              QStringLiteral("2:%1").arg(second));

    // Approved again, then the last receipt left unposted: no price stays.
    EXPECT_EQ(l.approved(pz2), 1);
    EXPECT_EQ(prices(s, prd), QStringLiteral("4.0000/4.0000/1.0000/2.5000/4.0000"));
    EXPECT_EQ(l.drafted(pz2), 1);
    EXPECT_EQ(l.drafted(l.docOf(first)), 1);
    EXPECT_EQ(prices(s, prd), QStringLiteral("0.0000/0.0000/0.0000/0.0000/0.0000"));
}

TEST(StockLedgerPrices, UnpostingAnEarlierReceiptKeepsTheLatestPrice)
{
    struct Case
    {
        const char *algorytm;   // the warehouse's rule of the base price
        const char *before;
        const char *after;
    };
    // Both rules see the same receipts, 10 at 2.00 and 10 at 4.00, and differ only in the base
    // price: 4 under rule 0, 2 under rule 2. Once the first receipt is gone, only 4.00 is left for
    // every figure.
    const Case cases[] = {
        {"0", "4.0000/4.0000/2.0000/3.0000/4.0000", "4.0000/4.0000/4.0000/4.0000/4.0000"},
        {"2", "4.0000/4.0000/2.0000/3.0000/2.0000", "4.0000/4.0000/4.0000/4.0000/4.0000"},
    };
    for (const Case &c : cases) {
        DictionarySession s;
        Ledger l(s);
        // The rule must be in place before the receipts are approved, since the base price checked
        // after them depends on it.
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE MAGAZYNY SET CENY_SPRZEDAZY_ALGORYTM = %1 WHERE ID = 1").arg(c.algorytm)));
        const QString prd = l.kept();
        const QString pz1 = l.doc("PZ");
        item(s, pz1, prd, QStringLiteral("10"), QStringLiteral("2.00"));
        EXPECT_EQ(l.approved(pz1), 1);
        const QString pz2 = l.doc("PZ");
        item(s, pz2, prd, QStringLiteral("10"), QStringLiteral("4.00"));
        EXPECT_EQ(l.approved(pz2), 1);
        EXPECT_EQ(prices(s, prd), QLatin1String(c.before)) << c.algorytm;
        // Counted after both approvals, so the comparison below sees only the rows written by the
        // unposting.
        const int rows =
            s.value(QStringLiteral("SELECT COUNT(*) FROM HISTORIA_CEN_ZAKUPU WHERE FK_PRD = ") + prd).toInt();

        EXPECT_EQ(l.drafted(pz1), 1);
        EXPECT_EQ(prices(s, prd), QLatin1String(c.after)) << c.algorytm;
        // A history row is due only when the base price changes. Under rule 0 it stays at 4 and
        // the count is the same; under rule 2 it goes from 2 to 4 and adds one.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM HISTORIA_CEN_ZAKUPU WHERE FK_PRD = ") + prd).toInt(),
                  rows + (QLatin1String(c.algorytm) == QLatin1String("2") ? 1 : 0))
            << c.algorytm;
        EXPECT_EQ(l.broken(prd), QString());
    }
}
