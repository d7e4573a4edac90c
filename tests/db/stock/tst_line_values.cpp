// SPDX-License-Identifier: GPL-3.0-or-later
// The kept stock values of document lines against the computation they replace: after every step
// of a history (receipts, issues, returns, a valuation and its prices changed, a removed valuation,
// return to draft and deleted lines, trade documents and their links (a retail summary's too), a
// product no longer kept) the stock-value lines and the value at a day equal the sums reckoned afresh
// from the lines, their allocations and batches; so does the value at a day read from the kept sums
// per product, warehouse and price, folded or not, also when two connections write at once.

#include "LedgerSupport.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace stockdb;

namespace {

// The rows a line gives, reckoned from the ledger and the valuation as the stock-value lines did
// before they were kept (written out here, not read from the database).
const QString kReckoned = QStringLiteral(
    "SELECT D.FK_PRD AS ID, D.FK_DEW, D.RD_FK_MGZ AS FK_MGZ, D.RD_DATA_EWIDENCJI AS DZIEN, D.RD_DKM_KIERUNEK AS K, "
    "CAST(COALESCE(-R.ILOSC, -X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4)) AS NUMERIC(18,4)) AS I, "
    "CAST(COALESCE(R.RD_CENA_ZAKUPU, XL.CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)) AS C, "
    "CAST(ROUND(CAST(COALESCE(-R.ILOSC, -X.ILOSC, IIF(D.RD_DKM_KIERUNEK < 0, -1, 1) * ROUND(D.ILOSC, 4)) AS "
    "NUMERIC(18,4)) * CAST(COALESCE(R.RD_CENA_ZAKUPU, XL.CENA_ZAKUPU, D.CENA_ZAKUPU) AS NUMERIC(18,4)), 2) AS "
    "NUMERIC(18,2)) AS W, CAST(P.KOD AS VARCHAR(35)) AS KOD, "
    "(SELECT E.KOD FROM DOKUMENTY_EWIDENCJA E WHERE E.ID = D.FK_DEW) AS DEW_KOD "
    "FROM DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD "
    "LEFT JOIN ROZCHODY_SZCZEGOLY R ON R.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0 "
    "LEFT JOIN PARTIE_DPZ X ON X.FK_DPZ = D.ID AND D.RD_DKM_KIERUNEK < 0 AND D.ILOSC > 0 AND R.ID IS NULL "
    "LEFT JOIN PARTIE XP ON XP.ID = X.FK_PRT LEFT JOIN DOKUMENTY_POZYCJE XL ON XL.ID = XP.FK_PRT_DPZ "
    "WHERE D.RD_STATUS = 2 AND D.RD_DKM_GRUPA IN (0, 1) AND P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0 "
    "AND D.KOREKTA NOT IN (2, 3) AND (D.RD_DKM_GRUPA = 0 OR F_DPZ_RUCH(D.ID) <> 0)");

// The value at a day as the stock-value list reads it: the kept sums per product, warehouse and price
// (folded and not) less the rows dated after the day, every row standing at the day. `whole`: the
// sums over every warehouse (kept as warehouse 0), the later rows taken off them.
QString sumsAt(const char *day, bool whole = false)
{
    return QStringLiteral(
               "SELECT FK_PRD AS ID, FK_MGZ, CAST('%1' AS DATE) AS DZIEN, CENA_ZAKUPU AS C, ILOSC AS I, "
               "WARTOSC AS W FROM V_POZYCJE_WARTOSCI_SUMY WHERE FK_MGZ %2 0 UNION ALL SELECT FK_PRD, %3, "
               "CAST('%1' AS DATE), CENA_ZAKUPU, -ILOSC, -WARTOSC FROM POZYCJE_WARTOSCI WHERE COALESCE(DATA, "
               "DATE '9999-12-31') > '%1'")
        .arg(QLatin1String(day), whole ? QStringLiteral("=") : QStringLiteral("<>"),
             whole ? QStringLiteral("0") : QStringLiteral("FK_MGZ"));
}

// The same columns of the stock-value lines.
const QString kKept = QStringLiteral(
    "SELECT ID, FK_DEW, FK_MGZ, DEW_DATA_EWIDENCJI AS DZIEN, DKM_KIERUNEK AS K, ILOSC AS I, CENA_ZAKUPU AS C, "
    "WARTOSC AS W, KOD, DEW_KOD FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE KONTROLUJ_STAN = 1 AND USLUGA = 0");

// The valuation runs of the days `where` names removed when it goes: a closed period refuses
// postings into it, and the other tests of this database post into earlier days.
struct ReopenRuns
{
    DictionarySession &s;
    const char *where;
    ~ReopenRuns()
    {
        s.run(QStringLiteral("DELETE FROM WYCENA_ROZCHODU WHERE %1").arg(QLatin1String(where)));
        s.tech().CommitTrans();
        s.tech().StartTrans();
    }
};

struct Fixture
{
    DictionarySession s;
    Ledger l{s};
    QString products;   // the keys of the history's products, "a, b, ..."

    // Every row of the products, one text per row in a fixed order.
    QString rows(const QString &source)
    {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT ID || ':' || FK_DEW || ':' || "
                                      "FK_MGZ || ':' || COALESCE(DZIEN, '-') || ':' || K || ':' || I || ':' || C || "
                                      "':' || W || ':' || TRIM(KOD) || ':' || TRIM(DEW_KOD) AS T FROM (%1) "
                                      "WHERE ID IN (%2) ORDER BY 1)")
                           .arg(source, products));
    }

    // The value at a day as the stock-value list groups it: per warehouse, product and price, the
    // groups with stock left.
    QString atADay(const QString &source, const char *day)
    {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT FK_MGZ || ':' || ID || ':' || "
                                      "C || ':' || SUM(I) || ':' || SUM(W) AS T FROM (%1) WHERE ID IN (%2) AND "
                                      "DZIEN <= '%3' GROUP BY FK_MGZ, ID, C HAVING COALESCE(SUM(I), 0) <> 0 "
                                      "ORDER BY 1)")
                           .arg(source, products, QLatin1String(day)));
    }

    // "warehouse:product:price:quantity:value" of the reckoned groups of the products, warehouse 0
    // over every warehouse.
    QString reckonedGroups()
    {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT M || ':' || ID || ':' || C "
                                      "|| ':' || SUM(I) || ':' || SUM(W) AS T FROM (SELECT FK_MGZ AS M, ID, C, I, W "
                                      "FROM (%1) UNION ALL SELECT 0, ID, C, I, W FROM (%1)) WHERE ID IN (%2) GROUP BY "
                                      "M, ID, C HAVING SUM(I) <> 0 OR SUM(W) <> 0 ORDER BY M, ID, C)")
                           .arg(kReckoned, products));
    }

    QString priced(const char *kind, const QString &prd, const char *ilosc, const char *cena, const char *day,
                   const QString &mgz = QStringLiteral("1"))
    {
        const QString dew = l.doc(kind, day, mgz);
        const QString line = item(s, dew, prd, QLatin1String(ilosc), QLatin1String(cena));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(cena), line)));
        EXPECT_EQ(l.approved(dew), 1) << kind << " " << ilosc;
        return line;
    }

    // Two kept products, the history's products.
    std::pair<QString, QString> twoKept()
    {
        std::pair<QString, QString> two{l.kept(), l.kept()};
        products = two.first + QStringLiteral(", ") + two.second;
        return two;
    }

    QString valuation(const char *from, const char *to)
    {
        return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(60)) AS DECLARE W INTEGER; DECLARE N INTEGER; "
                                      "DECLARE D INTEGER; BEGIN EXECUTE PROCEDURE P_DEW_WYCENA_ROZCHODU('%1', '%2', 0) "
                                      "RETURNING_VALUES :W, :N, :D; R = W || ':' || N; SUSPEND; END")
                           .arg(QLatin1String(from), QLatin1String(to)));
    }

    void link(const QString &from, const QString &to, int kind)
    {
        add(s, "G_DPW_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                           "(%1, %2, %3, %4)")
                .arg(QStringLiteral("%1"), from, to, QString::number(kind)));
    }
};

TEST(LineValues, KeptValuesEqualTheReckonedOnesThroughAHistory)
{
    Fixture f;
    DictionarySession &s = f.s;
    Ledger &l = f.l;
    const QString a = l.kept();
    const QString b = l.kept();
    const QString c = l.kept();
    f.products = QStringList{a, b, c}.join(QStringLiteral(", "));
    const QString second = warehouse(s, QStringLiteral("PWR-2"));
    QString receipt1, receipt2, issue, issueReturn, issueB, invoice, invoiceLine, pzC, pzCLine;

    const auto kind = [&](const QString &dew, const char *code) {
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = (SELECT ID FROM DOKUMENTY WHERE KOD = "
                                 "'%1') WHERE ID = %2")
                      .arg(QLatin1String(code), dew)));
    };
    // The batch received by line `own` named as received by line `receipt`.
    const auto batchOf = [&](const QString &own, const QString &receipt) {
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE PARTIE SET FK_PRT_DPZ = %1 WHERE ID = (SELECT FIRST 1 B.ID FROM PARTIE B "
                                 "JOIN PARTIE_DPZ X ON X.FK_PRT = B.ID WHERE X.FK_DPZ = %2)")
                      .arg(receipt, own)));
    };
    // The issue's batch row on the batch of receipt line `from` moved to the batch of line `to`, the
    // one row of the issue on it.
    const auto moveDrawn = [&](const QString &from, const QString &to) {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PARTIE_DPZ SET FK_PRT = (SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1) "
                                         "WHERE FK_DPZ = %2 AND ID = (SELECT MIN(X.ID) FROM PARTIE_DPZ X JOIN PARTIE B "
                                         "ON B.ID = X.FK_PRT WHERE X.FK_DPZ = %2 AND B.FK_PRT_DPZ = %3)")
                              .arg(to, issue, from)));
    };
    struct Step
    {
        const char *what;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"receipts in two warehouses",
         [&] {
             receipt1 = f.priced("PZ", a, "10", "5.00", "2031-03-01");
             receipt2 = f.priced("PZ", a, "10", "6.00", "2031-03-02");
             f.priced("PZ", b, "5", "2.00", "2031-03-01", second);
         }},
        {"an issue drawing two batches, not valued", [&] { issue = f.priced("WZ", a, "12", "5.50", "2031-03-03"); }},
        {"a return of part of the issue",
         [&] {
             issueReturn = l.correction("WZ", issue, "-2", "2031-03-04");
             EXPECT_EQ(l.approved(issueReturn), 1);
         }},
        {"a return to the supplier",
         [&] {
             const QString dew = l.correction("PZ", receipt2, "-1", "2031-03-05");
             EXPECT_EQ(l.approved(dew), 1);
         }},
        {"an issue in the other warehouse", [&] { issueB = f.priced("WZ", b, "3", "2.00", "2031-03-06", second); }},
        {"the month valued", [&] { EXPECT_EQ(f.valuation("2031-03-01", "2031-03-31").section(':', 0, 0), "1"); }},
        {"a receipt's price changed after the valuation",
         [&] {
             EXPECT_TRUE(
                 s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 7 WHERE ID = %1").arg(receipt1)));
             EXPECT_TRUE(s.run(QStringLiteral("UPDATE ROZCHODY_SZCZEGOLY SET RD_CENA_ZAKUPU = 7 "
                                              "WHERE FK_DPZ_ZRODLO_PRZYCHODU = %1")
                                   .arg(receipt1)));
         }},
        {"the month valued again", [&] { EXPECT_EQ(f.valuation("2031-03-01", "2031-03-31").section(':', 0, 0), "1"); }},
        {"the valuation removed",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_WRZ_USUN_OD('2031-03-01')"))); }},
        {"a batch the issue took given another receipt line", [&] { batchOf(receipt1, receipt2); }},
        {"and its own again", [&] { batchOf(receipt1, receipt1); }},
        {"an issue's batch row moved to another receipt's batch", [&] { moveDrawn(receipt1, receipt2); }},
        {"and back", [&] { moveDrawn(receipt2, receipt1); }},
        {"a receipt's price changed under an issue not valued",
         [&] {
             EXPECT_TRUE(
                 s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4.5 WHERE ID = %1").arg(receipt1)));
         }},
        {"the other warehouse's issue back to draft", [&] { EXPECT_EQ(l.drafted(l.docOf(issueB)), 1); }},
        {"its line deleted and another approved",
         [&] {
             const QString dew = l.docOf(issueB);
             EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(issueB)));
             item(s, dew, b, QStringLiteral("4"), QStringLiteral("2"));
             EXPECT_EQ(l.approved(dew), 1);
         }},
        {"a purchase invoice that moves the goods itself",
         [&] {
             invoiceLine = f.priced("FZ", c, "4", "3.00", "2031-03-07");
             invoice = l.docOf(invoiceLine);
         }},
        {"a receipt of the product linked to the invoice",
         [&] {
             pzC = l.doc("PZ", "2031-03-07");
             pzCLine = item(s, pzC, c, QStringLiteral("4"), QStringLiteral("3"));
             f.link(pzC, invoice, 1);
         }},
        {"the receipt's line of the product deleted",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(pzCLine))); }},
        {"the line again", [&] { pzCLine = item(s, pzC, c, QStringLiteral("4"), QStringLiteral("3")); }},
        {"the linked receipt made a trade document", [&] { kind(pzC, "FZ"); }},
        {"and a receipt again", [&] { kind(pzC, "PZ"); }},
        {"the link deleted",
         [&] {
             EXPECT_TRUE(
                 s.run(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND FK_DEW_POWIAZANY = %2")
                           .arg(pzC, invoice)));
         }},
        {"a receipt closed into the invoice as into a retail summary", [&] { f.link(pzC, invoice, 11); }},
        {"the summary's link deleted",
         [&] {
             EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                              "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = 11")
                                   .arg(pzC, invoice)));
         }},
        {"the product no longer kept",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID = %1").arg(b))); }},
        {"the product kept again",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(b))); }},
        {"the return of the first issue back to draft", [&] { EXPECT_EQ(l.drafted(issueReturn), 1); }},
        {"the first issue back to draft", [&] { EXPECT_EQ(l.drafted(l.docOf(issue)), 1); }},
    };

    // The sums read at each day, before and after a fold of the change rows gathered so far.
    const auto sumsHold = [&](const char *when) {
        const QString wholeReckoned = QStringLiteral("SELECT ID, 0 AS FK_MGZ, DZIEN, C, I, W FROM (%1)").arg(kReckoned);
        for (const char *day : {"2031-03-02", "2031-03-03", "2031-03-31"}) {
            EXPECT_EQ(f.atADay(sumsAt(day), day), f.atADay(kReckoned, day)) << when << " " << day;
            EXPECT_EQ(f.atADay(sumsAt(day, true), day), f.atADay(wholeReckoned, day)) << when << " " << day;
        }
    };
    const auto fold = [&] { EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))); };
    QString before = f.rows(kReckoned);
    EXPECT_EQ(before, QString());
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        const QString reckoned = f.rows(kReckoned);
        // Every step changes what the lines give, so each is a case the kept values must follow.
        EXPECT_NE(reckoned, before);
        EXPECT_EQ(f.rows(kKept), reckoned);
        for (const char *day : {"2031-03-03", "2031-03-31"})
            EXPECT_EQ(f.atADay(kKept, day), f.atADay(kReckoned, day)) << day;
        sumsHold("unfolded");
        // Every third step the changes are folded, so later steps change sums already folded.
        if (++n % 3 == 0) {
            fold();
            sumsHold("folded");
        }
        before = reckoned;
    }
    // A fold leaves no change row of the products and no sum row of nothing.
    fold();
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products)),
        QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1) AND ILOSC = 0 "
                                     "AND WARTOSC = 0")
                          .arg(f.products)),
              QStringLiteral("0"));
    sumsHold("folded at the end");
    // Written again from scratch, the kept values and their sums are the same.
    const QString kept = f.rows(kKept);
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_ODTWORZ")));
    EXPECT_EQ(f.rows(kKept), kept);
    sumsHold("written again");
    // The rewrite wrote no change row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY")), QStringLiteral("0"));
}

// Two connections change the kept values of one product, warehouse and price at once (each re-prices
// a receipt of the same group) and both commit: the change rows make them meet nowhere, and the sums
// read from a third connection equal the reckoned ones, before and after a fold.
TEST(LineValues, TwoConnectionsChangeOneGroupAtOnce)
{
    DictionarySession a{TestDatabase::instance().openAttachment()};
    DictionarySession b{TestDatabase::instance().openAttachment()};
    Ledger la{a};
    const QString prd = la.kept();
    const QString mgz = warehouse(a, QStringLiteral("PWR-RAZEM"));
    QStringList lines;
    for (int i = 0; i < 2; ++i) {
        const QString dew = la.doc("PZ", "2031-04-01", mgz);
        lines << item(a, dew, prd, QStringLiteral("3"), QStringLiteral("5"));
        EXPECT_TRUE(
            a.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 5 WHERE ID = %1").arg(lines.last())));
        EXPECT_EQ(la.approved(dew), 1);
    }
    ASSERT_EQ(a.tech().CommitTrans(), 1);
    a.tech().StartTrans();

    const auto reprice = [](DictionarySession &s, const QString &line, const char *price) {
        return s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                         .arg(QLatin1String(price), line));
    };
    // Both open at once: neither waits for the other, both commit.
    EXPECT_TRUE(reprice(a, lines.at(0), "6")) << a.lastRefusal().toStdString();
    EXPECT_TRUE(reprice(b, lines.at(1), "6")) << b.lastRefusal().toStdString();
    EXPECT_EQ(a.tech().CommitTrans(), 1);
    EXPECT_EQ(b.tech().CommitTrans(), 1);
    a.tech().StartTrans();
    b.tech().StartTrans();

    // "price:quantity:value" of the product's groups in the warehouse of that source.
    const auto sums = [&](DictionarySession &s, const QString &source, const QString &warehouse) {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT C || ':' || SUM(I) || ':' || "
                                      "SUM(W) AS T FROM (%1) WHERE ID = %2 AND FK_MGZ = %3 GROUP BY C HAVING "
                                      "COALESCE(SUM(I), 0) <> 0 ORDER BY 1)")
                           .arg(source, prd, warehouse));
    };
    const QString reckoned = kReckoned + QStringLiteral(" AND D.RD_DATA_EWIDENCJI <= '2031-04-30'");
    for (const char *when : {"unfolded", "folded"}) {
        SCOPED_TRACE(when);
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(sums(reader, reckoned, mgz), QStringLiteral("6.0000:6.0000:36.00"));
        EXPECT_EQ(sums(reader, sumsAt("2031-04-30"), mgz), sums(reader, reckoned, mgz));
        EXPECT_EQ(sums(reader, sumsAt("2031-04-30", true), QStringLiteral("0")), sums(reader, reckoned, mgz));
        EXPECT_EQ(sums(reader, sumsAt("2031-03-31"), mgz), QString());
        EXPECT_TRUE(a.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ")));
        EXPECT_EQ(a.tech().CommitTrans(), 1);
        a.tech().StartTrans();
    }
}

// The fold falls due on its own: the change row that crosses the mark folds, in a transaction of its
// own, what other transactions committed; the writer's own rows wait for a later fold.
TEST(LineValues, AFoldFallsDueOnItsOwn)
{
    DictionarySession a{TestDatabase::instance().openAttachment()};
    Ledger la{a};
    const QString prd = la.kept();
    const QString dew = la.doc("PZ", "2031-05-02");
    const QString line = item(a, dew, prd, QStringLiteral("2"), QStringLiteral("4"));
    EXPECT_TRUE(a.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4 WHERE ID = %1").arg(line)));
    EXPECT_EQ(la.approved(dew), 1);
    ASSERT_EQ(a.tech().CommitTrans(), 1);
    a.tech().StartTrans();
    const auto changes = [&](DictionarySession &s) {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD = %1").arg(prd));
    };
    EXPECT_NE(changes(a), QStringLiteral("0"));

    // The next change row is a look 20,480 rows after the last fold began.
    const qint64 now = a.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, 0) FROM RDB$DATABASE")).toLongLong();
    const qint64 start = a.value(QStringLiteral("SELECT OD_ZMIANY FROM POZYCJE_WARTOSCI_SKLADANIE")).toLongLong();
    const qint64 look = ((std::max(now, start + 20480) / 1024) + 1) * 1024;
    EXPECT_FALSE(
        a.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, %1) FROM RDB$DATABASE").arg(look - 1 - now)).isEmpty());
    EXPECT_TRUE(a.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 5 WHERE ID = %1").arg(line)));

    // The committed rows are folded and the fold is committed; the writer's own rows are not.
    DictionarySession reader{TestDatabase::instance().openAttachment()};
    EXPECT_EQ(changes(reader), QStringLiteral("0"));
    EXPECT_EQ(reader.value(QStringLiteral("SELECT LIST(FK_MGZ || ':' || ILOSC || ':' || WARTOSC, ' ') FROM (SELECT * "
                                          "FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD = %1 ORDER BY FK_MGZ)")
                               .arg(prd)),
              QStringLiteral("0:2.0000:8.00 1:2.0000:8.00"));
    // Its old row taken off and the new one added, each for its warehouse and for every warehouse.
    EXPECT_EQ(changes(a), QStringLiteral("4"));
}

// A fold takes the change rows its transaction sees and no other: a second connection's rows written
// while it runs and committed after it stay for the next fold, none lost. Two folds in a row (the
// second with nothing to fold) leave the sums as they were, and a group whose changes sum to nothing
// (a price no line has any more) leaves no sum row, for its warehouse nor for every warehouse.
TEST(LineValues, AFoldTakesOnlyTheChangeRowsItSees)
{
    DictionarySession a{TestDatabase::instance().openAttachment()};
    DictionarySession b{TestDatabase::instance().openAttachment()};
    Ledger la{a};
    const QString prd = la.kept();
    const QString mgz = warehouse(a, QStringLiteral("PWR-SKLADANE"));
    const QString dew = la.doc("PZ", "2031-06-01", mgz);
    const QString line = item(a, dew, prd, QStringLiteral("3"), QStringLiteral("5"));
    EXPECT_TRUE(a.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 5 WHERE ID = %1").arg(line)));
    EXPECT_EQ(la.approved(dew), 1);
    ASSERT_EQ(a.tech().CommitTrans(), 1);
    a.tech().StartTrans();

    const auto changes = [&](DictionarySession &s) {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD = %1").arg(prd));
    };
    // "warehouse:price:quantity:value" of the product's folded sums, and of the sums with the changes.
    const auto folded = [&](DictionarySession &s) {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' '), '') FROM (SELECT FK_MGZ || ':' || CENA_ZAKUPU "
                                      "|| ':' || ILOSC || ':' || WARTOSC AS T FROM POZYCJE_WARTOSCI_SUMY WHERE "
                                      "FK_PRD = %1 ORDER BY 1)")
                           .arg(prd));
    };
    const auto summed = [&](DictionarySession &s) {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' '), '') FROM (SELECT FK_MGZ || ':' || CENA_ZAKUPU "
                                      "|| ':' || SUM(ILOSC) || ':' || SUM(WARTOSC) AS T FROM V_POZYCJE_WARTOSCI_SUMY "
                                      "WHERE FK_PRD = %1 GROUP BY FK_MGZ, CENA_ZAKUPU HAVING SUM(ILOSC) <> 0 OR "
                                      "SUM(WARTOSC) <> 0 ORDER BY 1)")
                           .arg(prd));
    };
    const auto fold = [&] {
        EXPECT_TRUE(a.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << a.lastRefusal().toStdString();
        EXPECT_EQ(a.tech().CommitTrans(), 1);
        a.tech().StartTrans();
    };
    const QString atFive = QStringLiteral("0:5.0000:3.0000:15.00 %1:5.0000:3.0000:15.00").arg(mgz);
    for (const char *when : {"folded", "folded again with nothing to fold"}) {
        SCOPED_TRACE(when);
        fold();
        EXPECT_EQ(changes(a), QStringLiteral("0"));
        EXPECT_EQ(folded(a), atFive);
    }

    // The line re-priced on the second connection, its change rows not committed while the fold runs.
    EXPECT_TRUE(b.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 6 WHERE ID = %1").arg(line)))
        << b.lastRefusal().toStdString();
    EXPECT_EQ(changes(b), QStringLiteral("4"));
    fold();
    EXPECT_EQ(b.tech().CommitTrans(), 1);
    b.tech().StartTrans();
    {
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(changes(reader), QStringLiteral("4"));
        EXPECT_EQ(folded(reader), atFive);
        EXPECT_EQ(summed(reader), QStringLiteral("0:6.0000:3.0000:18.00 %1:6.0000:3.0000:18.00").arg(mgz));
    }
    // Folded: the old price's groups sum to nothing and are gone.
    fold();
    DictionarySession reader{TestDatabase::instance().openAttachment()};
    EXPECT_EQ(changes(reader), QStringLiteral("0"));
    EXPECT_EQ(folded(reader), QStringLiteral("0:6.0000:3.0000:18.00 %1:6.0000:3.0000:18.00").arg(mgz));
    EXPECT_EQ(summed(reader), folded(reader));
}

// A daily valuation that finds a fold due starts none on the way: it folds once at its end in its own
// transaction, its own change rows included, and its lines' kept rows and the sums stay those reckoned.
TEST(LineValues, AValuationFoldsOnceAtItsEndWhenAFoldIsDue)
{
    Fixture f;
    DictionarySession &s = f.s;
    const auto [a, b] = f.twoKept();
    f.priced("PZ", a, "10", "5.00", "2031-07-01");
    f.priced("PZ", a, "10", "6.00", "2031-07-02");
    f.priced("PZ", b, "4", "2.00", "2031-07-02");
    f.priced("WZ", a, "12", "1.00", "2031-07-03");
    f.priced("WZ", b, "1", "1.00", "2031-07-03");
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();

    // A fold falls due 20,000 change rows after the last one began.
    const qint64 now = s.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, 0) FROM RDB$DATABASE")).toLongLong();
    const qint64 start = s.value(QStringLiteral("SELECT OD_ZMIANY FROM POZYCJE_WARTOSCI_SKLADANIE")).toLongLong();
    const qint64 due = std::max(now, start + 20000);
    EXPECT_FALSE(s.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, %1) FROM RDB$DATABASE").arg(due - now)).isEmpty());
    EXPECT_EQ(f.valuation("2031-07-01", "2031-07-03"), QStringLiteral("1:2"));

    // Folded here, after the valuation's own change rows, which are gone with the committed ones.
    EXPECT_GE(s.value(QStringLiteral("SELECT OD_ZMIANY FROM POZYCJE_WARTOSCI_SKLADANIE")).toLongLong(), due);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products)),
        QStringLiteral("0"));
    const QString reckoned = f.rows(kReckoned);
    EXPECT_TRUE(reckoned.contains(QStringLiteral(":-10.0000:5.0000:-50.00:"))) << reckoned.toStdString();
    EXPECT_EQ(f.rows(kKept), reckoned);
    for (const char *day : {"2031-07-02", "2031-07-03"}) {
        EXPECT_EQ(f.atADay(sumsAt(day), day), f.atADay(kReckoned, day)) << day;
        EXPECT_EQ(f.atADay(kKept, day), f.atADay(kReckoned, day)) << day;
    }
    const QString sums = f.atADay(sumsAt("2031-07-31"), "2031-07-31");
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    DictionarySession reader{TestDatabase::instance().openAttachment()};
    EXPECT_EQ(reader.value(
                  QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products)),
              QStringLiteral("0"));
    EXPECT_EQ(f.atADay(sumsAt("2031-07-31"), "2031-07-31"), sums);
}

}   // namespace

namespace {

// A daily valuation holds the fold's lock row to its end and adds its lines' differences to the
// folded sums itself: no change row of its own, the sums read alone equal the reckoning, also for
// a reader once it committed. While another transaction holds that row (a fold of its own under
// way), the valuation waits briefly, then writes change rows as any writer does; folded later, the
// sums are the same.
TEST(LineValues, AValuationHoldingTheFoldsLockAddsToTheSumsItself)
{
    Fixture f;
    DictionarySession &s = f.s;
    const auto [a, b] = f.twoKept();
    // The receipt's batch carries its purchase price 4,00, the valuation its net price 5,00.
    const QString receipt = f.priced("PZ", a, "10", "5.00", "2031-08-01");
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4 WHERE ID = %1").arg(receipt)));
    f.priced("PZ", a, "5", "6.00", "2031-08-02");
    f.priced("PZ", b, "4", "2.00", "2031-08-02");
    f.priced("WZ", a, "12", "1.00", "2031-08-03");
    f.priced("WZ", b, "1", "1.00", "2031-08-03");
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();

    const auto changes = [&f](DictionarySession &c) {
        return c.value(
            QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products));
    };
    // "warehouse:product:price:quantity:value" of the folded sums alone.
    const auto folded = [&f](DictionarySession &c) {
        return c.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT FK_MGZ || ':' || FK_PRD || "
                                      "':' || CENA_ZAKUPU || ':' || ILOSC || ':' || WARTOSC AS T FROM "
                                      "POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1) ORDER BY FK_MGZ, FK_PRD, "
                                      "CENA_ZAKUPU)")
                           .arg(f.products));
    };
    // The reckoning's groups at the month's end in the same form, for the warehouse and for every one.
    const auto reckoned = [&] { return f.reckonedGroups(); };
    const auto agree = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(f.rows(kKept), f.rows(kReckoned));
        for (const char *day : {"2031-08-02", "2031-08-03"}) {
            EXPECT_EQ(f.atADay(sumsAt(day), day), f.atADay(kReckoned, day)) << day;
        }
    };
    const QString before = folded(s);
    EXPECT_EQ(before, reckoned());
    EXPECT_EQ(changes(s), QStringLiteral("0"));

    EXPECT_EQ(f.valuation("2031-08-01", "2031-08-03"), QStringLiteral("1:2"));
    agree("valued");
    const QString valued = reckoned();
    EXPECT_TRUE(valued.contains(QStringLiteral(":5.0000:-10.0000:-50.00"))) << valued.toStdString();
    EXPECT_NE(valued, before);
    EXPECT_EQ(changes(s), QStringLiteral("0"));
    EXPECT_EQ(folded(s), valued);
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    {
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(changes(reader), QStringLiteral("0"));
        EXPECT_EQ(folded(reader), valued);
    }

    // Cancelled and valued again while a second connection holds the lock row.
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_WRZ_USUN_OD('2031-08-01')")))
        << s.lastRefusal().toStdString();
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    EXPECT_EQ(folded(s), before);
    DictionarySession other{TestDatabase::instance().openAttachment()};
    EXPECT_TRUE(other.run(QStringLiteral("UPDATE POZYCJE_WARTOSCI_SKLADANIE SET OD_ZMIANY = OD_ZMIANY WHERE ID = 1")));
    EXPECT_EQ(f.valuation("2031-08-01", "2031-08-03"), QStringLiteral("1:2"));
    agree("valued while another held the lock");
    EXPECT_NE(changes(s), QStringLiteral("0"));
    EXPECT_EQ(folded(s), before);
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    ASSERT_EQ(other.tech().CommitTrans(), 1);
    other.tech().StartTrans();
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    EXPECT_EQ(changes(s), QStringLiteral("0"));
    EXPECT_EQ(folded(s), valued);
}

}   // namespace

namespace {

// A month valued day by day, each day committed, as the period dialog runs it: after every day the
// kept sums (folded and not, per warehouse and over every warehouse) equal a full recount of the
// lines, their allocations and batches; a fold falling due on a day folds the days before and that
// day; after the close and a fold the folded sums alone are the recount.
TEST(LineValues, AMonthValuedDayByDayKeepsTheSumsOfAFullRecount)
{
    Fixture f;
    DictionarySession &s = f.s;
    Ledger &l = f.l;
    const auto [a, b] = f.twoKept();
    const QString second = warehouse(s, QStringLiteral("PWR-MIESIAC"));
    // The receipts' batches carry purchase prices below the net prices the valuation reckons.
    for (const auto &[prd, ilosc, cena, day, mgz, batch] :
         {std::tuple{a, "10", "5.00", "2031-10-01", QStringLiteral("1"), "4"},
          std::tuple{a, "10", "6.00", "2031-10-02", QStringLiteral("1"), "5.5"},
          std::tuple{b, "6", "2.00", "2031-10-01", second, "1.5"},
          std::tuple{a, "4", "7.00", "2031-10-02", second, "6.5"}}) {
        const QString line = f.priced("PZ", prd, ilosc, cena, day, mgz);
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(batch), line)));
    }
    const QString issue = f.priced("WZ", a, "4", "1.00", "2031-10-02");
    f.priced("WZ", a, "9", "1.00", "2031-10-03");
    f.priced("WZ", b, "3", "1.00", "2031-10-03", second);
    f.priced("WZ", a, "3", "1.00", "2031-10-04", second);
    EXPECT_EQ(l.approved(l.correction("WZ", issue, "-2", "2031-10-04")), 1);
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();

    const auto recount = [&] { return f.reckonedGroups(); };
    const auto kept = [&](const char *source) {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT FK_MGZ || ':' || FK_PRD || "
                                      "':' || CENA_ZAKUPU || ':' || SUM(ILOSC) || ':' || SUM(WARTOSC) AS T FROM %1 "
                                      "WHERE FK_PRD IN (%2) GROUP BY FK_MGZ, FK_PRD, CENA_ZAKUPU HAVING SUM(ILOSC) <> "
                                      "0 OR SUM(WARTOSC) <> 0 ORDER BY FK_MGZ, FK_PRD, CENA_ZAKUPU)")
                           .arg(QLatin1String(source), f.products));
    };
    const auto changes = [&] {
        return s.value(
            QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products));
    };
    const auto commit = [&] {
        ASSERT_EQ(s.tech().CommitTrans(), 1);
        s.tech().StartTrans();
    };
    const ReopenRuns reopen{s, "DATA_OD = '2031-10-01'"};
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    commit();
    const QString received = recount();
    EXPECT_EQ(kept("POZYCJE_WARTOSCI_SUMY"), received);

    const char *const days[] = {"2031-10-02", "2031-10-03", "2031-10-04"};
    QString valued = received;
    for (const char *day : days) {
        SCOPED_TRACE(day);
        // The last day finds a fold due: it folds once, at its end.
        const bool due = QLatin1String(day) == QLatin1String(days[2]);
        if (due) {
            const qint64 now = s.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, 0) FROM RDB$DATABASE")).toLongLong();
            const qint64 start =
                s.value(QStringLiteral("SELECT OD_ZMIANY FROM POZYCJE_WARTOSCI_SKLADANIE")).toLongLong();
            const qint64 mark = std::max(now, start + 20000);
            EXPECT_FALSE(
                s.value(QStringLiteral("SELECT GEN_ID(G_PWRZ_ID, %1) FROM RDB$DATABASE").arg(mark - now)).isEmpty());
        }
        EXPECT_EQ(f.valuation(day, day).section(QLatin1Char(':'), 0, 0), QStringLiteral("1"));
        commit();
        const QString now = recount();
        EXPECT_NE(now, valued);
        valued = now;
        EXPECT_EQ(kept("V_POZYCJE_WARTOSCI_SUMY"), valued);
        EXPECT_EQ(f.rows(kKept), f.rows(kReckoned));
        EXPECT_EQ(f.atADay(sumsAt(day), day), f.atADay(kReckoned, day));
        if (due) {
            EXPECT_EQ(changes(), QStringLiteral("0"));
            EXPECT_EQ(kept("POZYCJE_WARTOSCI_SUMY"), valued);
        }
    }
    // Issued at the net prices, the return at the price of what it returns.
    for (const char *group : {":5.0000:-8.0000:-40.00", ":6.0000:-3.0000:-18.00", ":7.0000:-3.0000:-21.00"}) {
        EXPECT_EQ(valued.count(QLatin1String(group)), 2) << group << " " << valued.toStdString();
    }

    // Closed and folded: the folded sums alone are the recount, also for a reader.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE "
                                     "FOR G_WRZ_ID, '2031-10-01', '2031-10-04', 0)")))
        << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE "
                                     "P_DEW_RZ_WYCEN2('2031-10-01', '2031-10-04', 0, NULL, 0) RETURNING_VALUES :R; "
                                     "SUSPEND; END")),
              QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    commit();
    EXPECT_EQ(changes(), QStringLiteral("0"));
    EXPECT_EQ(kept("POZYCJE_WARTOSCI_SUMY"), valued);
    EXPECT_EQ(recount(), valued);
    DictionarySession reader{TestDatabase::instance().openAttachment()};
    EXPECT_EQ(
        reader.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1)").arg(f.products)),
        s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1)").arg(f.products)));
}

}   // namespace

namespace {

// A cancelled valuation folds the change rows of the lines it writes again once, at its end, with the
// sums of their products written anew by its transaction: no change row left, the folded sums alone
// the recount, also for a reader. While another transaction holds the fold's lock row, the cancel
// leaves its change rows to the next fold, the sums with them the recount.
TEST(LineValues, ACancelledValuationFoldsOnceWithTheSumsWrittenAnew)
{
    Fixture f;
    DictionarySession &s = f.s;
    const auto [a, b] = f.twoKept();
    const QString receipt = f.priced("PZ", a, "10", "5.00", "2031-11-01");
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4 WHERE ID = %1").arg(receipt)));
    f.priced("PZ", b, "4", "2.00", "2031-11-01");
    f.priced("WZ", a, "6", "1.00", "2031-11-02");
    f.priced("WZ", b, "1", "1.00", "2031-11-02");
    const auto commit = [&] {
        ASSERT_EQ(s.tech().CommitTrans(), 1);
        s.tech().StartTrans();
    };
    const auto changes = [&f](DictionarySession &c) {
        return c.value(
            QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products));
    };
    // "warehouse:product:price:quantity:value" of the folded sums alone, or with the change rows.
    const auto kept = [&f](DictionarySession &c, const char *source) {
        return c.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT FK_MGZ || ':' || FK_PRD || "
                                      "':' || CENA_ZAKUPU || ':' || SUM(ILOSC) || ':' || SUM(WARTOSC) AS T FROM %1 "
                                      "WHERE FK_PRD IN (%2) GROUP BY FK_MGZ, FK_PRD, CENA_ZAKUPU HAVING SUM(ILOSC) <> "
                                      "0 OR SUM(WARTOSC) <> 0 ORDER BY FK_MGZ, FK_PRD, CENA_ZAKUPU)")
                           .arg(QLatin1String(source), f.products));
    };
    const auto cancel = [&] {
        return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE D DATE; BEGIN EXECUTE PROCEDURE "
                                      "P_DEW_RZ_ANULUJ_WYCENE('2031-11-01') RETURNING_VALUES :R, :D; SUSPEND; END"));
    };
    const auto value = [&] {
        EXPECT_EQ(f.valuation("2031-11-01", "2031-11-02"), QStringLiteral("1:2"));
        commit();
        EXPECT_TRUE(f.reckonedGroups().contains(QStringLiteral(":5.0000:-6.0000:-30.00")))
            << f.reckonedGroups().toStdString();
    };
    value();
    const QString valued = f.reckonedGroups();

    EXPECT_EQ(cancel(), QStringLiteral("1"));
    const QString cancelled = f.reckonedGroups();
    EXPECT_NE(cancelled, valued);
    // The issue back at its batch's price: the receipt's group holds what is left.
    EXPECT_EQ(cancelled.count(QStringLiteral(":4.0000:4.0000:16.00")), 2) << cancelled.toStdString();
    EXPECT_EQ(changes(s), QStringLiteral("0"));
    EXPECT_EQ(kept(s, "POZYCJE_WARTOSCI_SUMY"), cancelled);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1) AND "
                                     "RDB$RECORD_VERSION <> CURRENT_TRANSACTION")
                          .arg(f.products)),
              QStringLiteral("0"));
    commit();
    {
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(changes(reader), QStringLiteral("0"));
        EXPECT_EQ(kept(reader, "POZYCJE_WARTOSCI_SUMY"), cancelled);
    }

    // Valued again and cancelled while a second connection holds the lock row.
    value();
    DictionarySession other{TestDatabase::instance().openAttachment()};
    EXPECT_TRUE(other.run(QStringLiteral("UPDATE POZYCJE_WARTOSCI_SKLADANIE SET OD_ZMIANY = OD_ZMIANY WHERE ID = 1")));
    EXPECT_EQ(cancel(), QStringLiteral("1"));
    EXPECT_EQ(f.reckonedGroups(), cancelled);
    EXPECT_NE(changes(s), QStringLiteral("0"));
    EXPECT_EQ(kept(s, "V_POZYCJE_WARTOSCI_SUMY"), cancelled);
    commit();
    ASSERT_EQ(other.tech().RollbackTrans(), 1);
    other.tech().StartTrans();
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    commit();
    EXPECT_EQ(changes(s), QStringLiteral("0"));
    EXPECT_EQ(kept(s, "POZYCJE_WARTOSCI_SUMY"), cancelled);
}

}   // namespace

namespace {

// The close of a valuation run writes the sums rows of the products it issued again (rows that grew
// on a full page are laid out anew): every row kept as it was, a sum without a price and one of
// value alone too, nothing added or dropped, the sums equal to the reckoning. While another
// transaction holds the fold's lock row, the close leaves the sums alone.
TEST(LineValues, TheCloseWritesTheSumsOfItsProductsAgainUnchanged)
{
    Fixture f;
    DictionarySession &s = f.s;
    const auto [a, b] = f.twoKept();
    f.priced("PZ", a, "10", "5.00", "2031-09-01");
    f.priced("PZ", a, "5", "6.00", "2031-09-02");
    f.priced("PZ", b, "4", "2.00", "2031-09-02");
    f.priced("WZ", a, "12", "1.00", "2031-09-03");
    f.priced("WZ", b, "1", "1.00", "2031-09-03");
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    EXPECT_EQ(f.valuation("2031-09-01", "2031-09-03"), QStringLiteral("1:2"));
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();

    // Every sums row of the products, NULLs shown, in a fixed order.
    const auto sums = [&f](DictionarySession &c) {
        return c.value(QStringLiteral("SELECT COUNT(*) || ' ' || COALESCE(LIST(T, ' | '), '') FROM (SELECT FK_MGZ || "
                                      "':' || FK_PRD || ':' || COALESCE(CENA_ZAKUPU, '-') || ':' || COALESCE(ILOSC, "
                                      "'-') || ':' || COALESCE(WARTOSC, '-') AS T FROM POZYCJE_WARTOSCI_SUMY WHERE "
                                      "FK_PRD IN (%1) ORDER BY 1)")
                           .arg(f.products));
    };
    const auto rewritten = [&] {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD IN (%1) AND "
                                      "RDB$RECORD_VERSION <> CURRENT_TRANSACTION")
                           .arg(f.products));
    };
    const ReopenRuns reopen{s, "DATA_OD BETWEEN '2031-09-01' AND '2031-09-03'"};
    const auto close = [&](const char *from, const char *to) {
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT "
                                         "VALUE FOR G_WRZ_ID, '%1', '%2', 0)")
                              .arg(QLatin1String(from), QLatin1String(to))))
            << s.lastRefusal().toStdString();
        return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE "
                                      "P_DEW_RZ_WYCEN2('%1', '%2', 0, NULL, 0) RETURNING_VALUES :R; SUSPEND; END")
                           .arg(QLatin1String(from), QLatin1String(to)));
    };
    const QString valued = sums(s);
    EXPECT_TRUE(valued.contains(QStringLiteral(":6.0000:3.0000:18.00"))) << valued.toStdString();

    // Kept sums the daily adding never writes, copied as they are.
    for (const char *values : {"1, NULL, 2, NULL", "0, 9, 0, 1.5"}) {
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO POZYCJE_WARTOSCI_SUMY (FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, "
                                         "WARTOSC) VALUES (%1, %2)")
                              .arg(a, QLatin1String(values))));
    }
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    const QString kept = sums(s);
    EXPECT_TRUE(kept.contains(QStringLiteral(":-:2.0000:-"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral(":9.0000:0.0000:1.50"))) << kept.toStdString();

    // Another transaction holds the lock: closed, the sums untouched.
    {
        DictionarySession other{TestDatabase::instance().openAttachment()};
        EXPECT_TRUE(
            other.run(QStringLiteral("UPDATE POZYCJE_WARTOSCI_SKLADANIE SET OD_ZMIANY = OD_ZMIANY WHERE ID = 1")));
        EXPECT_EQ(close("2031-09-01", "2031-09-02"), QStringLiteral("1"));
        EXPECT_EQ(sums(s), kept);
        EXPECT_NE(rewritten(), QStringLiteral("0"));
        ASSERT_EQ(other.tech().RollbackTrans(), 1);
        other.tech().StartTrans();
    }
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();

    // Closed holding the lock: every row written anew, the same rows, also for a reader once committed.
    EXPECT_EQ(close("2031-09-03", "2031-09-03"), QStringLiteral("1"));
    EXPECT_EQ(rewritten(), QStringLiteral("0"));
    EXPECT_EQ(sums(s), kept);
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
    {
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(sums(reader), kept);
    }
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD = %1 AND (CENA_ZAKUPU IS NULL OR "
                                     "CENA_ZAKUPU = 9)")
                          .arg(a)));
    EXPECT_EQ(sums(s), valued);
    EXPECT_EQ(f.rows(kKept), f.rows(kReckoned));
    for (const char *day : {"2031-09-02", "2031-09-03"}) {
        EXPECT_EQ(f.atADay(sumsAt(day), day), f.atADay(kReckoned, day)) << day;
    }
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
}

}   // namespace

namespace {

// The differences a transaction holding the fold's lock adds to the sums, per case a warehouse of its
// own: the sums before, the differences, the sums after ("-" is NULL, an unknown figure stays unknown).
TEST(LineValues, DifferencesAddedToTheSumsRemoveWriteAndKeepUnknownFigures)
{
    struct Case
    {
        const char *what;
        const char *before;        // "price, quantity, value" rows of POZYCJE_WARTOSCI_SUMY
        const char *differences;   // the same of POZYCJE_WARTOSCI_SKLADANE
        const char *after;         // "price:quantity:value" of the sums left
    };
    const Case cases[] = {
        {"added to zero: removed", "5, 2, 10", "5, -2, -10", ""},
        {"added to: the new figures", "5, 2, 10; 8, 1, 8", "5, -1, -5; 5, 0.5, 2.5",
         "5.0000:1.5000:7.50 | 8.0000:1.0000:8.00"},
        {"new: written", "", "7, 3, 21", "7.0000:3.0000:21.00"},
        {"new of nothing: not written", "", "7, 1, 7; 7, -1, -7", ""},
        {"without a price, a value unknown", "NULL, 2, NULL", "NULL, 1, NULL", "-:3.0000:-"},
        {"a value left on no quantity", "4, 1, 4", "4, -1, -3", "4.0000:0.0000:1.00"},
        {"new, a quantity of nothing and an unknown value", "", "6, 0, NULL", "6.0000:0.0000:-"},
        {"a sum of unknown quantity", "6, NULL, 3", "6, 1, 6", "6.0000:-:9.00"},
        {"a difference of unknown value to a known one", "3, 1, 3", "3, 1, NULL; 3, 1, NULL", "3.0000:3.0000:-"},
    };
    Fixture f;
    DictionarySession &s = f.s;
    const QString prd = f.l.kept();
    const auto rows = [&](const char *table, const char *values, int mgz, bool change) {
        for (const QString &row : QString::fromLatin1(values).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList v = row.split(QLatin1Char(','));
            ASSERT_EQ(v.size(), 3) << row.toStdString();
            EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO %1 (%2FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC) VALUES "
                                             "(%3%4, %5, %6, %7, %8)")
                                  .arg(QLatin1String(table), change ? QStringLiteral("ID, ") : QString(),
                                       change ? QStringLiteral("0, ") : QString(), prd, QString::number(mgz),
                                       v[0].trimmed(), v[1].trimmed(), v[2].trimmed())))
                << s.lastRefusal().toStdString();
        }
    };
    const auto sums = [&](int mgz) {
        return s.value(QStringLiteral("SELECT COALESCE(LIST(T, ' | '), '') FROM (SELECT COALESCE(CENA_ZAKUPU, '-') || "
                                      "':' || COALESCE(ILOSC, '-') || ':' || COALESCE(WARTOSC, '-') AS T FROM "
                                      "POZYCJE_WARTOSCI_SUMY WHERE FK_PRD = %1 AND FK_MGZ = %2 ORDER BY 1)")
                           .arg(prd, QString::number(mgz)));
    };
    const auto differences = [&] { return s.value(QStringLiteral("SELECT COUNT(*) FROM POZYCJE_WARTOSCI_SKLADANE")); };
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM POZYCJE_WARTOSCI_SKLADANE")));
    int mgz = 100000;
    for (const Case &c : cases) {
        rows("POZYCJE_WARTOSCI_SUMY", c.before, ++mgz, false);
        rows("POZYCJE_WARTOSCI_SKLADANE", c.differences, mgz, true);
    }
    const QString added = differences();
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SUMY_DODAJ"))) << s.lastRefusal().toStdString();
    mgz = 100000;
    for (const Case &c : cases) {
        EXPECT_EQ(sums(++mgz), QLatin1String(c.after)) << c.what;
    }
    // The differences stay for the caller (a fold deletes their change rows by them), nothing else.
    EXPECT_EQ(differences(), added);
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM POZYCJE_WARTOSCI_SKLADANE")));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM POZYCJE_WARTOSCI_SUMY WHERE FK_PRD = %1").arg(prd)));
    ASSERT_EQ(s.tech().CommitTrans(), 1);
    s.tech().StartTrans();
}

}   // namespace

namespace {

// The value at a day as the kept values per day give it: the row of each group valid at the day and
// the differences up to the day not folded into them yet (`whole`: warehouse 0, over every warehouse).
QString daysAt(const QString &day, bool whole = false)
{
    return QStringLiteral("SELECT FK_PRD AS ID, FK_MGZ, CAST('%1' AS DATE) AS DZIEN, CENA_ZAKUPU AS C, ILOSC AS I, "
                          "WARTOSC AS W FROM POZYCJE_WARTOSCI_DNI WHERE FK_MGZ %2 0 AND DATA_OD <= '%1' AND DATA_DO "
                          "> '%1' UNION ALL SELECT FK_PRD, FK_MGZ, CAST('%1' AS DATE), "
                          "CENA_ZAKUPU, ILOSC, WARTOSC FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE FK_MGZ %2 0 AND "
                          "COALESCE(DATA, DATE '9999-12-31') <= '%1'")
        .arg(day, whole ? QStringLiteral("=") : QStringLiteral("<>"));
}

// Through back-dated receipts and issues, valuations, a receipt's price changed and valued again,
// cancelled valuations and a return to draft, the kept values per day equal a full recount of the
// lines at every day a value can change (each line's day and the day before it), folded or not (the
// valuation's differences wait for the fold), and
// each group's rows follow one another without a gap or an overlap; written again from the rows they
// give the same values.
TEST(LineValues, TheValuesPerDayEqualAFullRecountAtEveryDay)
{
    Fixture f;
    DictionarySession &s = f.s;
    Ledger &l = f.l;
    const auto [a, b] = f.twoKept();
    const QString second = warehouse(s, QStringLiteral("PWR-DNI"));
    const auto commit = [&] {
        ASSERT_EQ(s.tech().CommitTrans(), 1);
        s.tech().StartTrans();
    };
    const auto cancel = [&](const char *day) {
        return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE D DATE; BEGIN EXECUTE PROCEDURE "
                                      "P_DEW_RZ_ANULUJ_WYCENE('%1') RETURNING_VALUES :R, :D; SUSPEND; END")
                           .arg(QLatin1String(day)));
    };
    const auto valued = [&](const char *from, const char *to) {
        EXPECT_EQ(f.valuation(from, to).section(QLatin1Char(':'), 0, 0), QStringLiteral("1")) << from;
    };
    QString receipt, issue, backIssue;
    struct Step
    {
        const char *what;
        std::function<void()> run;
    };
    const std::vector<Step> steps = {
        {"receipts in two warehouses",
         [&] {
             receipt = f.priced("PZ", a, "10", "5.00", "2032-02-05");
             f.priced("PZ", a, "10", "6.00", "2032-02-10");
             f.priced("PZ", b, "6", "2.00", "2032-02-05", second);
             f.priced("PZ", a, "4", "7.00", "2032-02-08", second);
         }},
        {"issues not valued",
         [&] {
             issue = f.priced("WZ", a, "12", "1.00", "2032-02-12");
             f.priced("WZ", b, "3", "1.00", "2032-02-12", second);
         }},
        {"a receipt dated before every line", [&] { f.priced("PZ", a, "5", "4.00", "2032-02-01"); }},
        {"an issue dated inside the days held", [&] { backIssue = f.priced("WZ", a, "2", "1.00", "2032-02-06"); }},
        {"a return of part of the issue",
         [&] { EXPECT_EQ(l.approved(l.correction("WZ", issue, "-2", "2032-02-13")), 1); }},
        {"the first days valued", [&] { valued("2032-02-01", "2032-02-06"); }},
        {"the later days valued", [&] { valued("2032-02-07", "2032-02-13"); }},
        {"a receipt's price changed after the valuation",
         [&] {
             EXPECT_TRUE(
                 s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 4.5 WHERE ID = %1").arg(receipt)));
         }},
        {"the valuation cancelled from a later day", [&] { EXPECT_EQ(cancel("2032-02-07"), QStringLiteral("1")); }},
        {"valued again from the first day", [&] { valued("2032-02-01", "2032-02-13"); }},
        {"the back-dated issue back to draft", [&] { EXPECT_EQ(l.drafted(l.docOf(backIssue)), 1); }},
        {"the whole valuation cancelled", [&] { EXPECT_EQ(cancel("2032-02-01"), QStringLiteral("1")); }},
    };

    // Each line's day and the day before it: the days a value can change at and the last before.
    const auto days = [&] {
        QStringList d;
        const QString list = s.value(
            QStringLiteral("SELECT LIST(D, ',') FROM (SELECT DISTINCT D FROM (SELECT RD_DATA_EWIDENCJI AS D FROM "
                           "DOKUMENTY_POZYCJE WHERE FK_PRD IN (%1) UNION ALL SELECT DATEADD(-1 DAY TO "
                           "RD_DATA_EWIDENCJI) FROM DOKUMENTY_POZYCJE WHERE FK_PRD IN (%1)) WHERE D IS NOT NULL "
                           "ORDER BY D)")
                .arg(f.products));
        for (const QString &day : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            d << day.trimmed();
        return d;
    };
    // Per group one current row, and every row that ends is followed by one starting that day.
    const auto layout = [&] {
        return s.value(
            QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM POZYCJE_WARTOSCI_DNI R WHERE R.FK_PRD IN (%1) AND "
                "R.DATA_DO < '9999-12-31' AND (R.DATA_DO <= R.DATA_OD OR NOT EXISTS (SELECT 1 FROM "
                "POZYCJE_WARTOSCI_DNI N WHERE N.FK_PRD = R.FK_PRD AND N.FK_MGZ = R.FK_MGZ AND "
                "N.CENA_ZAKUPU IS NOT DISTINCT FROM R.CENA_ZAKUPU AND N.DATA_OD = R.DATA_DO))) "
                "|| ':' || (SELECT COUNT(*) FROM (SELECT FK_MGZ, CENA_ZAKUPU FROM "
                "POZYCJE_WARTOSCI_DNI WHERE FK_PRD IN (%1) GROUP BY FK_PRD, FK_MGZ, CENA_ZAKUPU "
                "HAVING SUM(IIF(DATA_DO = '9999-12-31', 1, 0)) <> 1 OR COUNT(DISTINCT DATA_OD) <> COUNT(*))) "
                "FROM RDB$DATABASE")
                .arg(f.products));
    };
    const auto hold = [&](const char *when) {
        const QString wholeReckoned = QStringLiteral("SELECT ID, 0 AS FK_MGZ, DZIEN, C, I, W FROM (%1)").arg(kReckoned);
        const QStringList d = days();
        EXPECT_FALSE(d.isEmpty());
        for (const QString &day : d) {
            const QByteArray t = day.toLatin1();
            EXPECT_EQ(f.atADay(daysAt(day), t.constData()), f.atADay(kReckoned, t.constData()))
                << when << " " << t.constData();
            EXPECT_EQ(f.atADay(daysAt(day, true), t.constData()), f.atADay(wholeReckoned, t.constData()))
                << when << " " << t.constData();
        }
        EXPECT_EQ(layout(), QStringLiteral("0:0")) << when;
    };
    const ReopenRuns reopen{s, "DATA_OD >= '2032-02-01'"};
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        commit();
        hold("unfolded");
        // Every second step folds, so later steps change values already folded.
        if (++n % 2 == 0) {
            EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
            commit();
            hold("folded");
        }
    }
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_SKLADAJ"))) << s.lastRefusal().toStdString();
    commit();
    hold("folded at the end");
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT COUNT(*) FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE FK_PRD IN (%1)").arg(f.products)),
        QStringLiteral("0"));
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_PWR_ODTWORZ"))) << s.lastRefusal().toStdString();
    commit();
    hold("written again");
}

}   // namespace
