// SPDX-License-Identifier: GPL-3.0-or-later
// The named Firebird connection: attempts, reads, transactions, procedures and callers' queries.
#include "DomainTest.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uvynDbConnectionManager.h"
#include "uvynIbcDbConnection.h"
#include "uvynSystemLog.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace {

// Exercises the named connections, partly through the DB_ actions and partly by calling the
// connection object directly. DB_CREATE only sets a connection up under its name; DB_CONNECT or
// the first statement opens it. The reads return a row count or -1 and write to the caller's
// variables, so the cases fill those with old values first to see what is overwritten. Commits are
// judged from outside with value(), and messages for the user are counted apart from the log
// lines.
const QString kHaslo = QStringLiteral("tajne-haslo-7");

class Attempts : public DomainTest
{
protected:
    // The hook records the wait instead of sleeping, so the retries take no time. It writes to
    // pauses, which is declared before m_previous and so exists by the time the hook is set.
    Attempts() : m_previous(TvynDbConnectionIBC::setPauza([this](int ms) { pauses.push_back(ms); })) {}
    // The hook holds this fixture's address, so the earlier one must be back before the fixture is
    // gone.
    ~Attempts() override { TvynDbConnectionIBC::setPauza(m_previous); }

    std::vector<int> pauses;   // not QList: Qt 6.4 compares empty ones through memcmp(nullptr)

private:
    TvynDbConnectionIBC::Pauza m_previous;
};

TEST_F(Attempts, MissingDatabaseFailsAfterItsAttemptsWithoutAWord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BRAK.FDB"));
    // With REPEAT left out there are five waits of 500 ms. With REPEAT 0 there is none, and REPEAT
    // 2 with REPEAT_TIME 7 gives two waits of 7 ms. Each case has its own name because a name
    // already taken would keep the earlier case's settings.
    const struct
    {
        const char *name;
        QVariant repeat;   // invalid: left out
        QVariant repeatTime;
        std::vector<int> pauses;
    } cases[] = {
        {"BRAK_DOMYSLNIE", {}, {}, std::vector<int>(5, 500)},
        {"BRAK_ZERO", 0, 10, {}},
        {"BRAK_DWA", 2, 7, {7, 7}},
    };
    for (const auto &c : cases) {
        pauses.clear();
        TvynParametry p(QStringLiteral("CONNECT_NAME"), QLatin1String(c.name));
        p.Ins(QStringLiteral("USER"), QStringLiteral("SYSDBA"));
        p.Ins(QStringLiteral("PASSWORD"), kHaslo);
        p.Ins(QStringLiteral("DB_PATH"), path);
        p.Ins(QStringLiteral("CHARACTER_SET"), QStringLiteral("UTF8"));
        if (c.repeat.isValid()) {
            p.Ins(QStringLiteral("REPEAT"), c.repeat);
            p.Ins(QStringLiteral("REPEAT_TIME"), c.repeatTime);
        }
        // Succeeds although the file does not exist, as nothing is opened yet. The failure appears
        // only in DB_CONNECT, both as its result and under _RESULT.
        EXPECT_EQ(exe(QStringLiteral("DB_CREATE"), p), 1) << c.name;
        TvynParametry polacz(QStringLiteral("CONNECT_NAME"), QLatin1String(c.name));
        EXPECT_EQ(exe(QStringLiteral("DB_CONNECT"), polacz), -2) << c.name;
        EXPECT_EQ(polacz.Val(QStringLiteral("_RESULT")).toString(), QStringLiteral("-2")) << c.name;
        EXPECT_EQ(pauses, c.pauses) << c.name;
    }
    EXPECT_EQ(messages.count(), 0);
    // A failed attempt must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(path));

    // A statement on it tries once and reports the failure; the password is never written.
    QString v;
    EXPECT_EQ(TvynDbConnectionManager::GetConnection(QStringLiteral("BRAK_ZERO"))
                  ->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), v, true),
              -1);
    EXPECT_TRUE(loggedError(QStringLiteral("Błąd podczas wykonania: SELECT 1 FROM RDB$DATABASE")));
    // The count was 0 after all the DB_CONNECT failures, so this one message comes from the
    // statement.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_FALSE(logLines().join(u'\n').contains(kHaslo));
}

class Connections : public DomainTest
{};

TEST_F(Connections, SecondCreateUnderATakenNameKeepsTheFirstConnection)
{
    TvynDbConnectionIBC *first = main();
    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.Ins(QStringLiteral("USER"), QStringLiteral("INNY"));
    p.Ins(QStringLiteral("DB_PATH"), QStringLiteral("/nie/ma/takiej.fdb"));
    // The second DB_CREATE reports success even though its settings are dropped. A caller cannot
    // learn from the result that the name was taken.
    EXPECT_EQ(exe(QStringLiteral("DB_CREATE"), p), 1);
    EXPECT_EQ(p.Val(QStringLiteral("_RESULT")).toString(), QStringLiteral("1"));
    EXPECT_EQ(TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN")), first);
    QString kod;
    // The settings above lead to no database, so a successful read shows that the first ones are
    // still in use.
    EXPECT_EQ(first->SelField(QStringLiteral("SELECT KOD FROM T_MASTER WHERE ID = 2"), kod, true), 1);
    EXPECT_EQ(kod, QStringLiteral("B"));
}

TEST_F(Connections, ConnectAndDisconnectByNameAndReconnectOnDemand)
{
    // A connection of its own, so that closing it does not disturb "MAIN", which the other cases
    // share.
    createConnection(QStringLiteral("OSOBNE"));
    TvynParametry p(QStringLiteral("CONNECT_NAME"), QStringLiteral("OSOBNE"));
    EXPECT_EQ(exe(QStringLiteral("DB_CONNECT"), p), 1);
    for (int i = 0; i < 2; ++i) {   // closing a closed connection is no error
        TvynParametry r(QStringLiteral("CONNECT_NAME"), QStringLiteral("OSOBNE"));
        EXPECT_EQ(exe(QStringLiteral("DB_DISCONNECT"), r), 1);
        EXPECT_EQ(r.Val(QStringLiteral("_RESULT")).toString(), QStringLiteral("1"));
    }
    QString kod;
    // The connection was closed twice above and nobody reopened it; the read has to connect by
    // itself.
    EXPECT_EQ(TvynDbConnectionManager::GetConnection(QStringLiteral("OSOBNE"))
                  ->SelField(QStringLiteral("SELECT KOD FROM T_MASTER WHERE ID = 3"), kod, true),
              1);
    EXPECT_EQ(kod, QStringLiteral("C"));

    for (const char *action : {"DB_CONNECT", "DB_DISCONNECT"}) {
        TvynParametry nieMa(QStringLiteral("CONNECT_NAME"), QStringLiteral("NIE_MA"));
        // For an unknown name the action returns before it writes _RESULT. The old text staying
        // there shows it, and also that the key alone cannot be trusted after -1.
        nieMa.Ins(QStringLiteral("_RESULT"), QStringLiteral("stary"));
        EXPECT_EQ(exe(QLatin1String(action), nieMa), -1) << action;
        EXPECT_EQ(nieMa.Val(QStringLiteral("_RESULT")).toString(), QStringLiteral("stary")) << action;
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Connections, FieldAndListReadsTouchTheirOutputsOnlyWhenRowsCome)
{
    TvynDbConnectionIBC *c = main();
    QString v = QStringLiteral("bez zmian");
    // No row is not an error: the result is 0 and the variable keeps its text, so a caller may put
    // a default there beforehand.
    EXPECT_EQ(c->SelField(QStringLiteral("SELECT KOD FROM T_MASTER WHERE ID = 99"), v, true), 0);
    EXPECT_EQ(v, QStringLiteral("bez zmian"));
    // Nothing gives :ID a value, so the statement fails. Unlike a missing row this returns -1 and
    // shows a message.
    EXPECT_EQ(c->SelField(QStringLiteral("SELECT KWOTA FROM T_MASTER WHERE ID = :ID"), v, false), -1);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Błąd numer -206/335544569")});
    EXPECT_EQ(c->SelField(QStringLiteral("SELECT KWOTA FROM T_MASTER WHERE ID = 2"), v, true), 1);
    EXPECT_EQ(v, QStringLiteral("12,5"));

    QStringList lines{QStringLiteral("stary")};
    QList<int> ids{7};
    EXPECT_EQ(c->SelList(QStringLiteral("SELECT KOD, ID FROM T_MASTER WHERE ID > 99"), lines, &ids, true), 0);
    EXPECT_EQ(lines, QStringList{QStringLiteral("stary")});
    EXPECT_EQ(ids, QList<int>{7});
    // When rows come, both lists are replaced and not extended: "stary" and 7 are gone. The first
    // column goes to the texts and the second to the numbers, in step with each other.
    EXPECT_EQ(c->SelList(QStringLiteral("SELECT KOD, ID FROM T_MASTER ORDER BY ID"), lines, &ids, true), 3);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
}

TEST_F(Connections, RecordReadsAddTheFirstRowAsTextsAndTellWhetherMoreFollow)
{
    TvynDbConnectionIBC *c = main();
    TvynMap<QVariant> r;
    // Row 2 holds "B", but a key already in the map wins, so KOD stays "mój" below while the other
    // columns are added.
    r.Ins(QStringLiteral("KOD"), QStringLiteral("mój"));
    EXPECT_EQ(c->SelRecord(QStringLiteral("SELECT * FROM T_MASTER WHERE ID = 2"), &r, true), 1);
    std::map<QString, QString> teksty;
    for (const auto &[k, v] : r)
        teksty[k] = v.toString();
    EXPECT_EQ(teksty,
              (std::map<QString, QString>{{QStringLiteral("ID"), QStringLiteral("2")},
                                          {QStringLiteral("KOD"), QStringLiteral("mój")},
                                          {QStringLiteral("KWOTA"), QStringLiteral("12,5")},
                                          {QStringLiteral("DATA"), QStringLiteral("2024-03-01")},
                                          {QStringLiteral("OPIS"), QString()}}));

    bool eof = false;
    TvynMap<QVariant> jeden;
    EXPECT_EQ(c->SelNextRecord(QStringLiteral("SELECT ID FROM T_MASTER WHERE ID = 2"), &jeden, eof, true), 1);
    EXPECT_TRUE(eof);
    TvynMap<QVariant> pierwszy;
    // Three rows match and the result is 3, but only the first is copied. eof was left true by the
    // call before, so false here shows that it is written each time.
    EXPECT_EQ(c->SelNextRecord(QStringLiteral("SELECT ID FROM T_MASTER ORDER BY ID"), &pierwszy, eof, true), 3);
    EXPECT_FALSE(eof);
    EXPECT_EQ(pierwszy.Val(QStringLiteral("ID")).toString(), QStringLiteral("1"));
}

TEST_F(Connections, StartTransCommitsPendingWorkAndALoneStatementCommitsItself)
{
    TvynDbConnectionIBC *c = main();
    const QString count = QStringLiteral("SELECT COUNT(*) FROM T_ROWS WHERE ID = 5000");
    c->StartTrans();
    ASSERT_EQ(c->ModSql(QStringLiteral("INSERT INTO T_ROWS (ID, NAZWA) VALUES (5000, 'x')")), 1);
    // The insert is still pending, so the other attachment does not see it.
    EXPECT_EQ(value(count), QStringLiteral("0"));
    // This commits the insert and begins a new transaction. The rollback that follows ends only
    // the new, empty one, which is why the row is there afterwards.
    c->StartTrans();
    c->RollbackTrans();
    EXPECT_EQ(value(count), QStringLiteral("1"));

    // No transaction is open now, so the statement begins and commits its own. It also brings
    // T_ROWS back to the 1000 rows that other cases count.
    EXPECT_EQ(c->ModSql(QStringLiteral("DELETE FROM T_ROWS WHERE ID = 5000")), 1);
    EXPECT_FALSE(c->GetTransaction().isActive());
    EXPECT_EQ(value(count), QStringLiteral("0"));
}

// A data set that opens without trouble and has no rows. When OpenQuery refuses it, the reason can
// only be that it is not a Firebird query.
class FakeDataSet : public vyn::rtl::DataSet
{
public:
    int fieldCount() const override { return 0; }
    vyn::rtl::FieldDef fieldDef(int) const override { return {}; }
    int recordCount() const override { return 0; }
    bool isFullyFetched() const override { return true; }
    QVariant value(int, int) const override { return {}; }

protected:
    bool openData() override { return true; }
    void closeData() override {}
    int fetchRows(int) override { return 0; }
};

TEST_F(Connections, OpenQueryReopensTheCallersQueryAndRefusesOtherDataSets)
{
    TvynDbConnectionIBC *c = main();
    vyn::fb::FbQuery q(c->GridTransaction(), QStringLiteral("SELECT ID FROM T_ROWS"));
    // No statement is passed, so the query runs its own select. With true as the last argument all
    // 1000 rows are fetched at once; with false, below, only the first block is.
    EXPECT_EQ(c->OpenQuery(QString(), &q, true), 1);
    EXPECT_TRUE(q.isFullyFetched());
    EXPECT_EQ(q.recordCount(), 1000);
    EXPECT_EQ(c->OpenQuery(QStringLiteral("SELECT ID FROM T_ROWS"), &q, false), 1);
    EXPECT_EQ(q.recordCount(), 256);   // the first block only

    FakeDataSet other;
    const QString sql = QStringLiteral("SELECT 1 FROM RDB$DATABASE");
    EXPECT_EQ(c->OpenQuery(sql, &other, false), -1);
    // The person reads a sentence; the statement and the wrapper's words are in the log.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Nie udało się wykonać zapytania do bazy danych.")});
    EXPECT_TRUE(loggedError(sql));
}

class Procedures : public DomainTest
{};

TEST_F(Procedures, InputsAreBoundByTheirDeclaredTypesAndOutputsComeBackAsTexts)
{
    TvynDbConnectionIBC *c = main();
    TvynMap<QString> in;
    in.Ins(QStringLiteral("PI_ID"), QStringLiteral("1"));
    in.Ins(QStringLiteral("PI_DATA"), QStringLiteral("2024-03-01"));
    // The same number form is treated by the declared type: "12,5" becomes the number 12.5 for
    // KWOTA, while "1.5" for the text input must arrive unchanged.
    in.Ins(QStringLiteral("PI_KWOTA"), QStringLiteral("12,5"));
    in.Ins(QStringLiteral("PI_TXT"), QStringLiteral("1.5"));
    TvynMap<QString> out;
    // The keys name the outputs to be read back; their values are only placeholders.
    for (const char *key : {"PO_WYNIK", "PO_KWOTA", "PO_DATA"})
        out.Ins(QLatin1String(key), QString());
    EXPECT_EQ(c->ExecProc(QStringLiteral("P_ZAPISZ"), &in, &out), 1);
    EXPECT_EQ(out.Val(QStringLiteral("PO_WYNIK")), QStringLiteral("1"));
    // Twice the input: 12.5 gives 25, written without trailing zeros. The date comes back one day
    // later.
    EXPECT_EQ(out.Val(QStringLiteral("PO_KWOTA")), QStringLiteral("25"));
    EXPECT_EQ(out.Val(QStringLiteral("PO_DATA")), QStringLiteral("2024-03-02"));
    EXPECT_EQ(value(QStringLiteral("SELECT TXT || '|' || KWOTA || '|' || DATA FROM T_PROC_LOG WHERE ID = 1")),
              QStringLiteral("1.5|12.5000|2024-03-01"));

    // "NULL" and the inputs left out are NULL; without maps nothing is read back.
    TvynMap<QString> nulle;
    nulle.Ins(QStringLiteral("PI_ID"), QStringLiteral("2"));
    nulle.Ins(QStringLiteral("PI_TXT"), QStringLiteral("NULL"));
    // PI_DATA and PI_KWOTA are not in the map at all, and PI_TXT holds the word "NULL"; all three
    // must end up as NULL in the table.
    EXPECT_EQ(c->ExecProc(QStringLiteral("P_ZAPISZ"), &nulle, nullptr), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM T_PROC_LOG WHERE ID = 2 AND TXT IS NULL "
                                   "AND DATA IS NULL AND KWOTA IS NULL")),
              QStringLiteral("1"));
    EXPECT_FALSE(c->GetTransaction().isActive());   // committed
}

TEST_F(Procedures, UnknownNamesFailBeforeTheProcedureRuns)
{
    TvynDbConnectionIBC *c = main();
    // Each case has exactly one wrong name: the output, the input or the procedure.
    const struct
    {
        const char *procedure;
        const char *input;
        const char *output;
    } cases[] = {
        {"P_ZAPISZ", "PI_ID", "PO_NIE_MA"},
        {"P_ZAPISZ", "PI_NIE_MA", "PO_WYNIK"},
        {"P_NIE_MA", "PI_ID", "PO_WYNIK"},
    };
    for (const auto &k : cases) {
        TvynMap<QString> in(QLatin1String(k.input), QStringLiteral("10"));
        // Every case passes ID 10, also the one with the wrong input name. Had the procedure run,
        // it would have logged a row with that ID, so the count of 0 below shows that it did not.
        in.Ins(QStringLiteral("PI_ID"), QStringLiteral("10"));
        TvynMap<QString> out(QLatin1String(k.output), QString());
        EXPECT_EQ(c->ExecProc(QLatin1String(k.procedure), &in, &out), -1) << k.output << k.input;
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM T_PROC_LOG WHERE ID = 10")), QStringLiteral("0"));
    // These failures are told by the result alone; the user sees no message.
    EXPECT_EQ(messages.count(), 0);
}

}   // namespace
