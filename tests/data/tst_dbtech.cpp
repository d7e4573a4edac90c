// SPDX-License-Identifier: GPL-3.0-or-later
// The Firebird back-end on a real database: values as text, the selecting operations,
// transactions of back-ends sharing a connection, failures, connecting and procedures.
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "vynStringList.h"

#include "FbAttachment.h"
#include "FbQuery.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace vynSqlGlobal;

namespace {

// Runs the Firebird back-end against the test database and checks its results, its transactions
// and what it reports on failure. Two back-ends, a and b, share one connection and one dialect
// object, so a test can change data through one and look at it through the other. Shown messages
// are collected by the recorder and logged warnings by Warnings. The tests lean on the rows of
// T_DT_WARTOSC with ID 1 and 2, so a test has to leave that table as it found it.
class DbTech : public ::testing::Test
{
protected:
    DbTech()
    {
        engine.SetDbEngine(TvynDbEngine::IBX6_0);
        for (TvynDbTechIBC *tech : {&a, &b}) {
            tech->SetMainConnection(&connection);
            tech->DbEngine = &engine;
        }
    }
    // Runs even when an ASSERT ends the test early, and drops work still open, such as the update
    // of row 2 in the conflict test. The members are still alive here, so the connection can be
    // used.
    ~DbTech() override
    {
        a.RollbackTrans();
        b.RollbackTrans();
    }

    QString field(const QString &sql)
    {
        QString value = QStringLiteral("<none>");
        a.SelField(sql, value, false);
        return value;
    }

    // Declared before a and b, which hold its address, so it is destroyed after them. The same
    // goes for the engine.
    vyn::fb::FbAttachment connection = TestDatabase::instance().attachment();
    TvynDbEngine engine;
    TvynDbTechIBC a;
    TvynDbTechIBC b;
    MessageRecorder messages{MessageRecorder::Expecting};
};

// What a failure without a handler shows: the Polish sentence with its codes, never the engine's text.
const QString kNieUdaloSie = QStringLiteral("Nie udało się wykonać operacji w bazie danych. [");

// The warnings written while it lives (the back-end's log of a failure it shows).
class Warnings
{
public:
    Warnings()
    {
        // Set before the handler is installed, so the first warning already has a place to go.
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&Warnings::handle);
    }
    ~Warnings()
    {
        // The old handler goes back first; the pointer is cleared once the handler no longer needs
        // it.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // A copy would put the old handler back a second time and clear the shared pointer while the
    // first object is still recording.
    Warnings(const Warnings &) = delete;
    Warnings &operator=(const Warnings &) = delete;
    QString text() const { return m_lines.join(u'\n'); }

private:
    // Qt takes a plain function here, so the handler is static and reaches the object's lines
    // through s_lines. Messages of other types are dropped while it is installed; nothing is
    // passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &line)
    {
        if (type == QtWarningMsg && s_lines)
            s_lines->append(line);
    }
    // Shared by all objects, so one may live at a time: the end of an inner one would clear the
    // pointer and the outer one would stop recording.
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

TEST_F(DbTech, ValuesReadAsTheUserWritesThem)
{
    TvynRecord row;
    ASSERT_EQ(a.SelRecord("SELECT * FROM T_DT_WARTOSC WHERE ID = 1", &row, false), 1);
    EXPECT_EQ(row["NAZWA"], "Zażółć gęślą jaźń");
    // The amount has 18 digits, more than a double can hold exactly, so a conversion through
    // double would show in the last places.
    EXPECT_EQ(row["KWOTA"], "12345678901234,5678");
    EXPECT_EQ(row["OPIS"], "Opis długi: ąćęłńóśźż");
    EXPECT_EQ(row["DZIEN"], "2013-02-27");
    EXPECT_EQ(row["CHWILA"], "2013-02-27 14:05:09");
    // SelRecord keeps the values of keys already in the map, so without this the checks for row 2
    // would see row 1.
    row.clear();
    ASSERT_EQ(a.SelRecord("SELECT * FROM T_DT_WARTOSC WHERE ID = 2", &row, false), 1);
    EXPECT_EQ(row["NAZWA"], "");
    EXPECT_EQ(row["OPIS"], "");
    EXPECT_EQ(row["DZIEN"], "");
    EXPECT_EQ(row["KWOTA"], "-0,5");
    EXPECT_EQ(messages.count(), 0);
}

// Every literal the dialect writes is read by the server as the value meant.
TEST_F(DbTech, LiteralsReachTheServerAsMeant)
{
    struct Case
    {
        QString value;
        int type;
        QString cast;
        QString expected;
    };
    const QList<Case> cases{
        {"O'Brien", dbfText, "VARCHAR(20)", "O'Brien"},
        {"Zażółć gęślą jaźń", dbfText, "VARCHAR(40)", "Zażółć gęślą jaźń"},
        {"1 234,50", dbfDecimal, "NUMERIC(18,4)", "1234,5"},
        {"12345678901234,5678", dbfDecimal, "NUMERIC(18,4)", "12345678901234,5678"},
        {"-17", dbfInteger, "INTEGER", "-17"},
        {"2013-02-27", dbfDate, "DATE", "2013-02-27"},
        {"14:05:09", dbfTime, "TIME", "14:05:09"},
        {"2013-02-27 14:05:09", dbfDateTime, "TIMESTAMP", "2013-02-27 14:05:09"},
        {"_@NULL", dbfDateTime, "TIMESTAMP", ""},
    };
    for (const Case &c : cases) {
        // The value makes a full round: engine to literal, server cast, back to text. "1 234,50"
        // is sent as 1234.50 and returns as "1234,5", without the blank and the trailing zero;
        // "_@NULL" is sent as NULL and returns as empty text. RDB$DATABASE holds a single row, so
        // there is one result.
        const QString literal = engine.InsertValue(c.value, c.type);
        EXPECT_EQ(field("SELECT CAST(" + literal + " AS " + c.cast + ") FROM RDB$DATABASE"), c.expected)
            << c.value.toStdString();
    }
    // LIKE patterns match their characters literally.
    const auto matches = [&](const QString &text, const QString &pattern) {
        // Both sides are literals from the engine, but the right one is written as a pattern and
        // brings its own ESCAPE clause. The count is "1" for a match and "0" otherwise.
        return field("SELECT COUNT(*) FROM RDB$DATABASE WHERE " + engine.WhereValue(text, dbfText, false) + " LIKE "
                     + engine.WhereValue(pattern, dbfText, true));
    };
    EXPECT_EQ(matches("50%_a\\b-[c]", "50%_a\\b-[c]"), "1");
    // With unescaped wildcards this would match, % taking the blank and _ the x, so "0" shows that
    // the escaping works on the server.
    EXPECT_EQ(matches("50 xa", "50%_a"), "0");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DbTech, SelectingZeroOneAndTwoRows)
{
    const QString none = "SELECT ID, KOD FROM T_DT_WARTOSC WHERE ID < 0";
    const QString one = "SELECT ID, KOD FROM T_DT_WARTOSC WHERE ID = 2";
    // Descending order makes ID 2 the first row, which the checks on the first row rely on.
    const QString two = "SELECT ID, KOD FROM T_DT_WARTOSC WHERE ID IN (1, 2) ORDER BY ID DESC";

    // One value: a row count; the value only when there is a row.
    QString value = "stara";
    EXPECT_EQ(a.SelField(none, value, false), 0);
    EXPECT_EQ(value, "stara");
    // The result counts both rows although the value comes from the first.
    EXPECT_EQ(a.SelField(two, value, false), 2);
    EXPECT_EQ(value, "2");

    // A list: left alone without rows, replaced otherwise; objects from the second column.
    vyn::data::StringList list;
    list.add("stara", 5);
    EXPECT_EQ(a.SelList(none, &list, true, false), 0);
    EXPECT_EQ(list.texts(), QStringList({"stara"}));
    EXPECT_EQ(a.SelList("SELECT KOD, ID FROM T_DT_WARTOSC WHERE ID IN (1, 2) ORDER BY ID", &list, true, false), 2);
    EXPECT_EQ(list.texts(), QStringList({"A", "B"}));
    // The second item is "B", and its object is the ID from the same row.
    EXPECT_EQ(list.object(1), 2);

    // One record: keys already in the map keep their values.
    TvynRecord record{{"ID", "99"}};
    EXPECT_EQ(a.SelRecord(none, &record, false), 0);
    EXPECT_EQ(record.size(), 1u);
    // The first row is ID 2 with KOD "B": ID keeps its "99" and KOD, which was missing, is added.
    EXPECT_EQ(a.SelRecord(two, &record, false), 2);
    EXPECT_EQ(record, (TvynRecord{{"ID", "99"}, {"KOD", "B"}}));

    // The "next" record: always the first row; end of data exactly when there was one row.
    bool eof = false;
    record.clear();
    EXPECT_EQ(a.SelNextRecord(one, &record, eof, false), 1);
    EXPECT_TRUE(eof);
    // The previous call also stored ID "2"; clearing makes sure the value checked below comes from
    // this call.
    record.clear();
    EXPECT_EQ(a.SelNextRecord(two, &record, eof, false), 2);
    EXPECT_FALSE(eof);
    EXPECT_EQ(record["ID"], "2");
    EXPECT_EQ(a.SelNextRecord(none, &record, eof, false), 0);
    EXPECT_FALSE(eof);

    // A record set is appended to.
    TvynRecordSet records{{{"X", "1"}}};
    EXPECT_EQ(a.SelRecordSet(two, &records, false), 2);
    ASSERT_EQ(records.size(), 3u);
    // Index 0 is still the record with X; the rows follow in query order, ID 2 and then ID 1.
    EXPECT_EQ(records[1]["ID"], "2");
    EXPECT_EQ(records[2]["KOD"], "A");
    EXPECT_EQ(a.SelRecordSet(none, &records, false), 0);
    EXPECT_EQ(records.size(), 3u);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DbTech, AFetchThatFailsIsShownByEveryReadingOperation)
{
    // The statement runs; its first row fails to convert when it is fetched.
    const QString sql = "SELECT CAST(KOD AS INTEGER), ID FROM T_DT_WARTOSC";
    QString value = "stara";
    vyn::data::StringList list;
    TvynRecord record;
    TvynRecordSet records;
    // The result is -1 rather than a row count, and the old value survives.
    EXPECT_EQ(a.SelField(sql, value, false), -1);
    EXPECT_EQ(value, "stara");
    EXPECT_EQ(a.SelList(sql, &list, true, false), -1);
    EXPECT_EQ(a.SelRecord(sql, &record, false), -1);
    EXPECT_EQ(a.SelRecordSet(sql, &records, false), -1);
    // One message for each of the four calls above.
    ASSERT_EQ(messages.count(), 4);
    for (const QString &text : messages.texts())
        EXPECT_TRUE(text.startsWith(kNieUdaloSie)) << text.toStdString();
}

TEST_F(DbTech, EachBackEndCommitsItsOwnWork)
{
    const QString count = "SELECT COUNT(*) FROM T_DT_WARTOSC WHERE ID = 50";
    QString seen;
    ASSERT_EQ(a.StartTrans(), 1);
    ASSERT_EQ(a.ModSql("INSERT INTO T_DT_WARTOSC (ID, KOD) VALUES (50, 'X')"), 1);
    // The insert is still open in a, so b does not count it.
    b.SelField(count, seen, false);
    EXPECT_EQ(seen, "0");
    a.CommitTrans();
    // The same back-end now sees the row, so its earlier read did not leave it on an old snapshot.
    b.SelField(count, seen, false);
    EXPECT_EQ(seen, "1");

    a.StartTrans();
    ASSERT_EQ(a.ModSql("DELETE FROM T_DT_WARTOSC WHERE ID = 50"), 1);
    a.RollbackTrans();
    b.SelField(count, seen, false);
    EXPECT_EQ(seen, "1");

    // StartTrans commits what is left open.
    ASSERT_EQ(a.ModSql("DELETE FROM T_DT_WARTOSC WHERE ID = 50"), 1);
    // The delete above ran after the rollback, without a StartTrans of its own, and stayed pending
    // until this call committed it. It also removes row 50 for good, which later counts over the
    // table depend on.
    a.StartTrans();
    b.SelField(count, seen, false);
    EXPECT_EQ(seen, "0");
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DbTech, ConflictingUpdateFailsAtOnce)
{
    a.StartTrans();
    // The value stays the same, but the row is still written, and that is enough to hold it
    // against b.
    ASSERT_EQ(a.ModSql("UPDATE T_DT_WARTOSC SET NAZWA = NAZWA WHERE ID = 2"), 1);
    b.StartTrans();
    const QString sql = "UPDATE T_DT_WARTOSC SET KOD = 'C' WHERE ID = 2";
    const Warnings log;
    // The failure has to come without waiting: a lets go of the row in the fixture's destructor,
    // so a waiting update would hang the test.
    EXPECT_EQ(b.ModSql(sql), -1);
    // The person reads the sentence; the statement and the engine's words are in the log.
    EXPECT_EQ(messages.texts(), QStringList{kNieUdaloSie + "-913/335544336]"});
    EXPECT_TRUE(log.text().contains(sql)) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains("conflict")) << log.text().toStdString();
}

TEST_F(DbTech, WorksOnAfterAStatementFails)
{
    const QString sql = "SELEC ID FROM T_DT_WARTOSC";
    EXPECT_EQ(a.SelSql(sql, false), -1);
    ASSERT_EQ(messages.count(), 1);
    // The check stops after the first code; the second is left open.
    EXPECT_TRUE(messages.lastText().startsWith(kNieUdaloSie + "-104/")) << messages.lastText().toStdString();
    EXPECT_EQ(a.ModSql("UPDATE NIE_MA_TAKIEJ SET X = 1"), -1);
    // Two failed statements came before on the same back-end, so this read shows that they did not
    // leave it unusable. It adds no message, and the count stays at two.
    EXPECT_EQ(field("SELECT KOD FROM T_DT_WARTOSC WHERE ID = 1"), "A");
    EXPECT_EQ(messages.count(), 2);
}

// The first query has a condition that holds for every row, so "2" is the size of the table; an
// extra row left committed by another test would break it.
TEST_F(DbTech, ParametersAreNullUnlessParsingIsOff)
{
    // With parsing on, :X is a parameter (NULL here); off, the text goes as it is.
    EXPECT_EQ(field("SELECT COUNT(*) FROM T_DT_WARTOSC WHERE 'a:b' = 'a:b'"), "2");
    QString value = "<none>";
    // X gets no value and goes as NULL, which COALESCE turns into the text 'null'. The cast gives
    // the server a type for the parameter.
    EXPECT_EQ(a.SelField("SELECT COALESCE(CAST(:X AS VARCHAR(5)), 'null') FROM RDB$DATABASE", value, true), 1);
    EXPECT_EQ(value, "null");
}

TEST_F(DbTech, ConnectTriesAsOftenAsAllowed)
{
    // A separate attachment, so the failed attempts and the disconnecting do not touch the
    // fixture's connection.
    vyn::fb::FbAttachment own;
    TvynDbTechIBC tech;
    EXPECT_EQ(tech.Connect(), -3);   // no connection bound
    tech.SetMainConnection(&own);
    tech.Path = TestDatabase::instance().path();
    tech.User = TestDatabase::instance().params().user;
    tech.Repeat = 0;
    // The path is right, but zero attempts are allowed, so nothing is tried and the result is the
    // same -2 as when all attempts fail.
    EXPECT_EQ(tech.Connect(), -2);
    EXPECT_FALSE(own.isAttached());
    tech.Path = tech.Path + ".brak";
    tech.Repeat = 2;
    tech.RepeatTime = 1;
    EXPECT_EQ(tech.Connect(), -2);
    tech.Path = TestDatabase::instance().path();
    // Repeat is still 2; correcting the path is enough for the same object to connect.
    EXPECT_EQ(tech.Connect(), 0);
    QString value;
    EXPECT_EQ(tech.SelField("SELECT KOD FROM T_DT_WARTOSC WHERE ID = 1", value, false), 1);
    EXPECT_EQ(value, "A");
    EXPECT_EQ(tech.Disconnect(), 0);
    // Disconnecting when already detached counts as success.
    EXPECT_EQ(tech.Disconnect(), 0);
    EXPECT_FALSE(own.isAttached());
}

TEST_F(DbTech, ProceduresTakeParametersByNameAndDeclaredType)
{
    struct Case
    {
        TvynRecord input;
        TvynRecord expected;   // outputs; empty: the call fails
    };
    // The declared type decides how a text is read: "1.5" keeps its point in PI_TEKST, while
    // "12,5" in PI_KWOTA is read as a number. PO_NULLE goes from "0000" with four inputs given to
    // "0111" when PI_TEKST alone has a value.
    const QList<Case> cases{
        {{{"PI_TEKST", "1.5"}, {"PI_DZIEN", "2013-02-27"}, {"PI_KWOTA", "12,5"}, {"PI_ID", "7"}},
         {{"PO_TEKST", "1.5"},
          {"PO_DZIEN", "2013-02-27"},
          {"PO_KWOTA", "12,5"},
          {"PO_NULLE", "0000"},
          {"PO_WYNIK", "7"}}},
        // a text that looks like a date stays a text; "_@NULL" and a parameter left out are NULL
        {{{"PI_TEKST", "2013-02-27"}, {"PI_DZIEN", "_@NULL"}},
         {{"PO_TEKST", "2013-02-27"}, {"PO_DZIEN", ""}, {"PO_KWOTA", ""}, {"PO_NULLE", "0111"}, {"PO_WYNIK", "1"}}},
        {{{"PI_NIE_MA", "1"}}, {}},
        {{{"PI_ID", "1,5"}}, {}},
        {{{"PI_ID", "0)OR(1=1"}}, {}},
        {{{"PI_DZIEN", "jutro"}}, {}},
    };
    for (const Case &c : cases) {
        TvynRecord input = c.input;
        // The "?" marks would remain if an output were not written. Unlike SelRecord, ExecProc
        // replaces the values of keys already present.
        TvynRecord output{
            {"PO_TEKST", "?"}, {"PO_DZIEN", "?"}, {"PO_KWOTA", "?"}, {"PO_NULLE", "?"}, {"PO_WYNIK", "?"}};
        const int result = a.ExecProc("P_DT_ECHO", &input, &output);
        if (c.expected.empty()) {
            // The failing cases have one input each, so its name is enough to tell them apart.
            EXPECT_EQ(result, -1) << c.input.begin()->first.toStdString();
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(output, c.expected);
        }
    }
    TvynRecord unknownOutput{{"PO_NIE_MA", ""}};
    EXPECT_EQ(a.ExecProc("P_DT_ECHO", nullptr, &unknownOutput), -1);
    EXPECT_EQ(a.ExecProc("P_DT_NIE_MA", nullptr, nullptr), -1);
    // Six calls failed above, yet no message was shown: ExecProc reports failure through its
    // result alone.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(DbTech, OpenQueryReopensTheGridsQuery)
{
    // The query reads in its own transaction, which must outlive it and is therefore declared
    // first.
    vyn::fb::FbTransaction reading(connection, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery query(reading, QString());
    // The result 1 means that the query opened; it is not the row count, which is 2.
    EXPECT_EQ(a.OpenQuery("SELECT ID FROM T_DT_WARTOSC WHERE ID <= 2 ORDER BY ID", &query, true), 1);
    EXPECT_EQ(query.recordCount(), 2);
    // An empty text runs the query's present statement again.
    EXPECT_EQ(a.OpenQuery(QString(), &query, false), 1);
    EXPECT_EQ(query.totalCount(), 2);
    EXPECT_EQ(a.OpenQuery("SELECT X FROM NIE_MA", &query, false), -1);
    EXPECT_EQ(a.OpenQuery("SELECT 1 FROM RDB$DATABASE", nullptr, false), -1);
    // Both failures are shown, the missing table first and then the call without a query.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_TRUE(messages.texts().at(0).startsWith(kNieUdaloSie + "-204/")) << messages.texts().at(0).toStdString();
}

}   // namespace
