// SPDX-License-Identifier: GPL-3.0-or-later
// Raw materials moved from the storage warehouses to the production warehouse of each component's
// line (transfers approved with their receipts, the lines reserving what arrived), and raw materials
// handed to workers; every check through a second connection, the ledger's tests silent after each step.
#include "DictionarySession.h"
#include "TestDatabase.h"
#include "stock/LedgerSupport.h"

#include <gtest/gtest.h>

namespace {

using stockdb::Ledger;

// R1 kept: the production warehouse holds 4 (reserved for the component), W1 3, W2 5; an item at 1
// whose component needs 10 of R1 on its line in the production warehouse. Committed, each run with
// warehouses of its own codes.
struct IssueRun
{
    DictionarySession &s;
    Ledger l{s};
    DictionarySession *reader = &s;
    QString tag = s.value(QStringLiteral("SELECT GEN_ID(G_MGZ_ID, 0) + 1 FROM RDB$DATABASE"));
    QString prod = stockdb::warehouse(s, QStringLiteral("PRD-") + tag);
    QString w1 = stockdb::warehouse(s, QStringLiteral("W1-") + tag);
    QString w2 = stockdb::warehouse(s, QStringLiteral("W2-") + tag);
    QString r1 = l.kept();
    QString item, line, zsr, worker;

    explicit IssueRun(DictionarySession &session) : s(session)
    {
        l.posted("PZ", r1, "4", "2025-03-01", prod);
        l.posted("PZ", r1, "3", "2025-03-01", w1);
        l.posted("PZ", r1, "5", "2025-03-01", w2);
        const QString zpr = stockdb::add(
            s, "G_ZPR_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
                + QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'ZP-WSR-%1')"));
        item = stockdb::add(s, "G_ZPRPZ_ID",
                            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, "
                                           "ZPRPZ_ILOSC) VALUES (%1, ")
                                + zpr + QStringLiteral(", 'PART-WSR-%1', 1)"));
        line = stockdb::item(s, l.doc("RPR", "2025-03-01", prod), r1, QStringLiteral("10"));
        zsr = stockdb::add(s, "G_ZSR_ID",
                           QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                          "ILOSC_ZUZYTA) VALUES (%1, ")
                               + item + u',' + line + QStringLiteral(", 10, 10)"));
        EXPECT_EQ(
            s.execute(QStringLiteral("P_DPZ_REZERWUJ"), {{"PI_DPZ_ID", line}, {"PI_ILOSC", "4"}, {"PI_MAX", "0"}}), 1);
        worker =
            stockdb::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-WSR-%1')"));
        commit();
    }
    void commit()
    {
        s.tech().CommitTrans();
        s.tech().StartTrans();
    }

    // "PO_WYNIK/PO_ILE_DOKUMENTOW" of a run, committed.
    QString issue(const QString &ids, int wystaw, const QString &mgz = QStringLiteral("0"))
    {
        TvynRecord out;
        s.execute(
            QStringLiteral("P_ZPRPZ_WYDAJ_SUROWCE"),
            {{"PI_ZPRPZ_IDS", ids}, {"PI_WYSTAW", QString::number(wystaw)}, {"PI_PRC_ID", worker}, {"PI_MGZ_ID", mgz}},
            &out);
        commit();
        return out[QStringLiteral("PO_WYNIK")] + u'/' + out[QStringLiteral("PO_ILE_DOKUMENTOW")];
    }

    // The other connection's reading of `sql`.
    QString other(const QString &sql)
    {
        DictionarySession second{TestDatabase::instance().openAttachment()};
        return second.value(sql);
    }
    // The transfers into production as "source:quantity status worker / its MM+ status" in order.
    QString transfers()
    {
        return other(QStringLiteral(
                         "SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT E.FK_MGZ || ':' || CAST(D.ILOSC AS "
                         "NUMERIC(18,4)) || ' ' || E.STATUS || IIF(E.FK_DEW_PRC = %2, 'P', '-') || '/' || "
                         "COALESCE((SELECT P.STATUS || P.FK_MGZ FROM DOKUMENTY_POWIAZANIA W JOIN DOKUMENTY_EWIDENCJA "
                         "P ON P.ID = W.FK_DEW_POWIAZANY WHERE W.FK_DEW = E.ID AND W.RODZAJ_POWIAZANIA = 10), 'none') "
                         "AS X FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM AND K.KOD = 'MM-' "
                         "JOIN DOKUMENTY_POZYCJE D ON D.FK_DEW = E.ID WHERE E.FK_MGZ_DOCELOWY_ = %1 ORDER BY E.ID)")
                         .arg(prod, worker));
    }
    QString stock()
    {
        return other(
            QStringLiteral("SELECT COALESCE((SELECT ILOSC FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %2), 0) "
                           "|| ' ' || COALESCE((SELECT ILOSC FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %3), 0) "
                           "|| ' ' || COALESCE((SELECT ILOSC FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %4), 0) "
                           "|| ' total ' || (SELECT SUM(ILOSC) FROM STANY WHERE FK_PRD = %1) FROM RDB$DATABASE")
                .arg(r1, prod, w1, w2));
    }
    // "reserved missing" of the component's line.
    QString demand()
    {
        return other(QStringLiteral("SELECT ILOSC_ZAREZERWOWANA || ' ' || ILOSC_BRAK FROM V_DPZ_RPR WHERE ID = ")
                     + zsr);
    }
    QString links()
    {
        return other(QStringLiteral("SELECT COUNT(*) || ' ' || COUNT(FK_DEW_PRZYCHOD) FROM DOKUMENTY_PRODUKCJA "
                                    "WHERE FK_ZPRPZ = ")
                     + item);
    }
    QString everything()
    {
        return other(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ IN (%1, %2, %3)")
                         .arg(prod, w1, w2))
            + u'#' + stock() + u'#' + demand() + u'#' + links();
    }
    QString ledgerFaults()
    {
        DictionarySession second{TestDatabase::instance().openAttachment()};
        Ledger q{second};
        return q.broken(r1) + q.tests(r1);
    }
};

// A hand-out's rows of the item as "worker:quantity type temp" in order.
QString handedOut(IssueRun &run)
{
    return run.other(QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT FK_PRZR_PRC || ':' || ILOSC || ' ' "
                                    "|| TYP || ' ' || TEMP_ID || ' ' || FK_PRZR_MGZ AS X FROM PRACOWNICY_REZERWACJE "
                                    "WHERE FK_PRZR_ZPRPZ = %1 ORDER BY ID)")
                         .arg(run.item));
}

}   // namespace

TEST(RawMaterialIssue, MovesTheShortageFromStorageAndReservesWhatArrived)
{
    DictionarySession s{TestDatabase::instance().openAttachment()};
    IssueRun run(s);
    const QString before = run.everything();
    EXPECT_EQ(run.stock(), QStringLiteral("4.0000 3.0000 5.0000 total 12.0000"));
    EXPECT_EQ(run.demand(), QStringLiteral("4.0000 6.0000"));
    ASSERT_EQ(run.ledgerFaults(), QString());

    // No warehouse holds the whole shortage of 6: a complete issue makes nothing.
    EXPECT_EQ(run.issue(run.item, 0), QStringLiteral("-1621/0"));
    EXPECT_EQ(run.everything(), before);
    EXPECT_EQ(run.transfers(), QString());

    // What is available: W1 gives 3, W2 the 3 still missing, each with its approved MM+.
    EXPECT_EQ(run.issue(run.item, 1), QStringLiteral("2/2"));
    EXPECT_EQ(run.transfers(), QStringLiteral("%1:3.0000 2P/2%3 %2:3.0000 2P/2%3").arg(run.w1, run.w2, run.prod));
    EXPECT_EQ(run.stock(), QStringLiteral("10.0000 0.0000 2.0000 total 12.0000"));
    EXPECT_EQ(run.demand(), QStringLiteral("10.0000 0.0000"));
    EXPECT_EQ(run.links(), QStringLiteral("2 2"));
    EXPECT_EQ(run.ledgerFaults(), QString());

    // Nothing is left to move.
    const QString moved = run.everything();
    EXPECT_EQ(run.issue(run.item, 1), QStringLiteral("0/0"));
    EXPECT_EQ(run.issue(run.item, 0), QStringLiteral("0/0"));
    EXPECT_EQ(run.everything(), moved);
}

TEST(RawMaterialIssue, OneStorageWarehouseOrAWholeCoverFromOne)
{
    DictionarySession s{TestDatabase::instance().openAttachment()};
    {
        SCOPED_TRACE("only W2 gives");
        IssueRun run(s);
        EXPECT_EQ(run.issue(run.item, 0, run.w2), QStringLiteral("-1621/0"));
        EXPECT_EQ(run.issue(run.item, 1, run.w2), QStringLiteral("1/1"));
        EXPECT_EQ(run.transfers(), QStringLiteral("%1:5.0000 2P/2%2").arg(run.w2, run.prod));
        EXPECT_EQ(run.stock(), QStringLiteral("9.0000 3.0000 0.0000 total 12.0000"));
        EXPECT_EQ(run.demand(), QStringLiteral("9.0000 1.0000"));
        EXPECT_EQ(run.ledgerFaults(), QString());
    }
    {
        SCOPED_TRACE("a complete issue when one warehouse holds the whole shortage");
        IssueRun run(s);
        run.l.posted("PZ", run.r1, "1", "2025-03-01", run.w2);
        run.commit();
        EXPECT_EQ(run.issue(run.item, 0), QStringLiteral("1/1"));
        EXPECT_EQ(run.transfers(), QStringLiteral("%1:6.0000 2P/2%2").arg(run.w2, run.prod));
        EXPECT_EQ(run.stock(), QStringLiteral("10.0000 3.0000 0.0000 total 13.0000"));
        EXPECT_EQ(run.demand(), QStringLiteral("10.0000 0.0000"));
        EXPECT_EQ(run.ledgerFaults(), QString());
    }
}

TEST(RawMaterialIssue, ANonKeyListOrAFinishedItemMakesNothing)
{
    DictionarySession s{TestDatabase::instance().openAttachment()};
    IssueRun run(s);
    const QString before = run.everything();
    for (const char *ids : {"1) OR (1=1", "", "1,,2", "1;DELETE FROM STANY"})
        EXPECT_EQ(run.issue(QLatin1String(ids), 1), QStringLiteral("-1630/0")) << ids;
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + run.item));
    run.commit();
    EXPECT_EQ(run.issue(run.item, 1), QStringLiteral("0/0"));
    EXPECT_EQ(run.everything(), before);
}

// Handing out writes who holds what for the item; a worker already holding the consumption gets
// nothing more, a return lets the next hand-out give it back; no stock moves.
TEST(RawMaterialIssue, HandsOutWhatTheWorkersStillLack)
{
    DictionarySession s{TestDatabase::instance().openAttachment()};
    IssueRun run(s);
    const QString stock = run.stock();
    const auto handOut = [&](const QString &ids, const QString &prc, const QString &mgz) {
        TvynRecord out;
        s.execute(QStringLiteral("P_ZPRPZ_WYDAJ_SUROWCE_PRAC"),
                  {{"PI_ZPRPZ_IDS", ids}, {"PI_PRC_ID", prc}, {"PI_MGZ_ID", mgz}, {"PI_TEMP_ID", "77"}}, &out);
        run.commit();
        return out[QStringLiteral("PO_WYNIK")];
    };
    // The production warehouse holds 4 of the 10 needed: nothing; W2 too little; refusals write nothing.
    EXPECT_EQ(handOut(run.zsr, run.worker, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(handOut(run.zsr, run.worker, run.w2), QStringLiteral("0"));
    EXPECT_EQ(handOut(run.zsr, QStringLiteral("0"), run.w2), QStringLiteral("-1622"));
    EXPECT_EQ(handOut(QStringLiteral("1) OR (1=1"), run.worker, run.w2), QStringLiteral("-1630"));
    EXPECT_EQ(handedOut(run), QString());

    run.l.posted("PZ", run.r1, "6", "2025-03-01", run.prod);
    run.commit();
    EXPECT_EQ(handOut(run.zsr, run.worker, QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(handedOut(run), run.worker + QStringLiteral(":10.0000 0 77 ") + run.prod);
    // Already held: nothing more.
    EXPECT_EQ(handOut(run.zsr, run.worker, QStringLiteral("0")), QStringLiteral("0"));
    // A return of 1 lets the next hand-out give 1.
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRACOWNICY_REZERWACJE (ID, FK_PRZR_PRC, FK_PRZR_PRD, FK_PRZR_MGZ, "
                             "FK_PRZR_ZPRPZ, ILOSC, TYP) VALUES (NEXT VALUE FOR G_PRZR_ID, %1, %2, %3, %4, 1, 2)")
                  .arg(run.worker, run.r1, run.prod, run.item)));
    run.commit();
    EXPECT_EQ(handOut(run.zsr, run.worker, QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(handedOut(run),
              run.worker
                  + QStringLiteral(":10.0000 0 77 %1 %2:1.0000 2 0 %1 %2:1.0000 0 77 %1").arg(run.prod, run.worker));
    // An inactive worker gets nothing.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRACOWNICY SET NIEAKTYWNY = 1 WHERE ID = ") + run.worker));
    run.commit();
    EXPECT_EQ(handOut(run.zsr, run.worker, QStringLiteral("0")), QStringLiteral("-1622"));
    // Only the receipt moved stock.
    EXPECT_EQ(stock, QStringLiteral("4.0000 3.0000 5.0000 total 12.0000"));
    EXPECT_EQ(run.stock(), QStringLiteral("10.0000 3.0000 5.0000 total 18.0000"));
    EXPECT_EQ(run.ledgerFaults(), QString());
}
