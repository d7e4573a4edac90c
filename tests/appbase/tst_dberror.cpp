// SPDX-License-Identifier: GPL-3.0-or-later
// Server errors of the main connection and the short messages of Firebird error codes.

#include "AppDmTestSupport.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "MessageRecorder.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

using vyn::rtl::MessageKind;

namespace {

// Drives failing statements and hand-made errors through the data module and checks what reaches
// the user as a message and what reaches the log as a line. The usual path is: clear the recorder,
// point the log at a local list, run a statement on DbT that must fail, roll back, put the
// previous log receiver back, then compare. ServerErrors holds the shared data module and the
// recorder; the FireBirdErrorCodes tests call the code-to-text mapping directly. Statements rely
// on the rows that T_AB_BLOKADA and T_AB_POWIAZANY already hold, so each test must leave them
// unchanged.
const QString kGeneric =
    QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. Przyczyną może być wadliwa praca sieci "
                   "komputerowej lub serwera bazy danych.");

// GoogleTest builds a new fixture for each test, so the recorder starts fresh, while the data
// module is what appDM() returns. The destructor therefore has to undo what a test left in the
// module.
class ServerErrors : public ::testing::Test
{
protected:
    ServerErrors() : dm(appDM()) {}
    ~ServerErrors() override
    {
        // Runs even when a failed ASSERT left the test body early, so an open change cannot keep a
        // row locked for the next test. It also follows tests that rolled back themselves, so
        // RollbackTrans has to accept a repeated call.
        dm.DbT->RollbackTrans();
        dm.DbT2->RollbackTrans();
        // A translation written by one test would otherwise change the texts another test expects.
        QFile::remove(dm.iniKodyBledow->fileName());
    }

    // DbT holds a row that DbT2 then tries to change: a lock conflict on a no-wait transaction,
    // which Firebird 3 reports as -913/335544336 (update conflict).
    QStringList lockConflict()
    {
        // Drops earlier messages, so the returned list holds those of this conflict alone.
        recorder.clear();
        // The answer 1 is the number of changed rows, so row 1 must exist. The change stays
        // uncommitted, which is what keeps the row locked for the next statement.
        EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'DbT' WHERE ID = 1")), 1);
        EXPECT_EQ(dm.DbT2->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'DbT2' WHERE ID = 1")), -1);
        // DbT may let go of the row only now, after DbT2 has failed; an earlier rollback would let
        // the second update succeed.
        dm.DbT->RollbackTrans();
        dm.DbT2->RollbackTrans();
        return recorder.texts();
    }

    // A reference, so whatever a test changes in the module outlives the test.
    TAppDM &dm;
    // Destroyed after the destructor body has run, so it still exists while the two rollbacks are
    // made.
    MessageRecorder recorder{MessageRecorder::Expecting};
};

TEST_F(ServerErrors, LockConflictShowsTheLockTextAndLogsTheEngineText)
{
    TvynLogLista log;
    // Przekieruj hands back the receiver used so far. It must be restored before the first ASSERT,
    // because a failed ASSERT returns from the test and the log would keep pointing at a destroyed
    // local list.
    TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
    const QStringList texts = lockConflict();
    IF->Log->Przekieruj(previous);
    // Stops here unless there is exactly one message, since the checks below index element 0.
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(
        texts[0],
        QStringLiteral(
            "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."));
    // A lock held by another user is told as information, not as an error.
    EXPECT_EQ(recorder.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(recorder.messages()[0].autoCloseSeconds, 0);
    // The engine's text and the statement are in the log only.
    ASSERT_EQ(log.Linie().size(), 1);
    EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("UPDATE T_AB_BLOKADA")))
        << log.Linie().constFirst().toStdString();
    // The code is expected in the log line although the sentence shown to the user carries none.
    EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("-913")));
}

TEST_F(ServerErrors, ATranslatedEntryOfTheErrorCodeFileIsUsedForOtherErrors)
{
    // The file must be in place before the statement fails, because its entry supplies the text of
    // the message.
    QFile file(dm.iniKodyBledow->fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The key joins the SQL code and the server code with a slash, so -204 and 335544569 become
    // "-204/335544569". The section is ANG; the same kind of entry under POL is not used, as a
    // later test shows.
    file.write("[ANG]\n-204/335544569=Nie ma takiej tabeli\n");
    file.close();

    recorder.clear();
    // A write to a table that does not exist is what makes the server report -204/335544569. The
    // entry is then quoted inside the general sentence and the codes follow on a second line.
    EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("UPDATE T_AB_NIE_MA SET NAZWA = 'x'")), -1);
    dm.DbT->RollbackTrans();
    ASSERT_EQ(recorder.count(), 1);
    EXPECT_EQ(recorder.texts()[0],
              QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. Komunikat serwera: "
                             "'Nie ma takiej tabeli'.\n(Kod komunikatu: -204/335544569)"));
}

// A read of an object the database lacks (one a later part of the schema creates) finds nothing:
// one WARNING line with the engine's text, no ERROR line, no message; a write still tells it.
TEST_F(ServerErrors, AReadOfAMissingObjectFindsNothingWithAWarning)
{
    // Three shapes of a read: a plain SELECT, one in lower case with leading spaces, and one that
    // starts with WITH. Recognising a read therefore cannot rest on the text starting with an
    // upper-case SELECT.
    const char *const odczyty[] = {"SELECT * FROM V_AB_NIE_MA WHERE ID = 1", "  select count(*) from T_AB_NIE_MA",
                                   "WITH X AS (SELECT ID FROM T_AB_NIE_MA) SELECT * FROM X"};
    for (const char *sql : odczyty) {
        SCOPED_TRACE(sql);
        TvynLogLista log;
        TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
        recorder.clear();
        TvynRecordSet wiersze;
        // Accepts both 0 and a negative answer; what matters is that no row is reported.
        EXPECT_LT(dm.DbT->SelRecordSet(QLatin1String(sql), &wiersze, false), 1);
        // Rolled back while the log is still redirected, so a line written by the rollback would
        // break the count of one below.
        dm.DbT->RollbackTrans();
        IF->Log->Przekieruj(previous);
        EXPECT_TRUE(wiersze.empty());
        EXPECT_EQ(recorder.count(), 0) << recorder.texts().join(u'|').toStdString();
        // Exactly one line, so an ERROR line beside the warning would fail here before the kind of
        // the line is checked.
        ASSERT_EQ(log.Linie().size(), 1);
        EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("WARN ")))
            << log.Linie().constFirst().toStdString();
        // The part shared by V_AB_NIE_MA and T_AB_NIE_MA, so one check fits the view and the
        // table.
        EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("_AB_NIE_MA")));
    }
    recorder.clear();
    // The same missing table in a write: the answer is -1 and one message is shown, unlike the
    // silent reads above.
    EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("DELETE FROM T_AB_NIE_MA")), -1);
    dm.DbT->RollbackTrans();
    EXPECT_EQ(recorder.count(), 1);
}

// A call of a procedure the database lacks (one still waiting for its tables) answers -1 with one
// WARNING line naming it, no ERROR line and no message; the transaction goes on.
TEST_F(ServerErrors, ACallOfAMissingProcedureAnswersMinusOneWithAWarning)
{
    TvynLogLista log;
    TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
    recorder.clear();
    TvynRecord in{{QStringLiteral("PI_ID"), QStringLiteral("1")}};
    TvynRecord out{{QStringLiteral("PO_WYNIK"), QString()}};
    EXPECT_EQ(dm.DbT->ExecProc(QStringLiteral("P_AB_NIE_MA"), &in, &out), -1);
    TvynRecordSet wiersze;
    // Runs without a rollback after the failed call, so finding row 1 shows that the transaction
    // is still usable.
    EXPECT_GT(dm.DbT->SelRecordSet(QStringLiteral("SELECT ID FROM T_AB_BLOKADA WHERE ID = 1"), &wiersze, false), 0);
    dm.DbT->RollbackTrans();
    IF->Log->Przekieruj(previous);
    EXPECT_EQ(recorder.count(), 0) << recorder.texts().join(u'|').toStdString();
    ASSERT_EQ(log.Linie().size(), 1);
    EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("WARN "))) << log.Linie().constFirst().toStdString();
    EXPECT_TRUE(log.Linie().constFirst().contains(QStringLiteral("P_AB_NIE_MA")));
}

// Refusals the embedded server really reports, as the person reads them: Polish words naming the
// field or table, never the engine's text.
TEST_F(ServerErrors, RefusalsOfTheDatabaseInPolish)
{
    // A separate connection, so its lock on row 2 is foreign to DbT. It is declared before the
    // transaction and hence destroyed after it.
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction holder(other);
    // Setting the column to itself leaves the value as it was but still creates a new record
    // version, which locks the row until the rollback at the end.
    ASSERT_TRUE(other.execute(holder, QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = NAZWA WHERE ID = 2")));
    // Each statement breaks one rule. The insert with KOD 'A' is refused as a duplicate without a
    // field being named, while the one with ID 1 and the new KOD 'B' names the field. A missing
    // parent 99 names the column, and deleting a parent in use names the child table. Names
    // without a caption of their own appear as lower-case words, as T_AB_POWIAZANY does in "t ab
    // powiazany".
    const struct
    {
        const char *sql;
        const char *text;
    } cases[] = {
        {"UPDATE T_AB_BLOKADA SET NAZWA = 'x' WHERE ID = 2",
         "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA, KOD) VALUES (2, 1, 'A')",
         "Rekord o takiej wartości już istnieje."},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA, KOD) VALUES (1, 1, 'B')",
         "Rekord o takiej wartości pola „Identyfikator” już istnieje."},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA) VALUES (3, 99)",
         "Nie można zapisać rekordu, ponieważ wartość pola „t ab blokada” nie wskazuje istniejącego rekordu."},
        {"DELETE FROM T_AB_BLOKADA WHERE ID = 1",
         "Nie można usunąć rekordu, ponieważ jest używany w ewidencji „t ab powiazany”."},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA) VALUES (4, NULL)", "Pole „t ab blokada” musi mieć wartość."},
        {"UPDATE T_AB_POWIAZANY SET KOD = 'ZLY' WHERE ID = 1",
         "Wartości rekordu nie spełniają warunków ewidencji „t ab powiazany”."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        TvynLogLista log;
        TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
        recorder.clear();
        EXPECT_EQ(dm.DbT->ModSql(QLatin1String(c.sql)), -1);
        // Returns to the same starting rows, so the cases do not depend on their order.
        dm.DbT->RollbackTrans();
        IF->Log->Przekieruj(previous);
        // Comparing whole lists checks the number of messages and the wording at once.
        EXPECT_EQ(recorder.texts(), QStringList{QString::fromUtf8(c.text)});
        ASSERT_EQ(log.Linie().size(), 1);
        EXPECT_TRUE(log.Linie().constFirst().contains(QLatin1String(c.sql))) << log.Linie().constFirst().toStdString();
    }
    holder.rollback();
}

// Each database exception of the refusal table, raised by the server: the user reads its sentence,
// the engine's own text goes to the log only.
TEST_F(ServerErrors, DatabaseExceptionsShowTheirSentencesAndLogTheEngineText)
{
    vyn::fb::FbAttachment ddl = TestDatabase::instance().openAttachment();
    // Loops over the table itself, so an entry added there is tested without a change here.
    for (const auto &[nazwa, tekst] : TvynFireBirdErrorCodes::odmowyWyjatkow()) {
        SCOPED_TRACE(nazwa);
        // A text that differs for each exception and from its Polish sentence, so the log check
        // can tell which of the two was written.
        const QString silnik = QStringLiteral("engine text of ") + QLatin1String(nazwa);
        vyn::fb::FbTransaction tr(ddl);
        // CREATE OR ALTER works whether or not the exception already exists, so the test can be
        // repeated on the same database.
        ASSERT_TRUE(
            ddl.execute(tr, QStringLiteral("CREATE OR ALTER EXCEPTION %1 '%2'").arg(QLatin1String(nazwa), silnik)));
        // The new exception has to be committed before another connection can raise it.
        tr.commit();
        TvynLogLista log;
        TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
        recorder.clear();
        // The block raises the exception by itself, so no table or trigger is needed.
        EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("EXECUTE BLOCK AS BEGIN EXCEPTION %1; END").arg(QLatin1String(nazwa))),
                  -1);
        dm.DbT->RollbackTrans();
        IF->Log->Przekieruj(previous);
        EXPECT_EQ(recorder.texts(), QStringList{QString::fromUtf8(tekst)});
        ASSERT_EQ(log.Linie().size(), 1);
        EXPECT_TRUE(log.Linie().constFirst().contains(silnik)) << log.Linie().constFirst().toStdString();
        EXPECT_FALSE(log.Linie().constFirst().contains(QString::fromUtf8(tekst)));
    }
    // An exception the table does not name is not a refusal it words: the generic server text.
    vyn::fb::FbTransaction tr(ddl);
    // The name must stay out of the refusal table, or the generic text would no longer be
    // expected.
    ASSERT_TRUE(ddl.execute(tr, QStringLiteral("CREATE OR ALTER EXCEPTION E_AB_NIEZNANY 'unknown'")));
    tr.commit();
    recorder.clear();
    EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("EXECUTE BLOCK AS BEGIN EXCEPTION E_AB_NIEZNANY; END")), -1);
    dm.DbT->RollbackTrans();
    ASSERT_EQ(recorder.count(), 1);
    // Only the beginning is compared, because the message may go on after the generic sentence.
    EXPECT_TRUE(recorder.texts()[0].startsWith(kGeneric)) << recorder.texts()[0].toStdString();
}

TEST_F(ServerErrors, ErrorsThatAreNotTheServersShowNothingHere)
{
    // Only the text is set, no codes. It goes straight to AppDbError, so no statement has to fail.
    vyn::fb::FbError own;
    own.text = QStringLiteral("no connection");
    recorder.clear();
    dm.AppDbError(own);
    EXPECT_EQ(recorder.count(), 0);

    // Without a file, section or key: the generic text.
    vyn::rtl::IniFile other(dm.iniKodyBledow->fileName());
    // The key matches the codes asked for, but it stands under POL, so the lookup falls back to
    // the generic text with "-530/335544466" added.
    other.WriteString(QStringLiteral("POL"), QStringLiteral("-530/335544466"), QStringLiteral("x"));
    EXPECT_EQ(TAppDM::TekstBleduSerwera(&other, -530, 335544466),
              kGeneric + QStringLiteral("\n(Kod komunikatu: -530/335544466)"));
    // A null file is allowed. These are the codes of a lock conflict, yet the result is generic,
    // so the lock sentence shown on the connection does not come from this function.
    EXPECT_EQ(TAppDM::TekstBleduSerwera(nullptr, -913, 335544336),
              kGeneric + QStringLiteral("\n(Kod komunikatu: -913/335544336)"));
    // An unknown table or view: a missing object of the database, not the network.
    const QString brak = TAppDM::TekstBleduSerwera(nullptr, -204, 335544569);
    EXPECT_TRUE(brak.contains(QStringLiteral("W bazie danych brakuje obiektu"))) << brak.toStdString();
    EXPECT_FALSE(brak.contains(QStringLiteral("sieci"))) << brak.toStdString();
}

// The short messages of errors the embedded server really reports, told by their kind.
TEST(FireBirdErrorCodes, RealErrorsGiveTheirShortMessages)
{
    // Called for its effect alone, since this test has no fixture to do it.
    appDM();
    const QString locked = QStringLiteral(
        "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.");
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction holder(other);
    ASSERT_TRUE(other.execute(holder, QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = NAZWA WHERE ID = 2")));

    // Some statements match those of the Polish refusals, but the short texts are broader: the
    // duplicate insert gives only the default sentence with [-803/335544665], and no field or
    // table is named.
    const struct
    {
        const char *sql;
        QString text;
    } cases[] = {
        {"UPDATE T_AB_BLOKADA SET NAZWA = 'x' WHERE ID = 2", locked},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA, KOD) VALUES (2, 1, 'A')",
         QStringLiteral("Nie udało się wykonać operacji. [-803/335544665]")},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA) VALUES (3, 99)",
         QStringLiteral("Wymagane powiązania nie pozwalają na wykonanie operacji.")},
        {"DELETE FROM T_AB_BLOKADA WHERE ID = 1",
         QStringLiteral("Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach.")},
    };
    // One transaction serves the four cases, so a refused statement must leave it usable. The
    // first case also needs the conflict reported at once, because the holder lets go only after
    // the loop.
    vyn::fb::FbTransaction tr(db);
    for (const auto &c : cases) {
        EXPECT_FALSE(db.execute(tr, QLatin1String(c.sql))) << c.sql;
        // Read before the next execute, which may replace the last error.
        const vyn::fb::FbError &e = db.lastError();
        EXPECT_EQ(TvynFireBirdErrorCodes::komunikatBledu(e), c.text) << c.sql;
    }
    tr.rollback();
    holder.rollback();
}

TEST(FireBirdErrorCodes, ShortMessagesForThreeErrorsAndTheDefault)
{
    // Both codes decide. 335544345 gives the lock text with -901 but the default with -913, and
    // 335544336 does the reverse. For -530 the server code separates a delete that is blocked by
    // links from a link that is missing.
    struct Case
    {
        int sql;
        qint64 server;
        const char *text;
    } cases[] = {
        {-901, 335544345,
         "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {-913, 335544336,
         "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {-530, 335544466, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
        {-530, 335544838, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
        {-530, 335544839, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
        {-530, 335544665, "Nie udało się wykonać operacji. [-530/335544665]"},
        {-901, 335544336, "Nie udało się wykonać operacji. [-901/335544336]"},
        {-913, 335544451, "Nie udało się wykonać operacji. [-913/335544451]"},
        {-913, 335544345, "Nie udało się wykonać operacji. [-913/335544345]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TvynFireBirdErrorCodes::komunikatBledu(c.sql, c.server), QString::fromUtf8(c.text))
            << c.sql << "/" << c.server;
}

}   // namespace

namespace {

TEST_F(ServerErrors, AFullDiskShowsNothingHereAndLogsTheStatement)
{
    // As the server reports a write to a full disk; the back-end names the statement.
    vyn::fb::FbError full;
    // The error is filled in by hand, so the test needs no disk that is really full.
    full.sqlCode = -902;
    full.gdsCode = vyn::fb::gds::IoError;
    full.gdsCodes = {full.gdsCode};
    // ENOSPC is the system's "no space left" and tells a full disk from other I/O errors.
    full.osError = ENOSPC;
    full.text = QStringLiteral("I/O error during \"write\" operation for file \"/dane/FIRMA.FDB\"");
    // Kept apart from the text, so the log line has to bring the two together; both are looked for
    // below.
    full.statement = QStringLiteral("INSERT INTO T_AB_BLOKADA (ID, NAZWA) VALUES (7, 'tajne')");
    TvynLogLista log;
    TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
    recorder.clear();
    dm.AppDbError(full);
    IF->Log->Przekieruj(previous);
    EXPECT_EQ(recorder.count(), 0);
    ASSERT_EQ(log.Linie().size(), 1);
    EXPECT_TRUE(log.Linie().constFirst().contains(full.statement)) << log.Linie().constFirst().toStdString();
    EXPECT_TRUE(log.Linie().constFirst().contains(full.text));
}

}   // namespace
