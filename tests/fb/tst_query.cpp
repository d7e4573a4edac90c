// SPDX-License-Identifier: GPL-3.0-or-later
// FbQuery as a DataSet: blocks, cursor, parameters, master-detail, reopening.
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbStatementsRun.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QMap>
#include <functional>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vyn::fb;
using vyn::rtl::DataSource;
using vyn::rtl::FieldType;

namespace {

// Exercises FbQuery, which keeps fetched rows in the program and serves them by row and column.
// open runs the statement and reads at least a first block; moving, locating, counting or a commit
// reads further when it must. Around that core the tests check parameters, detail queries that
// follow a master's cursor, columns added by a lookup or calculated on reading, and sorting in the
// program. SQL, parameters, order and lookup are set before the open that uses them. T_ROWS holds
// the IDs 0 to 999.
class Query : public testing::Test
{
protected:
    // Constructed before grid and destroyed after it, as the transaction needs its attachment.
    FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction grid{db, FbTransactionMode::ReadOnly};
};

QStringList column(FbQuery &q, int col)
{
    QStringList values;
    // totalCount takes in rows not fetched yet, so the list is complete whatever the block size.
    for (int row = 0; row < q.totalCount(); ++row)
        values << q.text(row, col);
    return values;
}

TEST_F(Query, FetchesInBlocksAndAllOnDemand)
{
    FbQuery q(grid, QStringLiteral("SELECT ID, NAZWA FROM T_ROWS ORDER BY ID"));
    // Set before open, since open already reads the first block.
    q.setFetchBlockSize(100);
    QSignalSpy fetched(&q, &FbQuery::rowsFetched);
    ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
    EXPECT_EQ(q.fieldNames(), QStringList({"ID", "NAZWA"}));
    EXPECT_EQ(q.fieldType(0), FieldType::Integer);
    EXPECT_EQ(q.fieldDef(1).type, FieldType::String);
    EXPECT_EQ(q.fieldDef(1).size, 40);
    EXPECT_EQ(q.recordCount(), 100);
    EXPECT_FALSE(q.isFullyFetched());
    EXPECT_FALSE(q.value(100, 0).isValid());   // not fetched yet

    ASSERT_TRUE(q.fetchMore());
    EXPECT_EQ(q.recordCount(), 200);
    // One signal, from fetchMore: the block read by open is not announced. The arguments are the
    // first and last new row.
    ASSERT_EQ(fetched.count(), 1);
    EXPECT_EQ(fetched.at(0), QVariantList({100, 199}));

    ASSERT_TRUE(q.moveTo(450));   // fetches as far as it must
    // Rows come in whole blocks: to reach row 450 three more are read, and 200 becomes 500.
    EXPECT_EQ(q.recordCount(), 500);
    EXPECT_EQ(q.value(QStringLiteral("nazwa")).toString(), QStringLiteral("wiersz 450"));

    // The key is given as a text and still matches the integer column. IDs start at 0, so ID 777
    // is also row 777.
    EXPECT_TRUE(q.locate(QStringLiteral("ID"), QStringLiteral("777")));
    EXPECT_EQ(q.currentRow(), 777);
    EXPECT_EQ(q.totalCount(), 1000);
    EXPECT_TRUE(q.isFullyFetched());
    EXPECT_FALSE(q.fetchMore());
    EXPECT_EQ(q.value(999, 0), QVariant(999));
    // A search without a hit leaves the cursor where it was.
    EXPECT_FALSE(q.locate(QStringLiteral("ID"), 1000));
    EXPECT_EQ(q.currentRow(), 777);
}

// The program's own count of statements: each execution and each open, a prepared statement run
// again and a query reopened included, on any attachment; a reading runs none.
TEST_F(Query, StatementsRunCountEachExecutionExactly)
{
    // A second attachment shows that the counter belongs to the program and not to one connection.
    FbAttachment other = TestDatabase::instance().attachment();
    FbTransaction second{other, FbTransactionMode::ReadOnly};
    FbStatement st(db);
    ASSERT_TRUE(st.prepare(grid, QStringLiteral("SELECT COUNT(*) FROM T_ROWS WHERE ID < ?")));
    FbQuery q(grid, QStringLiteral("SELECT ID FROM T_ROWS WHERE ID < 3 ORDER BY ID"));
    // The steps run in this order on the same objects: "and twice more" executes the statement
    // with the 5 that the step before it bound.
    const struct
    {
        const char *step;
        std::function<bool()> run;
        quint64 statements;
    } steps[] = {
        {"nothing", [] { return true; }, 0},
        {"a prepared statement run once", [&] { return st.bind(0, 5) && st.execute(grid) && st.fetch(); }, 1},
        {"and twice more", [&] { return st.execute(grid) && st.fetch() && st.execute(grid) && st.fetch(); }, 2},
        {"a query opened and reopened", [&] { return q.open() && q.open(); }, 2},
        {"a statement on another attachment",
         [&] { return other.selectValue(second, QStringLiteral("SELECT 1 FROM RDB$DATABASE")).isValid(); }, 1},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        // The counter runs on through the whole program, so each step is measured as a difference.
        // prepare was called above the loop and is in none of them.
        const quint64 before = statementsRun();
        ASSERT_TRUE(s.run());
        EXPECT_EQ(statementsRun() - before, s.statements);
    }
}

TEST_F(Query, CursorKeepsBofAndEof)
{
    FbQuery q(grid, QStringLiteral("SELECT KOD FROM T_MASTER ORDER BY ID"));
    ASSERT_TRUE(q.open());
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    QStringList seen;
    // next past the last row sets eof but leaves the cursor on that row, so currentRow is 2 after
    // the loop and not 3.
    for (q.first(); !q.eof(); q.next())
        seen << q.text(QStringLiteral("KOD"));
    EXPECT_EQ(seen, QStringList({"A", "B", "C"}));
    EXPECT_EQ(q.currentRow(), 2);
    // From row 2 two steps back reach row 0; the third has nowhere to go and gives false, and bof
    // is then true.
    EXPECT_TRUE(q.prior());
    EXPECT_TRUE(q.prior());
    EXPECT_FALSE(q.prior());
    EXPECT_TRUE(q.bof());
    EXPECT_TRUE(q.last());
    // last sets eof at once, without a further next.
    EXPECT_TRUE(q.eof());

    q.setSql(QStringLiteral("SELECT KOD FROM T_MASTER WHERE ID < 0"));
    EXPECT_FALSE(q.isActive());
    ASSERT_TRUE(q.open());
    EXPECT_TRUE(q.bof() && q.eof() && q.isEmpty());
    // An empty result has no current row: the index is -1, bof and eof are both true, and a read
    // gives an invalid value.
    EXPECT_EQ(q.currentRow(), -1);
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.value(0).isValid());
}

TEST_F(Query, ParametersAndReopening)
{
    FbQuery q(grid, QStringLiteral("SELECT ID FROM T_ROWS WHERE ID < :N AND NAZWA STARTING WITH :P"));
    EXPECT_EQ(q.paramNames(), QStringList({"N", "P"}));
    q.setParam(QStringLiteral("n"), 5);
    q.setParam(QStringLiteral("P"), QStringLiteral("wiersz"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.totalCount(), 5);
    // P keeps its value from the first open. The text 2 is converted for the integer comparison,
    // which leaves IDs 0 and 1.
    q.setParam(QStringLiteral("N"), QStringLiteral("2"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.totalCount(), 2);

    q.setSql(QStringLiteral("SELECT NO_SUCH FROM T_ROWS"));
    EXPECT_FALSE(q.open());
    EXPECT_FALSE(q.isActive());
    // Firebird's SQL code for an unknown column.
    EXPECT_EQ(q.lastError().sqlCode, -206);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM T_ROWS"));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.value(0, 0).toLongLong(), 1000);
    // A successful open clears the error of the failed one before it.
    EXPECT_TRUE(q.lastError().text.isEmpty());
}

TEST_F(Query, DetailFollowsItsMaster)
{
    FbQuery master(grid, QStringLiteral("SELECT ID, KOD FROM T_MASTER ORDER BY ID"));
    DataSource source(&master);
    // The :ID parameter is filled from the master's column of that name, through the source set
    // below.
    FbQuery detail(grid, QStringLiteral("SELECT NAZWA FROM T_DETAIL WHERE ID_MASTER = :ID ORDER BY ID"));
    detail.setMasterSource(&source);
    ASSERT_TRUE(master.open());
    ASSERT_TRUE(detail.open());
    EXPECT_EQ(column(detail, 0), QStringList({"a1", "a2"}));

    // Made after the first open, so it counts the reopenings caused by the master: one for its
    // second row and one for its third.
    QSignalSpy reopened(&detail, &FbQuery::opened);
    master.next();
    EXPECT_EQ(column(detail, 0), QStringList({"b1"}));
    master.next();
    EXPECT_TRUE(detail.isEmpty());
    master.refresh();   // same row, same key: no reopening
    EXPECT_EQ(reopened.count(), 2);

    master.disableControls();
    master.first();
    EXPECT_TRUE(detail.isEmpty());   // not told while disabled
    // The move made while disabled is passed on now: the detail goes from the third master's empty
    // list to the first one's two rows.
    master.enableControls();
    EXPECT_EQ(column(detail, 0), QStringList({"a1", "a2"}));

    master.close();
    EXPECT_TRUE(detail.isEmpty());   // no master row: NULL key
}

// Every kept cell reads back as fetched: texts of many lengths (NULL and empty among them) over
// several growths of a column's storage, fixed-size values beside them, the rows before a fetch
// that failed, and the same again after reopening.
TEST_F(Query, KeptRowsReadBackAsFetched)
{
    // ILORAZ divides by N - ID and so fails the fetch at the row whose ID is N; with 1000 there is
    // no such row. TEKST is NULL for multiples of 7, which are tested first, so row 77 is NULL and
    // not empty.
    FbQuery q(grid,
              QStringLiteral("SELECT ID, CAST(ID AS BIGINT) * 3 AS TRZY, "
                             "CASE WHEN MOD(ID, 7) = 0 THEN NULL WHEN MOD(ID, 11) = 0 THEN '' "
                             "ELSE LPAD(CAST(ID AS VARCHAR(10) CHARACTER SET UTF8), 5 + MOD(ID * 37, 300), _UTF8 'ż') "
                             "END AS TEKST, "
                             "1 / (CAST(:N AS INTEGER) - ID) AS ILORAZ FROM T_ROWS ORDER BY ID"));
    q.setFetchBlockSize(100);
    // ASSERT_EQ returns from the enclosing function, here the lambda, which therefore has to give
    // void.
    const auto expectRows = [&q](int count) {
        ASSERT_EQ(q.recordCount(), count);
        for (int row = 0; row < count; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(q.value(row, 0), QVariant(row));
            EXPECT_EQ(q.value(row, 1).toLongLong(), 3LL * row);
            if (row % 7 == 0) {
                EXPECT_TRUE(q.isNull(row, 2));
            } else {
                // The same width as LPAD gives: row 5 has 5 + 185 = 190 characters, the digit
                // behind 189 fillers.
                const QString expected =
                    row % 11 == 0 ? QString() : QString::number(row).rightJustified(5 + (row * 37) % 300, QChar(u'ż'));
                EXPECT_FALSE(q.isNull(row, 2));
                EXPECT_EQ(q.text(row, 2), expected);
            }
        }
    };
    // The failing run stands between two full ones, so that the last reopening starts after an
    // error.
    for (const int failAt : {1000, 500, 1000}) {
        SCOPED_TRACE(failAt);
        q.setParam(QStringLiteral("N"), failAt);
        ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
        q.fetchAll();
        // A failed fetch ends the reading: with 500 the rows 0 to 499 stay, the query counts as
        // fully fetched and the error is kept.
        EXPECT_TRUE(q.isFullyFetched());
        EXPECT_EQ(q.lastError().text.isEmpty(), failAt == 1000);
        expectRows(failAt);
    }
}

// The same where the kept rows fill many chunks of memory: 30,000 rows of several texts each
// (fixed-size values, text ends and text bytes each past a store's first chunk), texts larger than a
// first chunk and than a chunk's rest, the rows sorted in the program, the rows before a failed
// fetch, and each again after reopening, into memory that the query before let go.
TEST_F(Query, ManyAndLargeRowsReadBackAsFetched)
{
    // N runs from 0 to 29999, A.ID * 30 + B.ID giving each value once. 7919 has no factor in
    // common with 30000, so K is a rearrangement of the same numbers, and after sorting by K row r
    // must have K = r.
    const QString many = QStringLiteral(
        "SELECT N, CAST(N AS BIGINT) * 3 AS B, MOD(N * 7919, 30000) AS K, "
        "IIF(MOD(N, 13) = 0, NULL, LPAD(CAST(N AS VARCHAR(10) CHARACTER SET UTF8), 5 + MOD(N * 7, 40), _UTF8 'ż')) "
        "AS T1, CAST(IIF(MOD(N, 5) = 0, '', 'k' || MOD(N, 100)) AS CHAR(4)) AS T2, "
        "CAST(LPAD('', MOD(N * 11, 300), 'x') AS VARCHAR(300)) AS T3, 1 / (CAST(:N AS INTEGER) - N) AS ILORAZ "
        "FROM (SELECT A.ID * 30 + B.ID AS N FROM T_ROWS A JOIN T_ROWS B ON B.ID < 30) ORDER BY N");
    // The euro sign takes three bytes in UTF-8, so the texts run from 18,000 to 23,850 bytes.
    const QString large = QStringLiteral("SELECT ID AS N, LPAD(_UTF8 '', 6000 + ID * 50, _UTF8 '€') AS T FROM T_ROWS "
                                         "WHERE ID < 40 ORDER BY ID");
    // A row's cells as texts, from its N.
    const auto manyRow = [](int n) {
        // NULL is written as a marker text, here and where the cells are read, to keep it apart
        // from an empty one.
        return QStringList{QString::number(3LL * n), QString::number((n * 7919LL) % 30000),
                           n % 13 == 0 ? QStringLiteral("<null>")
                                       : QString::number(n).rightJustified(5 + (n * 7) % 40, QChar(u'ż')),
                           n % 5 == 0 ? QString() : u'k' + QString::number(n % 100), QString((n * 11) % 300, u'x')};
    };
    const auto largeRow = [](int n) { return QStringList{QString(6000 + n * 50, QChar(0x20AC))}; };
    const struct
    {
        const QString &sql;
        int failAt;   // the row whose ILORAZ fails the fetch, or past the rows
        QStringList order;
        int rows;
        std::function<QStringList(int)> cells;
    } cases[] = {
        {many, 30000, {}, 30000, manyRow},
        {many, 30000, {QStringLiteral("K")}, 30000, manyRow},
        {many, 20001, {}, 20001, manyRow},
        {large, 0, {}, 40, largeRow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 rows, failing at %2, ordered by %3")
                         .arg(c.rows)
                         .arg(c.failAt)
                         .arg(c.order.join(u','))
                         .toStdString());
        FbQuery q(grid, c.sql);
        q.setOrder(c.order);
        // The large query has no :N, so its failAt is 0 and nothing is set.
        if (c.failAt > 0)
            q.setParam(QStringLiteral("N"), c.failAt);
        for (int open = 0; open < 2; ++open) {
            ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
            q.fetchAll();
            ASSERT_EQ(q.recordCount(), c.rows);
            for (int row = 0; row < c.rows; ++row) {
                // Under an order the row index is no longer N, so the expected cells are worked
                // out from the N read in the row.
                const int n = q.value(row, 0).toInt();
                ASSERT_EQ(c.order.isEmpty() ? n : q.value(row, 2).toInt(), row);
                QStringList cells;
                // Starts at 1, as N itself is column 0, and leaves out ILORAZ, which the expected
                // cells do not include.
                for (int col = 1; col <= int(c.cells(n).size()); ++col)
                    cells << (q.isNull(row, col) ? QStringLiteral("<null>") : q.text(row, col));
                // An assertion, so that a broken store stops at its first wrong row and does not
                // report thousands.
                ASSERT_EQ(cells, c.cells(n)) << "row " << row;
            }
            q.close();
        }
    }
}

TEST_F(Query, WritingTransactionCommitKeepsTheRowsAndBlobs)
{
    FbTransaction writer(db);
    ASSERT_TRUE(db.execute(writer, QStringLiteral("INSERT INTO T_VALUES (ID, MEMO) VALUES (1, ?)"),
                           {QStringLiteral("notatka")}));
    FbQuery memo(writer, QStringLiteral("SELECT MEMO FROM T_VALUES WHERE ID = 1"));
    FbQuery rows(writer, QStringLiteral("SELECT ID FROM T_ROWS"));
    // A small block leaves 990 of the 1000 rows unread when the commit comes.
    rows.setFetchBlockSize(10);
    ASSERT_TRUE(memo.open() && rows.open());
    EXPECT_EQ(rows.recordCount(), 10);
    ASSERT_TRUE(writer.commit());
    // The commit read what the queries still needed.
    EXPECT_EQ(rows.recordCount(), 1000);
    EXPECT_EQ(memo.value(0, 0).toString(), QStringLiteral("notatka"));
    // The inserted row was committed, so a rollback could not remove it for later tests: it is
    // deleted and that is committed too.
    ASSERT_TRUE(db.execute(writer, QStringLiteral("DELETE FROM T_VALUES WHERE ID = 1")));
    ASSERT_TRUE(writer.commit());
}

// The lookup's columns follow the query's own: by each row's key, NULL for a NULL key or one the
// lookup did not return, read again on every open; a lookup that cannot run fails the open.
// A lookup whose key is of another kind than the query's (5.00 against 5) would find no row and
// leave every looked-up cell empty: the open fails instead, naming the key.
TEST_F(Query, LookupKeyOfAnotherTypeFailsTheOpen)
{
    FbQuery q(grid, QStringLiteral("SELECT ID, ID_MASTER FROM T_DETAIL"));
    // The first column of the lookup is its key; the cast gives it another type than ID_MASTER
    // has.
    q.setLookup(QStringLiteral("ID_MASTER"), QStringLiteral("SELECT CAST(ID AS NUMERIC(18,2)), KOD FROM T_MASTER"));
    EXPECT_FALSE(q.open());
    EXPECT_TRUE(q.lastError().toString().contains(QStringLiteral("ID_MASTER"))) << qPrintable(q.lastError().toString());
    // Integers of other widths match by value.
    q.setLookup(QStringLiteral("ID_MASTER"), QStringLiteral("SELECT CAST(ID AS BIGINT), KOD FROM T_MASTER"));
    ASSERT_TRUE(q.open()) << qPrintable(q.lastError().toString());
    const int kod = q.fieldIndex(QStringLiteral("KOD"));
    int found = 0;
    // Counts the rows that have either a NULL key or a code found; equal to the row count, it
    // shows that no key was missed.
    for (int row = 0; row < q.totalCount(); ++row)
        found += q.isNull(row, q.fieldIndex(QStringLiteral("ID_MASTER"))) || !q.isNull(row, kod) ? 1 : 0;
    EXPECT_EQ(found, q.totalCount());
}

TEST_F(Query, LookupAddsColumnsByKey)
{
    // Four rows: IDs 1 and 2 have a key that is found, ID 3 a NULL key, and ID 4 the key 7, which
    // the lookup does not return.
    FbQuery q(grid,
              QStringLiteral("SELECT ID, IIF(ID = 3, NULL, ID_MASTER) AS ID_MASTER, NAZWA FROM T_DETAIL"
                             " UNION ALL SELECT 4, 7, 'x' FROM RDB$DATABASE ORDER BY 1"));
    // The lookup's key column is not repeated in the result: KOD and DZIESIEC are appended as
    // columns 3 and 4.
    q.setLookup(QStringLiteral("id_master"), QStringLiteral("SELECT ID, KOD, ID * 10 AS DZIESIEC FROM T_MASTER"));
    for (int open = 0; open < 2; ++open) {
        ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
        EXPECT_EQ(q.fieldNames(), QStringList({"ID", "ID_MASTER", "NAZWA", "KOD", "DZIESIEC"}));
        EXPECT_EQ(q.fieldDef(3).type, FieldType::String);
        EXPECT_EQ(q.fieldDef(3).size, 20);
        EXPECT_EQ(column(q, 3), QStringList({"A", "A", "", ""}));
        EXPECT_EQ(q.value(1, 4), QVariant(10));
        for (int row : {2, 3}) {
            EXPECT_TRUE(q.isNull(row, 3)) << row;
            EXPECT_TRUE(q.isNull(row, 4)) << row;
            EXPECT_EQ(q.value(row, 3), vyn::rtl::NullVariant()) << row;
        }
        double number = 0;
        EXPECT_TRUE(q.number(0, 4, number));
        EXPECT_EQ(number, 10);
        // number, like storedBytes below, answers false for a NULL cell.
        EXPECT_FALSE(q.number(3, 4, number));
        QByteArrayView bytes;
        ASSERT_TRUE(q.storedBytes(0, 3, bytes));
        EXPECT_EQ(bytes, QByteArrayView("A"));
        EXPECT_FALSE(q.storedBytes(2, 3, bytes));
        EXPECT_FALSE(q.value(0, 5).isValid());
        ASSERT_TRUE(q.moveTo(1));
        EXPECT_EQ(q.text(QStringLiteral("KOD")), QStringLiteral("A"));
        q.close();
    }

    // A key column missing from the query, a table missing from the database, and a lookup with a
    // key but nothing to add.
    const struct
    {
        const char *key;
        const char *sql;
    } failing[] = {
        {"FK_BRAK", "SELECT ID, KOD FROM T_MASTER"},
        {"ID_MASTER", "SELECT ID, KOD FROM T_BRAK"},
        {"ID_MASTER", "SELECT ID FROM T_MASTER"},
    };
    for (const auto &f : failing) {
        q.setLookup(QLatin1String(f.key), QLatin1String(f.sql));
        EXPECT_FALSE(q.open()) << f.sql;
        EXPECT_FALSE(q.isActive()) << f.sql;
        EXPECT_FALSE(q.errorText().isEmpty()) << f.sql;
    }
    q.setLookup(QString(), QString());
    // The failed opens leave the query usable, and without the lookup its own three columns
    // remain.
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.fieldCount(), 3);
}

// Calculated columns follow the looked-up ones: a text made of the row's own and looked-up cells as
// it is read (NULL when empty), described as a text of the length given, the same after every open
// and after the lookup is dropped; the order set in the program refuses them.
TEST_F(Query, CalculatedColumnsFollowTheLookedUpOnes)
{
    FbQuery q(grid,
              QStringLiteral("SELECT ID, IIF(ID = 3, NULL, ID_MASTER) AS ID_MASTER, NAZWA FROM T_DETAIL"
                             " ORDER BY ID"));
    q.setLookup(QStringLiteral("ID_MASTER"), QStringLiteral("SELECT ID, KOD FROM T_MASTER"));
    // Gets the query and a row index and finds its columns by name at each call, since KOD has a
    // negative index once the lookup is dropped. An empty result reads as NULL.
    const auto opis = [](const FbQuery &z, int row) {
        const int kod = z.fieldIndex(QStringLiteral("KOD"));
        return kod < 0 || z.isNull(row, kod)
            ? QString()
            : z.text(row, z.fieldIndex(QStringLiteral("NAZWA"))) + u'/' + z.text(row, kod);
    };
    q.setCalculated({{QStringLiteral("OPIS"), opis, 30},
                     {QStringLiteral("NR"), [](const FbQuery &, int row) { return QString::number(row); }}});
    for (int open = 0; open < 2; ++open) {
        ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
        EXPECT_EQ(q.fieldNames(), QStringList({"ID", "ID_MASTER", "NAZWA", "KOD", "OPIS", "NR"}));
        EXPECT_EQ(q.fieldDef(4).type, FieldType::String);
        EXPECT_EQ(q.fieldDef(4).size, 30);
        // NR was given no length and gets 100.
        EXPECT_EQ(q.fieldDef(5).size, 100);
        EXPECT_EQ(q.column(4).typeName, QStringLiteral("VARCHAR(30)"));
        EXPECT_EQ(column(q, 4), QStringList({"a1/A", "a2/A", ""}));
        EXPECT_EQ(column(q, 5), QStringList({"0", "1", "2"}));
        EXPECT_EQ(q.value(1, 4), QVariant(QStringLiteral("a2/A")));
        EXPECT_FALSE(q.isNull(0, 4));
        EXPECT_TRUE(q.isNull(2, 4));
        EXPECT_EQ(q.value(2, 4), vyn::rtl::NullVariant());
        // Row 3 here and column 6 below are past the end, which gives an invalid value and not
        // NULL.
        EXPECT_FALSE(q.value(3, 4).isValid());
        EXPECT_FALSE(q.value(0, 6).isValid());
        double number = 0;
        // NR is a text even where it looks like a number, and a calculated cell has no stored
        // bytes.
        EXPECT_FALSE(q.number(1, 5, number));
        QByteArrayView bytes;
        EXPECT_FALSE(q.storedBytes(0, 4, bytes));
        ASSERT_TRUE(q.moveTo(1));
        EXPECT_EQ(q.text(QStringLiteral("OPIS")), QStringLiteral("a2/A"));
        q.close();
    }
    q.setOrder({QStringLiteral("OPIS")});
    EXPECT_FALSE(q.open());
    EXPECT_TRUE(q.errorText().contains(QStringLiteral("OPIS"))) << q.errorText().toStdString();
    q.setOrder({});
    q.setLookup(QString(), QString());
    ASSERT_TRUE(q.open());
    // Without KOD the calculated columns move up: OPIS is now column 3, and its function finds no
    // code and gives empty texts.
    EXPECT_EQ(q.fieldNames(), QStringList({"ID", "ID_MASTER", "NAZWA", "OPIS", "NR"}));
    EXPECT_EQ(column(q, 3), QStringList({"", "", ""}));
    q.setCalculated({});
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.fieldCount(), 3);
}

// Rows sorted in the program: all read on open, ascending by the columns named (numbers, dates, a
// looked-up column), NULL first, ties in the server's order, again on every open; texts and missing
// columns fail the open.
TEST_F(Query, OrderSortsRowsInTheProgram)
{
    // Makes a one-row SELECT. a, d and f are SQL expressions, so NULL there is a real null. arg(n)
    // replaces both %1 places, the three-text arg fills %2 to %4 and the last one %5.
    const auto wiersz = [](int n, const char *a, const char *d, const char *f, int master) {
        return QStringLiteral("SELECT %1 AS N, CAST(%2 AS INTEGER) AS A, CAST(%3 AS DATE) AS D, CAST(%4 AS DOUBLE "
                              "PRECISION) AS F, 'w%1' AS T, %5 AS ID_MASTER FROM RDB$DATABASE")
            .arg(n)
            .arg(QLatin1String(a), QLatin1String(d), QLatin1String(f))
            .arg(master);
    };
    const QStringList wiersze = {
        wiersz(1, "2", "'2001-01-02'", "-1.5", 1), wiersz(2, "NULL", "'1999-12-31'", "3", 2),
        wiersz(3, "2", "NULL", "-20", 3),          wiersz(4, "1", "'2001-01-01'", "0", 9),
        wiersz(5, "2", "'1999-12-31'", "-1.5", 2), wiersz(6, "-3", "'2100-01-01'", "1e300", 1),
    };
    FbQuery q(grid, wiersze.join(QStringLiteral(" UNION ALL ")));
    // Smaller than the six rows, so that sorting has to read on past the first block.
    q.setFetchBlockSize(2);
    // Ranks 30, 10 and 20 for the keys 1, 2 and 3; key 9 in row 4 has none and gets NULL.
    q.setLookup(QStringLiteral("ID_MASTER"),
                QStringLiteral("SELECT 1 AS ID, 30 AS RANGA FROM RDB$DATABASE UNION ALL SELECT 2, 10 FROM "
                               "RDB$DATABASE UNION ALL SELECT 3, 20 FROM RDB$DATABASE"));
    // By A and F: row 2 has no A, 6 has -3, 4 has 1; rows 3, 1 and 5 share A = 2, where F puts -20
    // first and leaves 1 and 5, both -1.5, in the server's order.
    const struct
    {
        QStringList order;
        QStringList rows;
    } cases[] = {
        {{"A", "F"}, {"2", "6", "4", "3", "1", "5"}},
        {{"d"}, {"3", "2", "5", "4", "1", "6"}},
        {{"RANGA"}, {"4", "2", "5", "3", "1", "6"}},
        {{}, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order.join(u',').toStdString());
        q.setOrder(c.order);
        for (int open = 0; open < 2; ++open) {
            ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
            // Without an order the open may stop after a block, so nothing is claimed for that
            // case.
            if (!c.order.isEmpty()) {
                EXPECT_TRUE(q.isFullyFetched());
                EXPECT_EQ(q.recordCount(), 6);
            }
            EXPECT_EQ(column(q, 0), c.rows);
            // Every column moved with its row, the looked-up ones by the row's own key.
            for (int row = 0; row < q.recordCount(); ++row) {
                EXPECT_EQ(q.text(row, 4), u'w' + q.text(row, 0)) << row;
                const QMap<int, QVariant> rangi{{1, 30}, {2, 10}, {3, 20}};
                EXPECT_EQ(q.value(row, 6), rangi.value(q.value(row, 5).toInt(), vyn::rtl::NullVariant())) << row;
            }
            q.close();
        }
    }
    // N is a good first key, so the failure must come from the second: T is a text and BRAK does
    // not exist. The error has to name that column.
    for (const QString &kolumna : {QStringLiteral("T"), QStringLiteral("BRAK")}) {
        q.setOrder({QStringLiteral("N"), kolumna});
        EXPECT_FALSE(q.open()) << kolumna.toStdString();
        EXPECT_FALSE(q.isActive());
        EXPECT_TRUE(q.errorText().contains(kolumna)) << q.errorText().toStdString();
    }
}

}   // namespace
