// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish messages of Firebird error codes, and the errors the server really reports.
#include "DomainTest.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "uvynIbcDbConnection.h"
#include "uvynKodyBledowFirebird.h"

namespace {

// Text for the pair -530/335544466. The server reports that pair when a master row still has
// detail rows, so the tests expect it both from fixed codes and from a real DELETE.
const QString kPowiazania =
    QStringLiteral("Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach.");
// Text shared by two server codes under -530; an INSERT whose master row is missing ends in it.
const QString kWymagane = QStringLiteral("Wymagane powiązania nie pozwalają na wykonanie operacji.");

class ErrorCodes : public DomainTest
{};

TEST_F(ErrorCodes, PairsGiveTheirTextsAndAnyOtherPairTheNumberedText)
{
    // Server codes 335544466 and 335544345 appear twice, once with their own SQL code and once
    // with another, and -901 appears with two server codes. A lookup by either number alone would
    // therefore fail at least one row.
    const struct
    {
        int sqlCode;
        int serverCode;
        QString text;
    } cases[] = {
        {-901, 335544345,
         QStringLiteral("Nie można dokończyć operacji. Proszę zrestartować serwer Firebird i wykonać "
                        "operację ponownie.")},
        {-530, 335544466, kPowiazania},
        {-530, 335544838, kWymagane},
        {-530, 335544839, kWymagane},
        {-901, 335544466, QStringLiteral("Błąd numer -901/335544466")},   // both codes must match
        {-913, 335544345, QStringLiteral("Błąd numer -913/335544345")},
        {-803, 335544665, QStringLiteral("Błąd numer -803/335544665")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TvynKodyBledowFirebird::komunikatBledu(c.sqlCode, c.serverCode), c.text) << c.sqlCode;
}

TEST_F(ErrorCodes, ActionShowsReturnsAndLogsTheMessage)
{
    // The codes go in as integers here and as text in the quiet test; the action has to accept
    // both forms.
    TvynParametry p(QStringLiteral("SQL_CODE"), -530);
    p.Ins(QStringLiteral("SERVER_CODE"), 335544466);
    EXPECT_EQ(exe(QStringLiteral("KODY_BLEDOW_FIREBIRD"), p), 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), kPowiazania);
    EXPECT_EQ(messages.messages().front().kind, vyn::rtl::MessageKind::Information);
    // The text also comes back in the caller's own parameter map, so code that runs the action can
    // read it without the message window.
    EXPECT_EQ(p.Val(QStringLiteral("_KOMUNIKAT")).toString(), kPowiazania);
    EXPECT_TRUE(loggedError(QStringLiteral("Błąd połączenia: ") + kPowiazania
                            + QStringLiteral(" Pochodzenie komunikatu: TvynKodyBledowFirebird_Action::Action")));

    // Absent codes count as zero: the action still succeeds and gives the numbered text 0/0.
    TvynParametry pusta;
    EXPECT_EQ(exe(QStringLiteral("KODY_BLEDOW_FIREBIRD"), pusta), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Błąd numer 0/0"));
}

TEST_F(ErrorCodes, QuietModeLogsWithoutShowingAndAnEarlierMessageStays)
{
    TvynParametry p(QStringLiteral("SQL_CODE"), QStringLiteral("-803"));
    p.Ins(QStringLiteral("SERVER_CODE"), QStringLiteral("335544665"));
    p.Ins(QStringLiteral("TRYB_CICHY"), QStringLiteral("1"));
    // A text is already stored under _KOMUNIKAT, so the check below can tell "left alone" from
    // "written again". The new text goes to the log only.
    p.Ins(QStringLiteral("_KOMUNIKAT"), QStringLiteral("wcześniejszy"));
    EXPECT_EQ(exe(QStringLiteral("KODY_BLEDOW_FIREBIRD"), p), 1);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(p.Val(QStringLiteral("_KOMUNIKAT")).toString(), QStringLiteral("wcześniejszy"));
    EXPECT_TRUE(loggedError(QStringLiteral("Błąd połączenia: Błąd numer -803/335544665")));

    // A code that is present but not a number is refused: result 0, nothing shown and nothing
    // stored. This differs from a missing code, which counts as zero.
    TvynParametry zly(QStringLiteral("SQL_CODE"), QStringLiteral("abc"));
    EXPECT_EQ(exe(QStringLiteral("KODY_BLEDOW_FIREBIRD"), zly), 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(zly.Exs(QStringLiteral("_KOMUNIKAT")));
}

// What Firebird 3 reports for real failures, as the user sees it: statement, codes, message.
TEST_F(ErrorCodes, RealFailuresReachTheTableWithTheirCodes)
{
    const struct
    {
        const char *sql;
        QString shown;
    } cases[] = {
        {"DELETE FROM T_MASTER WHERE ID = 1", kPowiazania},
        {"INSERT INTO T_MASTER (ID, KOD) VALUES (9, 'A')", QStringLiteral("Błąd numer -803/335544665")},
        {"INSERT INTO T_DETAIL (ID, ID_MASTER) VALUES (9, 999)", kWymagane},   // target missing
        {"UPDATE T_NIE_MA SET X = 1", QStringLiteral("Błąd numer -204/335544569")},
    };
    // Makes sure the connection MAIN exists before the loop refers to it by name.
    main();
    for (const auto &c : cases) {
        const QString sql = QLatin1String(c.sql);
        // Messages pile up across the cases, and the check below compares the whole list with a
        // single text.
        messages.clear();
        TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
        p.Ins(QStringLiteral("SQL_TEXT"), sql);
        EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), p), -1) << c.sql;
        EXPECT_EQ(messages.texts(), QStringList{c.shown}) << c.sql;
        EXPECT_TRUE(loggedError(QStringLiteral("Błąd podczas wykonania: ") + sql)) << c.sql;
    }
    // Both tables keep their three rows, so none of the refused statements left a partial change
    // behind.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM T_MASTER")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM T_DETAIL")), QStringLiteral("3"));
}

TEST_F(ErrorCodes, NowaitLockConflictIsReportedAndTheRowIsFreeAfterwards)
{
    // The conflict needs two connections: one holds the row in an open transaction while the other
    // tries to update it.
    createConnection(QStringLiteral("DRUGIE"));
    const QString update = QStringLiteral("UPDATE T_LOCK SET N = N + 1 WHERE ID = 1");
    const int before = value(QStringLiteral("SELECT N FROM T_LOCK WHERE ID = 1")).toInt();   // others add to it
    // The transaction stays open on purpose. Its uncommitted update keeps the row locked until the
    // rollback below.
    main()->StartTrans();
    ASSERT_EQ(main()->ModSql(update), 1);

    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("DRUGIE"));
    p.Ins(QStringLiteral("SQL_TEXT"), update);
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), p), -1);
    // Firebird 3 reports a no-wait update conflict as a deadlock.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Błąd numer -913/335544336")});

    // The rollback frees the row and discards the first increment, so the same parameters now
    // succeed. The counter ends one above the start, not two: from 4 it would go to 5.
    main()->RollbackTrans();
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), p), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT N FROM T_LOCK WHERE ID = 1")).toInt(), before + 1);
}

TEST_F(ErrorCodes, ATableInUseCannotBeDroppedAndTheCommitIsNoSuccess)
{
    // A third party to the database reads T_DDL and keeps its transaction open. The SELECT is
    // needed, because starting a transaction does not yet touch the table.
    vyn::fb::FbAttachment inny = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction czytanie(inny, vyn::fb::FbTransactionMode::ReadOnly);
    inny.selectValue(czytanie, QStringLiteral("SELECT COUNT(*) FROM T_DDL"));

    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("SQL_TEXT"), QStringLiteral("DROP TABLE T_DDL"));
    main();
    EXPECT_EQ(exe(QStringLiteral("MOD_SQL"), p), -1);
    // This is the text of the pair -901/335544345, the first row of the table in the first test.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Nie można dokończyć operacji. Proszę zrestartować serwer Firebird "
                                         "i wykonać operację ponownie.")});
    EXPECT_TRUE(loggedError(QStringLiteral("Błąd podczas wykonania: DROP TABLE T_DDL")));
    // The failed commit must not leave its transaction open, or later work on MAIN would run
    // inside it.
    EXPECT_FALSE(main()->GetTransaction().isActive());
    // The reader ends only after the refused DROP; ended earlier, it would no longer keep the
    // table in use.
    czytanie.commit();
    // RDB$RELATIONS is Firebird's own list of tables, so a count of 1 proves that T_DDL still
    // exists.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T_DDL'")),
              QStringLiteral("1"));
}

}   // namespace
