// SPDX-License-Identifier: GPL-3.0-or-later
// The financial operations and the balances the database derives from them: a scripted history
// of one cash register, each step checked against sums of the operations computed apart; bookings
// from two connections; the register's currency, the numbering, the refusals for a closed report
// and for a paid document, the procedures.

#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "stock/StockDbSupport.h"

#include <utility>

using namespace sysdict;

namespace {

// Checks the balances, currency, numbering and refusals that the database applies to cash reports
// and their operations. CashBook writes reports and operations for one register through a session
// it only refers to, then reads back what the database derived from them. Each test creates its
// own register with cashRegisterIn, books through CashBook or plain SQL, and compares the results
// as text or as counts of rows that break a rule. A register must exist before its reports, and a
// report before the operations booked into it. The steps of a test build on each other, so the
// expected figures hold only in the written order. The last test commits its rows so that other
// connections can see them, and therefore deletes them itself.
struct CashBook
{
    // The session is borrowed, so it has to outlive this object. Several CashBooks with different
    // sessions may share one register key, which is how the test with two connections looks at the
    // same register from each side.
    DictionarySession &s;
    QString rbn;

    // Only the period and the code are supplied. The opening, turnovers and closing are left out
    // of the INSERT so that whatever derived() reads later came from the database. A failed insert
    // is recorded but the key is still returned, so later checks on it fail as well.
    QString report(const char *code, const char *from, const char *to)
    {
        const QString id = sysdict::key(s, "G_RKB_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                         "VALUES (%1, %2, '%3', '%4', '%5')")
                              .arg(id, rbn, QLatin1String(code), QLatin1String(from), QLatin1String(to))));
        return id;
    }
    // The direction is 1 for a receipt and -1 for a disbursement, and the amount itself is
    // positive. It is passed as text and pasted into the SQL as a literal, so no binary rounding
    // comes in between. The key is part of the code, which keeps the codes of several bookings
    // apart.
    QString book(const QString &rkb, int direction, const char *amount)
    {
        const QString id = sysdict::key(s, "G_FNN_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA) "
                                         "VALUES (%1, %2, %3, 'KO/%1', %4)")
                              .arg(id, rkb)
                              .arg(direction)
                              .arg(QLatin1String(amount))));
        return id;
    }
    // Opening|receipts|disbursements|closing of the report as stored and derived.
    QString derived(const QString &rkb)
    {
        // The casts fix two decimals inside the database, so the joined text can be compared
        // exactly, as in "100.00|0.00|0.00|100.00". A NULL in one of the four columns would make
        // the whole text NULL and fail the comparison.
        return s.value(QStringLiteral("SELECT CAST(SALDO_BO AS NUMERIC(18,2)) || '|' || CAST(OBROTY_PLUS AS "
                                      "NUMERIC(18,2)) || '|' || CAST(OBROTY_MINUS AS NUMERIC(18,2)) || '|' || "
                                      "CAST(SALDO_BZ AS NUMERIC(18,2)) FROM RAPORTY_KB WHERE ID = ")
                       + rkb);
    }
    QString registerBalance()
    {
        // A single number is read here rather than joined text, and it arrives without trailing
        // zeros: the tests expect "120" here but "120.00" from derived().
        return s.value(QStringLiteral("SELECT CAST(SALDO_BZ AS NUMERIC(18,2)) FROM RACHUNKI_BANKOWE WHERE ID = ")
                       + rbn);
    }
    // The invariants from the operations alone: each report's turnovers their sums, each opening
    // the previous closing (the register's opening first), the register's balance all of them.
    void expectInvariants()
    {
        // Counts the reports that break a rule, so 0 is the passing answer. Earlier reports are
        // those with a smaller closing date, and their signed operations are added to the
        // register's opening: with 100, then +50 and -30 in the first report, the second must open
        // with 120. COALESCE gives 0 for a report without operations; a NULL sum would make the
        // comparison unknown and the row would go uncounted.
        EXPECT_EQ(
            s.value(QStringLiteral(
                        "SELECT COUNT(*) FROM RAPORTY_KB R WHERE R.FK_RBN = %1 AND ("
                        " R.OBROTY_PLUS <> (SELECT COALESCE(SUM(KWOTA), 0) FROM FINANSE WHERE FK_RKB = R.ID AND "
                        "KIERUNEK = 1)"
                        " OR R.OBROTY_MINUS <> (SELECT COALESCE(SUM(KWOTA), 0) FROM FINANSE WHERE FK_RKB = R.ID AND "
                        "KIERUNEK = -1)"
                        " OR R.SALDO_BO <> (SELECT B.SALDO_BO FROM RACHUNKI_BANKOWE B WHERE B.ID = R.FK_RBN)"
                        "  + (SELECT COALESCE(SUM(F.KIERUNEK * F.KWOTA), 0) FROM FINANSE F JOIN RAPORTY_KB P ON P.ID = "
                        "F.FK_RKB WHERE P.FK_RBN = R.FK_RBN AND P.DATA_ZAMKNIECIA < R.DATA_ZAMKNIECIA))")
                        .arg(rbn)),
            QStringLiteral("0"));
        // The list view's figures are the same, row by row.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB R JOIN V_RAPORTY_KB V ON V.ID = R.ID "
                                         "WHERE R.FK_RBN = %1 AND (V.SALDO_BO <> R.SALDO_BO OR V.OBROTY_PLUS <> "
                                         "R.OBROTY_PLUS OR V.OBROTY_MINUS <> R.OBROTY_MINUS OR V.SALDO <> "
                                         "R.OBROTY_PLUS - R.OBROTY_MINUS OR V.SALDO_BZ <> R.SALDO_BZ)")
                              .arg(rbn)),
                  QStringLiteral("0"));
        // The join above compares only reports present on both sides. Equal counts are needed to
        // notice a report that the view leaves out.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_RAPORTY_KB WHERE FK_RBN = ") + rbn),
                  s.value(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE FK_RBN = ") + rbn));
        // Here 1 means the rule holds. A NULL balance makes the condition unknown, IIF then gives
        // 0, and the check fails instead of passing unnoticed.
        EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(B.SALDO_BZ = B.SALDO_BO + (SELECT COALESCE(SUM(F.KIERUNEK * "
                                         "F.KWOTA), 0) FROM FINANSE F JOIN RAPORTY_KB P ON P.ID = F.FK_RKB WHERE "
                                         "P.FK_RBN = B.ID), 1, 0) FROM RACHUNKI_BANKOWE B WHERE B.ID = ")
                          + rbn),
                  QStringLiteral("1"));
    }
};

// Creates a register of kind 0 for the fixed contractor key 2 and returns its key. Only the
// opening balance is given; the closing one is left to the database. The opening is text for the
// same reason as the amounts in CashBook::book.
QString cashRegisterIn(DictionarySession &s, const char *code, int currency, const char *opening)
{
    const QString id = sysdict::key(s, "G_RBN_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT, SALDO_BO) "
                                     "VALUES (%1, '%2', 0, 2, %3, %4)")
                          .arg(id, QLatin1String(code))
                          .arg(currency)
                          .arg(QLatin1String(opening))));
    return id;
}

}   // namespace

TEST(CashBalances, ScriptedHistoryOfOneRegister)
{
    DictionarySession s;
    CashBook k1{s, cashRegisterIn(s, "K1", 1, "100")};
    const QString r1 = k1.report("RK/1/H", "2025-01-01", "2025-01-07");
    // A report without operations has turnovers of 0, not NULL, and closes at its opening.
    EXPECT_EQ(k1.derived(r1), QStringLiteral("100.00|0.00|0.00|100.00"));
    k1.book(r1, 1, "50");
    k1.book(r1, -1, "30");
    // 100 + 50 - 30 = 120, which is also the register's balance while this is its only report.
    EXPECT_EQ(k1.derived(r1), QStringLiteral("100.00|50.00|30.00|120.00"));
    EXPECT_EQ(k1.registerBalance(), QStringLiteral("120"));
    k1.expectInvariants();

    // The new report has to open with 120, the closing of the one before it, although the INSERT
    // names no opening.
    const QString r2 = k1.report("RK/2/H", "2025-01-08", "2025-01-14");
    EXPECT_EQ(k1.derived(r2), QStringLiteral("120.00|0.00|0.00|120.00"));
    // Booking into the earlier report while a later one exists makes the change travel forward:
    // the first closes at 100 + 60 - 30 = 130, and the second must move its opening to 130 with
    // nothing booked into it.
    const QString late = k1.book(r1, 1, "10");
    EXPECT_EQ(k1.derived(r1), QStringLiteral("100.00|60.00|30.00|130.00"));
    EXPECT_EQ(k1.derived(r2), QStringLiteral("130.00|0.00|0.00|130.00"));
    k1.expectInvariants();

    // Raising 10 to 25 gives receipts of 50 + 25 = 75 and a closing of 145, which the next report
    // takes over.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET KWOTA = 25 WHERE ID = ") + late));
    EXPECT_EQ(k1.derived(r1), QStringLiteral("100.00|75.00|30.00|145.00"));
    EXPECT_EQ(k1.derived(r2), QStringLiteral("145.00|0.00|0.00|145.00"));
    // Moving an operation affects both reports. The first loses 25 and closes at 120 again; the
    // second opens 25 lower but gains the receipt, so its closing stays at 145.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET FK_RKB = %1 WHERE ID = %2").arg(r2, late)));
    EXPECT_EQ(k1.derived(r1), QStringLiteral("100.00|50.00|30.00|120.00"));
    EXPECT_EQ(k1.derived(r2), QStringLiteral("120.00|25.00|0.00|145.00"));
    k1.expectInvariants();

    // A program's write into a saved opening is ignored; the register's opening moves them all.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET SALDO_BO = 999 WHERE ID = ") + r2));
    EXPECT_EQ(k1.derived(r2), QStringLiteral("120.00|25.00|0.00|145.00"));
    // The opening rises by 100, so every later balance does too: 120 becomes 220 and 145 becomes
    // 245, while the turnovers stay as they were.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RACHUNKI_BANKOWE SET SALDO_BO = 200 WHERE ID = ") + k1.rbn));
    EXPECT_EQ(k1.derived(r1), QStringLiteral("200.00|50.00|30.00|220.00"));
    EXPECT_EQ(k1.derived(r2), QStringLiteral("220.00|25.00|0.00|245.00"));
    EXPECT_EQ(k1.registerBalance(), QStringLiteral("245"));
    // A disbursement larger than the cash at hand is accepted: 220 + 25 - 300 = -55. The balance
    // is allowed to go below zero.
    k1.book(r2, -1, "300");
    EXPECT_EQ(k1.derived(r2), QStringLiteral("220.00|25.00|300.00|-55.00"));
    k1.expectInvariants();
    // Removes the large disbursement again, so the report is back at 245 before the checks on the
    // closed report begin. The amount is enough to find it, as no other operation in this report
    // is 300.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM FINANSE WHERE KWOTA = 300 AND FK_RKB = ") + r2));

    // A closed report's operations are refused by any statement, its settled sum still follows.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + r1));
    // The refusal is compared below as a Polish sentence, so the texts have to be in place before
    // the first refused statement. Clearing the messages afterwards leaves only the refusals of
    // the loop to be counted.
    stockdb::refusalsInPolish(s);
    s.messages().clear();
    const QString closedOne = s.value(QStringLiteral("SELECT MIN(ID) FROM FINANSE WHERE FK_RKB = ") + r1);
    // Covers adding, changing, moving away and deleting. In the move the target report is open, so
    // the refusal has to come from the report the row leaves, not from the one it would enter.
    const QString refused[] = {
        QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA) VALUES (GEN_ID(G_FNN_ID, 1), %1, 1, "
                       "'KO/Z', 5)")
            .arg(r1),
        QStringLiteral("UPDATE FINANSE SET KWOTA = 1 WHERE ID = ") + closedOne,
        QStringLiteral("UPDATE FINANSE SET FK_RKB = %1 WHERE ID = %2").arg(r2, closedOne),
        QStringLiteral("DELETE FROM FINANSE WHERE FK_RKB = ") + r1,
    };
    // The balances are read again after every refusal, to show that a refused statement left no
    // partial effect on the turnovers or the closing.
    for (const QString &sql : refused) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_FALSE(s.run(sql));
        EXPECT_EQ(k1.derived(r1), QStringLiteral("200.00|50.00|30.00|220.00"));
    }
    // The user reads the closed-report sentence, each time.
    EXPECT_EQ(s.messages().texts(),
              QStringList(std::size(refused),
                          QStringLiteral("Nie można zarejestrować operacji kasowej dla zamkniętej kasy. [251]")));

    // The open report deleted takes its operations with it.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM RAPORTY_KB WHERE ID = ") + r2));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ") + r2), QStringLiteral("0"));
    // With the second report's 25 gone, the register falls back to the closing of the first: 200 +
    // 50 - 30 = 220.
    EXPECT_EQ(k1.registerBalance(), QStringLiteral("220"));
    k1.expectInvariants();
}

// The register's currency, the value in the base currency, the kind and direction from each other,
// the signed value of the list view.
TEST(CashBalances, OperationTakesItsRegistersCurrencyAndKind)
{
    DictionarySession s;
    CashBook eur{s, cashRegisterIn(s, "KEUR", 2, "0")};
    const QString rkb = eur.report("RK/E/1", "2025-02-01", "2025-02-28");
    const QString id = sysdict::key(s, "G_FNN_ID");
    // The INSERT names currency 1 on purpose although the register was created with currency 2.
    // The row must come back with 2, and with a base value of 100 * 4.3215 = 432.15.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, FK_WLT, KIERUNEK, KOD, KWOTA, WALUTA_KURS) "
                                     "VALUES (%1, %2, 1, 1, 'KO/E', 100, 4.3215)")
                          .arg(id, rkb)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT F.FK_WLT || '|' || CAST(F.RD_WALUTA_WARTOSC AS NUMERIC(18,2)) || '|' "
                                     "|| D.KOD || '|' || F.STATUS || '|' || F.NOWY FROM FINANSE F JOIN DOKUMENTY D "
                                     "ON D.ID = F.FK_DKM WHERE F.ID = ")
                      + id),
              QStringLiteral("2|432.15|KP|1|0"));
    // The table keeps 30 as a positive amount with direction -1; only the list view puts the sign
    // into the value. The kind KW follows from the direction alone.
    const QString out = eur.book(rkb, -1, "30");
    EXPECT_EQ(s.value(QStringLiteral("SELECT D.KOD || '|' || CAST(V.WARTOSC AS NUMERIC(18,2)) FROM V_FINANSE V JOIN "
                                     "DOKUMENTY D ON D.ID = V.FK_DKM WHERE V.ID = ")
                      + out),
              QStringLiteral("KW|-30.00"));
    // The opposite case: the kind is given and the direction left out, so -1 has to be derived
    // from KW. If the SELECT found no such built-in kind, no row would be inserted and the read
    // below would fail.
    const QString byKind = sysdict::key(s, "G_FNN_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, FK_DKM, KOD, KWOTA) "
                                     "SELECT %1, %2, ID, 'KO/K', 5 FROM DOKUMENTY WHERE KOD = 'KW' AND SYSTEMOWY = 1")
                          .arg(byKind, rkb)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KIERUNEK FROM FINANSE WHERE ID = ") + byKind), QStringLiteral("-1"));
}

// Every booking writes each index of the operations once: no two of them (the foreign keys' own
// among them) index the same columns in the same direction.
TEST(CashBalances, OperationIndexesAreNotRepeated)
{
    DictionarySession s;
    // The segments are sorted by position before LIST joins them, so the same columns in another
    // order count as a different index. The cast turns the list into text that can be grouped, and
    // a NULL index type is taken as 0, ascending. Expression indexes are left out, since they have
    // no column segments to compare. Two ascending indexes on the same column would give one row
    // with its name; no repetition gives the empty string.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT COALESCE(LIST(K.COLS, '; '), '') FROM (SELECT C.COLS FROM RDB$INDICES I JOIN "
                  "(SELECT S.RDB$INDEX_NAME AS N, CAST(LIST(TRIM(S.RDB$FIELD_NAME), ',') AS VARCHAR(500)) AS COLS FROM "
                  "(SELECT * FROM "
                  "RDB$INDEX_SEGMENTS ORDER BY RDB$INDEX_NAME, RDB$FIELD_POSITION) S GROUP BY S.RDB$INDEX_NAME) C "
                  "ON C.N = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'FINANSE' AND I.RDB$EXPRESSION_BLR IS NULL "
                  "GROUP BY C.COLS, COALESCE(I.RDB$INDEX_TYPE, 0) HAVING COUNT(*) > 1) K")),
              QString());
}

// A report's period never overlaps another of its register, and at most two are open.
TEST(CashBalances, ReportSequenceIsCheckedByTheDatabase)
{
    DictionarySession s;
    CashBook k{s, cashRegisterIn(s, "KSEQ", 1, "0")};
    k.report("RK/S/1", "2025-03-01", "2025-03-07");
    k.report("RK/S/2", "2025-03-08", "2025-03-14");
    // CashBook::report() expects success, so the statements that may be refused use their own
    // template. GEN_ID inside it draws a fresh key for each attempt.
    const char *insert = "INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) VALUES "
                         "(GEN_ID(G_RKB_ID, 1), %1, '%2', '%3', '%4')";
    EXPECT_FALSE(s.run(QString::fromLatin1(insert).arg(k.rbn, u"RK/S/X", u"2025-03-05", u"2025-03-09")));
    // This period is free, but two reports are already open. After the first is closed below, the
    // identical statement succeeds, which shows that the number of open reports was what stood in
    // the way.
    EXPECT_FALSE(s.run(QString::fromLatin1(insert).arg(k.rbn, u"RK/S/3", u"2025-03-15", u"2025-03-21")));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE KOD = 'RK/S/1'")));
    EXPECT_TRUE(s.run(QString::fromLatin1(insert).arg(k.rbn, u"RK/S/3", u"2025-03-15", u"2025-03-21")));
}

// A document an operation pays is not deleted; the procedures' answers.
TEST(CashBalances, PaidDocumentAndProcedures)
{
    DictionarySession s;
    CashBook k{s, cashRegisterIn(s, "KPRC", 1, "120")};
    k.report("RK/P/1", "2025-01-01", "2025-01-07");
    const QString second = k.report("RK/P/2", "2025-01-08", "2025-01-14");
    TvynRecord out;
    // The text returned is the procedure's result, with 1 for success, and its output values go
    // into the record. January 10 lies in the second period, January 8 to 14, so that report is
    // the default.
    EXPECT_EQ(run(s, "P_RKB_DOMYSLNY", {{"PI_DATA", "2025-01-10"}, {"PI_UZT", "0"}, {"PI_RBN_ID", k.rbn}}, &out),
              QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_RKB_ID")], second);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE FK_RBN = ") + k.rbn));
    // The record is emptied between calls, so that a key left from the previous answer cannot be
    // taken for a new one.
    out.clear();
    EXPECT_EQ(run(s, "P_RKB_DOMYSLNY", {{"PI_DATA", "2025-01-10"}, {"PI_UZT", "0"}, {"PI_RBN_ID", k.rbn}}, &out),
              QStringLiteral("1"));
    // Having no open report for the date is not an error: the result is still 1, and only the key
    // is empty.
    EXPECT_EQ(out[QStringLiteral("PO_RKB_ID")], QString());
    out.clear();
    EXPECT_EQ(run(s, "P_RBN_PRZYGOTUJ_DANE", {{"PI_ID_RBN", k.rbn}}, &out), QStringLiteral("1"));
    // The next report is proposed to start the day after the last one ends: January 14 gives
    // January 15. Only the first ten characters are compared, which leaves out a time part if
    // there is one.
    EXPECT_EQ(out[QStringLiteral("PO_DATA_POCZ")].left(10), QStringLiteral("2025-01-15"));

    const QString fnn = sysdict::key(s, "G_FNN_ID");
    // This operation belongs to no report and has no settlements, so the whole 100 is still free.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, KOD, KWOTA) VALUES (%1, 'KO/W', 100)").arg(fnn)));
    out.clear();
    EXPECT_EQ(run(s, "P_FNN_WOLNA_KWOTA", {{"PI_ID_FNN", fnn}, {"PI_ID_RZR2FNN", "0"}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_WOLNA_KWOTA")].toDouble(), 100.0);
    // A key that matches no operation gives a negative result code rather than a free amount of 0.
    EXPECT_EQ(run(s, "P_FNN_WOLNA_KWOTA", {{"PI_ID_FNN", "-5"}, {"PI_ID_RZR2FNN", "0"}}), QStringLiteral("-1326"));
}

// Settlements of 30 and 20 leave 50 of 100 free (80 while the 30 is validated); they still reach an
// operation of a closed report, whose other columns stay refused. A document an operation pays is
// not deleted, by the document procedure nor by a plain statement.
TEST(CashBalances, SettlementsAndPaidDocuments)
{
    DictionarySession s;
    CashBook k{s, cashRegisterIn(s, "KROZ", 1, "0")};
    const QString rkb = k.report("RK/R/1", "2025-04-01", "2025-04-30");
    // The block makes a selectable row out of a procedure that returns values: W takes the first
    // output, which is not used, and R the document's key. SUSPEND is what hands the row to the
    // reader.
    const QString dew = s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE W INTEGER; BEGIN "
                                               "EXECUTE PROCEDURE P_DEW_UTWORZ(1, 1, 0, '2025-04-02', 0, NULL) "
                                               "RETURNING_VALUES :W, :R; SUSPEND; END"));
    ASSERT_FALSE(dew.isEmpty());
    const QString fnn = k.book(rkb, 1, "100");
    // The link to the document has to be set while the report is still open. After the next
    // statement closes it, a change to this column would be refused like the one to UWAGI further
    // down.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET FK_DEW_ = %1 WHERE ID = %2").arg(dew, fnn)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + rkb));
    QString settlements[2];
    const char *amounts[] = {"30", "20"};
    for (int i = 0; i < 2; ++i) {
        // One key serves both the receivable and the row that settles it, so each settlement has a
        // receivable of its own and settlements[i] identifies either.
        settlements[i] = sysdict::key(s, "G_RZR2FNN_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, "
                                         "FK_WLT, WALUTA_KURS, WALUTA_WARTOSC) VALUES (%1, 1, 'R%1', 100, 1, 1, 1, 1, "
                                         "100)")
                              .arg(settlements[i])));
        // The report is already closed here, yet the insert must succeed and raise the operation's
        // settled sum. That sum is the one change a closed report lets through.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                                         "VALUES (%1, %1, %2, '2025-04-03', %3)")
                              .arg(settlements[i], fnn, QLatin1String(amounts[i]))));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_SUMA_WPLAT FROM FINANSE WHERE ID = ") + fnn), QStringLiteral("50"));
    // The second parameter names a settlement to leave out of the sum. With 0 nothing is left out
    // and 100 - 30 - 20 = 50 remains; with the settlement of 30 left out, 100 - 20 = 80. This lets
    // a settlement being edited be checked without counting its own old amount.
    const struct
    {
        QString validated;
        double free;
    } cases[] = {{QStringLiteral("0"), 50.0}, {settlements[0], 80.0}};
    for (const auto &c : cases) {
        TvynRecord out;
        EXPECT_EQ(run(s, "P_FNN_WOLNA_KWOTA", {{"PI_ID_FNN", fnn}, {"PI_ID_RZR2FNN", c.validated}}, &out),
                  QStringLiteral("1"));
        EXPECT_EQ(out[QStringLiteral("PO_WOLNA_KWOTA")].toDouble(), c.free);
    }
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE FINANSE SET UWAGI = 'x' WHERE ID = ") + fnn));

    // Only success is ruled out; the exact code is left open.
    EXPECT_NE(run(s, "P_DEW_USUN", {{"PI_DEW_ID", dew}}), QStringLiteral("1"));
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew),
              QStringLiteral("1"));
    // The refusals are searched together, so it is enough that one of the attempts above reported
    // 521.
    EXPECT_TRUE(s.refusals().join(u' ').contains(QStringLiteral("[521]")));
}

// Operations without a number take the kind's next one and its text; a provisional one ("~" and its
// key) takes a number only when saved with NUMER -1; one with a code of its own keeps it. Only the
// provisional row is new (NOWY 1, the form's unsaved row): a whole row inserted, as an imported
// statement line is, opens as the operation it is.
TEST(CashBalances, OperationsAreNumberedByTheirKind)
{
    DictionarySession s;
    CashBook k{s, cashRegisterIn(s, "KNUM", 1, "0")};
    const QString rkb = k.report("RK/N/1", "2025-05-01", "2025-05-31");
    // A null argument leaves the column NUMER out of the statement altogether, which is different
    // from sending -1. All the texts are filled in by one arg() call, so text already inserted is
    // not searched for markers again.
    const auto insert = [&](const char *numer) {
        const QString id = sysdict::key(s, "G_FNN_ID");
        const QString columns = numer ? QStringLiteral(", NUMER") : QString();
        const QString value = numer ? QStringLiteral(", ") + QLatin1String(numer) : QString();
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA%1) "
                                         "VALUES (%2, %3, 1, '2025-05-02', 1%4)")
                              .arg(columns, id, rkb, value)))
            << s.lastRefusal().toStdString();
        return id;
    };
    // Reduces the code to what matters: "~" for a provisional one, "text" when it contains its
    // number, otherwise the code itself. The provisional test has to come first, because its
    // number is 0 and a key such as 10 would make the code contain that digit.
    const auto numberOf = [&](const QString &id) {
        return s.value(QStringLiteral("SELECT NUMER || '|' || IIF(KOD = '~' || ID, '~', IIF(KOD CONTAINING NUMER, "
                                      "'text', KOD)) FROM FINANSE WHERE ID = ")
                       + id);
    };
    const QString first = insert(nullptr);
    // Inserted between the two numbered rows to show that it uses up no number: the next row still
    // gets 2.
    const QString provisional = insert("-1");
    const QString second = insert(nullptr);
    EXPECT_EQ(numberOf(first), QStringLiteral("1|text"));
    EXPECT_EQ(numberOf(provisional), QStringLiteral("0|~"));
    EXPECT_EQ(numberOf(second), QStringLiteral("2|text"));
    for (const auto &[id, nowy] : {std::pair{first, "0"}, std::pair{provisional, "1"}, std::pair{second, "0"}})
        EXPECT_EQ(s.value(QStringLiteral("SELECT NOWY FROM FINANSE WHERE ID = ") + id), QLatin1String(nowy))
            << qPrintable(id);
    // The number is given at the moment of saving, not by the order of insertion, so the
    // provisional row gets 3 although it was inserted before number 2.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET NUMER = -1 WHERE ID = ") + provisional));
    EXPECT_EQ(numberOf(provisional), QStringLiteral("3|text"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(DISTINCT KOD) FROM FINANSE WHERE FK_RKB = ") + rkb),
              QStringLiteral("3"));
    const QString own = sysdict::key(s, "G_FNN_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA) VALUES (%1, %2, 1, "
                                     "'WLASNY/1', 1)")
                          .arg(own, rkb)));
    EXPECT_EQ(numberOf(own), QStringLiteral("0|WLASNY/1"));
}

// A report saved without its number (the form's "Auto") is numbered by the built-in kind "RKB"
// under the kind's rule, a year's numbers apart, its register's series appended; one with a code of
// its own keeps it.
TEST(CashBalances, ReportsAreNumberedByTheirKind)
{
    DictionarySession s;
    CashBook k{s, cashRegisterIn(s, "KRNUM", 1, "0")};
    // A null series or code is written as SQL NULL, so here the column KOD is named but empty, as
    // opposed to being left out.
    const auto insert = [&](const char *from, const char *to, const char *series, const char *code) {
        const QString id = sysdict::key(s, "G_RKB_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA, "
                                         "SERIA, KOD) VALUES (%1, %2, '%3', '%4', %5, %6)")
                              .arg(id, k.rbn, QLatin1String(from), QLatin1String(to),
                                   series ? QStringLiteral("'%1'").arg(QLatin1String(series)) : QStringLiteral("NULL"),
                                   code ? QStringLiteral("'%1'").arg(QLatin1String(code)) : QStringLiteral("NULL"))))
            << s.lastRefusal().toStdString();
        s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + id);   // two open at most
        // The report's kind is read through the join, so a report that was given no kind would
        // return no row and fail the comparison.
        return s.value(QStringLiteral("SELECT R.NUMER || '|' || R.KOD || '|' || D.KOD FROM RAPORTY_KB R "
                                      "JOIN DOKUMENTY D ON D.ID = R.FK_DKM WHERE R.ID = ")
                       + id);
    };
    // The order matters, since each number follows from the rows before. 2025 counts 1 and 2, and
    // 2026 starts again at 1. The report with series KB gets 2, so a series extends the text
    // without starting a count of its own. A report with its own code keeps number 0 but still has
    // the kind RKB. The periods are single separate days, so none of them overlap.
    const struct
    {
        const char *from, *to, *series, *code, *expected;
    } cases[] = {
        {"2025-12-30", "2025-12-30", nullptr, nullptr, "1|RKB 1/2025|RKB"},
        {"2025-12-31", "2025-12-31", nullptr, nullptr, "2|RKB 2/2025|RKB"},
        {"2026-01-02", "2026-01-02", nullptr, nullptr, "1|RKB 1/2026|RKB"},
        {"2026-01-03", "2026-01-03", "KB", nullptr, "2|RKB 2/2026/KB|RKB"},
        {"2026-01-04", "2026-01-04", nullptr, "RK WLASNY", "0|RK WLASNY|RKB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(insert(c.from, c.to, c.series, c.code), QLatin1String(c.expected)) << c.from;
}

// The payment a document's approval registers: its kind by the document's direction and sign, its
// amount in the register's currency, its receivable settled; each refusal writes no operation.
TEST(CashBalances, PaymentOfADocument)
{
    DictionarySession s;
    // A third currency is needed for a payment where neither the document's currency nor the
    // register's is the base one.
    const QString usd = sysdict::key(s, "G_WLT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (%1, 'USD')").arg(usd)));
    CashBook pln{s, cashRegisterIn(s, "KPLN", 1, "0")};
    CashBook eur{s, cashRegisterIn(s, "KEURD", 2, "0")};
    CashBook dollars{s, cashRegisterIn(s, "KUSD", usd.toInt(), "0")};
    const QString inPln = pln.report("RK/D/1", "2025-06-01", "2025-06-30");
    const QString inEur = eur.report("RK/D/2", "2025-06-01", "2025-06-30");
    const QString inUsd = dollars.report("RK/D/3", "2025-06-01", "2025-06-30");
    // The closed report lies in May, apart from the June report of the same register, and is
    // closed at once. Payments into it are dated in May, so the date is not what gets them
    // refused.
    const QString closed = pln.report("RK/D/4", "2025-05-01", "2025-05-31");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = ") + closed));
    // A draft of the kind with the amount paid at approval, in a currency at a rate; its key.
    const auto document = [&](const char *kind, const char *advance, int currency, const char *rate) {
        const QString dew = s.value(
            QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE W INTEGER; BEGIN EXECUTE PROCEDURE "
                           "P_DEW_UTWORZ((SELECT MIN(ID) FROM DOKUMENTY WHERE KOD = '%1'), 1, 0, '2025-06-02', 0, "
                           "NULL) RETURNING_VALUES :W, :R; SUSPEND; END")
                .arg(QLatin1String(kind)));
        // The creating procedure is given no paid amount, currency or rate, so these are written
        // into the draft afterwards, before the payment is made from them.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZALICZKA = %1, FK_WLT = %2, KWL_KURS = %3 "
                                         "WHERE ID = %4")
                              .arg(QLatin1String(advance))
                              .arg(currency)
                              .arg(QLatin1String(rate), dew)));
        return dew;
    };
    // Only this document gets a receivable, so the settled sum checked at the end can come only
    // from the "sale" case.
    const QString sale = document("FA", "100", 1, "1");
    const QString receivable = sysdict::key(s, "G_RZR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI (ID, FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, "
                                     "FK_KNT, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC) VALUES (%1, %2, 1, 'FA', 100, 1, "
                                     "1, 1, 1, 100)")
                          .arg(receivable, sale)));
    // The kind follows from direction and sign together: a sale of 100 is KP, a purchase KW, and a
    // sale of -40 becomes KW with a positive 40.00. At a rate of 4.30, 100 EUR become 430.00 in
    // the PLN register and stay 100.00 in the EUR one. EUR into USD is refused, as are a closed
    // report, a date outside the period, a zero amount and an unknown document.
    const struct
    {
        const char *name;
        QString dew, rkb;
        const char *date;
        QString expected;   // result|kind|amount, or the refusal's result
    } cases[] = {
        {"sale", sale, inPln, "2025-06-03", QStringLiteral("1|KP|100.00")},
        {"purchase", document("FZ", "100", 1, "1"), inPln, "2025-06-03", QStringLiteral("1|KW|100.00")},
        {"refund of a sale", document("FA", "-40", 1, "1"), inPln, "2025-06-03", QStringLiteral("1|KW|40.00")},
        {"EUR into PLN", document("FA", "100", 2, "4.30"), inPln, "2025-06-03", QStringLiteral("1|KP|430.00")},
        {"EUR into EUR", document("FA", "100", 2, "4.30"), inEur, "2025-06-03", QStringLiteral("1|KP|100.00")},
        {"EUR into USD", document("FA", "100", 2, "4.30"), inUsd, "2025-06-03", QStringLiteral("-1326")},
        {"closed report", document("FA", "100", 1, "1"), closed, "2025-05-03", QStringLiteral("-251")},
        {"date outside the report", document("FA", "100", 1, "1"), inPln, "2025-07-01", QStringLiteral("-1326")},
        {"nothing paid", document("FA", "0", 1, "1"), inPln, "2025-06-03", QStringLiteral("-1326")},
        {"unknown document", QStringLiteral("-7"), inPln, "2025-06-03", QStringLiteral("-911")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE"));
        TvynRecord out;
        const QString result = run(
            s, "P_FNN_FROM_DEW",
            {{"PI_DEW_ID", c.dew}, {"PI_RKB_ID", c.rkb}, {"PI_DATA_WPLATY", QLatin1String(c.date)}, {"PI_UZT_ID", "0"}},
            &out);
        // An unexpected refusal also ends up here and fails against the expected text. An
        // unexpected success goes on below, where "1|kind|amount" cannot equal a bare refusal
        // code.
        if (result != QLatin1String("1")) {
            EXPECT_EQ(result, c.expected) << s.lastRefusal().toStdString();
            EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE")), before);
            continue;
        }
        EXPECT_EQ(result + u'|'
                      + s.value(QStringLiteral("SELECT D.KOD || '|' || CAST(F.KWOTA AS NUMERIC(18,2)) FROM FINANSE F "
                                               "JOIN DOKUMENTY D ON D.ID = F.FK_DKM WHERE F.ID = ")
                                + out[QStringLiteral("PO_FNN_ID")]),
                  c.expected);
        // The payment must point back to its document, have status 1 and carry a description built
        // from the document's code.
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT FK_DEW_ || '|' || STATUS || '|' || NUMER_OBCY FROM FINANSE WHERE ID = ")
                    + out[QStringLiteral("PO_FNN_ID")]),
            c.dew + QStringLiteral("|1|Zapłata za ")
                + s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + c.dew));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_SUMA_WPLAT FROM ROZRACHUNKI WHERE ID = ") + receivable),
              QStringLiteral("100"));
}

// Two connections book into one open report at once: neither is refused, each sees its own booking
// until it commits, and a third connection then sees both in the report's balance.
TEST(CashBalances, TwoConnectionsBookIntoOneReport)
{
    DictionarySession setup{TestDatabase::instance().openAttachment()};
    CashBook k{setup, cashRegisterIn(setup, "KWSP", 1, "10")};
    const QString rkb = k.report("RK/W/1", "2025-07-01", "2025-07-31");
    // Other connections see the register and the report only after this commit. A new transaction
    // is started at once, because the session is used again for the cleanup.
    setup.tech().CommitTrans();
    setup.tech().StartTrans();
    {
        DictionarySession a{TestDatabase::instance().openAttachment()};
        DictionarySession b{TestDatabase::instance().openAttachment()};
        CashBook inA{a, k.rbn};
        CashBook inB{b, k.rbn};
        inA.book(rkb, 1, "5");
        // The first booking is still uncommitted here. This insert must neither wait for it nor
        // conflict with it, so an operation cannot depend on both connections updating the same
        // report row.
        inB.book(rkb, -1, "3");
        // Each connection counts only its own booking: 10 + 5 = 15 on one side and 10 - 3 = 7 on
        // the other.
        EXPECT_EQ(inA.derived(rkb), QStringLiteral("10.00|5.00|0.00|15.00"));
        EXPECT_EQ(inB.derived(rkb), QStringLiteral("10.00|0.00|3.00|7.00"));
        a.tech().CommitTrans();
        b.tech().CommitTrans();
        a.tech().StartTrans();
        b.tech().StartTrans();
    }
    DictionarySession third{TestDatabase::instance().openAttachment()};
    CashBook seen{third, k.rbn};
    // Both bookings count once they are committed: 10 + 5 - 3 = 12. Had one connection stored a
    // total over the other's, one of the two amounts would be lacking.
    EXPECT_EQ(seen.derived(rkb), QStringLiteral("10.00|5.00|3.00|12.00"));
    EXPECT_EQ(seen.registerBalance(), QStringLiteral("12"));

    // The rows were committed, so they have to be deleted explicitly and the deletion committed
    // too. The report goes first and takes its operations with it; the register that it refers to
    // follows.
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM RAPORTY_KB WHERE ID = ") + rkb));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = ") + k.rbn));
    setup.tech().CommitTrans();
    setup.tech().StartTrans();
}
