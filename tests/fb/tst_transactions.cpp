// SPDX-License-Identifier: GPL-3.0-or-later
// Two attachments, locks and the errors Firebird reports, and the grids' own transaction.
#include "FbQuery.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <utility>

#include <gtest/gtest.h>

using namespace vyn::fb;

namespace {

// The tests check what one transaction sees of another's work and how a refused statement is
// reported, using two attachments, db and other, to the same test database. Each test opens its
// own transactions on them and never starts one explicitly: the first statement run through a
// transaction starts it, and after a commit the next statement starts it again. The order of
// statements and commits is therefore what each test is about. Row 1 of T_LOCK is the row that
// transactions compete for, and some tests commit changes to it, so its value is not a constant.
class Transactions : public testing::Test
{
protected:
    FbAttachment db = TestDatabase::instance().attachment();
    FbAttachment other = TestDatabase::instance().openAttachment();
};

TEST_F(Transactions, UncommittedWorkIsInvisibleToTheOtherAttachment)
{
    FbTransaction writer(db);
    FbTransaction reader(other, FbTransactionMode::ReadOnly);
    const QString count = QStringLiteral("SELECT COUNT(*) FROM T_LOCK WHERE ID = 10");
    ASSERT_TRUE(db.execute(writer, QStringLiteral("INSERT INTO T_LOCK (ID, N) VALUES (10, 0)")));
    // The writer sees its own uncommitted row, so the 0 that follows comes from isolation and not
    // from a failed insert.
    EXPECT_EQ(db.selectValue(writer, count).toInt(), 1);
    EXPECT_EQ(other.selectValue(reader, count).toInt(), 0);
    ASSERT_TRUE(writer.commit());
    // The reader has not been committed in between: the same running transaction counts 0 first
    // and 1 now.
    EXPECT_EQ(other.selectValue(reader, count).toInt(), 1);   // read committed
    // The insert was committed, so the row has to be removed by hand. Left behind, it would make
    // the reader's first count 1 if the test ran again on this database.
    ASSERT_TRUE(db.execute(writer, QStringLiteral("DELETE FROM T_LOCK WHERE ID = 10")));
    ASSERT_TRUE(writer.commit());
}

TEST_F(Transactions, NowaitLockConflictIsAnErrorWithItsCodes)
{
    FbTransaction first(db);
    FbTransaction second(other);
    const QString update = QStringLiteral("UPDATE T_LOCK SET N = N + 1 WHERE ID = 1");
    ASSERT_TRUE(db.execute(first, update));
    // The first transaction still holds its uncommitted change of row 1. The second does not wait
    // for it to end, or this call would block the test, which runs both on one thread.
    EXPECT_FALSE(other.execute(second, update));
    const FbError &e = other.lastError();
    // Firebird 3 reports a no-wait update conflict as a deadlock.
    EXPECT_EQ(e.sqlCode, -913);
    // The whole list is compared, in order: the general deadlock code first, then the more exact
    // ones.
    EXPECT_EQ(e.gdsCodes, QList<qint64>({gds::Deadlock, gds::UpdateConflict, gds::ConcurrentTransaction}));
    // The kind names the conflict, although the SQL code and the first gds code both say deadlock.
    EXPECT_EQ(e.kind, FbErrorKind::UpdateConflict);
    EXPECT_EQ(e.statement, update);
    EXPECT_TRUE(e.text.contains(QStringLiteral("update conflicts with concurrent update")));
    // Rolling back removes the pending change, so the second transaction, still usable after its
    // failed statement, can update the row. Its own rollback then leaves N as it was.
    first.rollback();
    EXPECT_TRUE(other.execute(second, update));   // free again
    second.rollback();
}

TEST_F(Transactions, ConstraintAndSyntaxErrorsKeepTheAttachmentUsable)
{
    // The SQL code alone does not settle the kind: -530 stands for a missing master on write and
    // for a master still in use on delete, and -204 for a missing object and for an ambiguous
    // column. The rows rely on the test data: masters 1 and 2 have details, and there is no master
    // 999.
    const struct
    {
        const char *sql;
        int sqlCode;
        qint64 gdsCode;
        FbErrorKind kind;
    } cases[] = {
        {"INSERT INTO T_MASTER (ID, KOD) VALUES (9, 'A')", -803, gds::UniqueKey, FbErrorKind::UniqueViolation},
        {"INSERT INTO T_MASTER (ID, KOD) VALUES (1, 'Z')", -803, gds::UniqueKey, FbErrorKind::UniqueViolation},
        {"INSERT INTO T_DETAIL (ID, ID_MASTER) VALUES (9, 999)", -530, gds::ForeignKey, FbErrorKind::ForeignKeyOnWrite},
        {"UPDATE T_DETAIL SET ID_MASTER = 999 WHERE ID = 3", -530, gds::ForeignKey, FbErrorKind::ForeignKeyOnWrite},
        {"DELETE FROM T_MASTER WHERE ID = 1", -530, gds::ForeignKey, FbErrorKind::ForeignKeyOnDelete},
        {"UPDATE T_MASTER SET ID = 7 WHERE ID = 2", -530, gds::ForeignKey, FbErrorKind::ForeignKeyOnDelete},
        {"INSERT INTO T_MASTER (ID) VALUES (9)", -625, gds::NotNull, FbErrorKind::NotNull},
        {"SELEC 1 FROM RDB$DATABASE", -104, gds::DsqlError, FbErrorKind::Syntax},
        {"SELECT * FROM NO_SUCH_TABLE", -204, gds::DsqlError, FbErrorKind::MissingObject},
        {"EXECUTE PROCEDURE NO_SUCH_PROCEDURE", -204, gds::DsqlError, FbErrorKind::MissingObject},
        {"SELECT ID FROM T_MASTER A, T_DETAIL B", -204, gds::DsqlError, FbErrorKind::Syntax},   // ambiguous
    };
    // One transaction serves all the cases, so an error that ended it or left it unusable would
    // show in the cases after it.
    FbTransaction tr(db);
    for (const auto &c : cases) {
        EXPECT_FALSE(db.execute(tr, QLatin1String(c.sql))) << c.sql;
        EXPECT_EQ(db.lastError().sqlCode, c.sqlCode) << c.sql;
        EXPECT_EQ(db.lastError().gdsCode, c.gdsCode) << c.sql;
        EXPECT_EQ(db.lastError().kind, c.kind) << c.sql;
        // A count of 3 after each failure shows that the refused statement changed no master and
        // that the same transaction still answers.
        EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_MASTER")).toInt(), 3);
    }
    EXPECT_TRUE(tr.commit());
}

TEST_F(Transactions, GridTransactionIsReadOnlyAndOutlivesTheWritersCommits)
{
    FbTransaction grid(db, FbTransactionMode::ReadOnly);
    FbTransaction writer(db);
    FbQuery q(grid, QStringLiteral("SELECT ID FROM T_ROWS ORDER BY ID"));
    // Blocks of 50 are far smaller than the 1000 rows, so opening the query need not read them all
    // before the writer commits.
    q.setFetchBlockSize(50);
    ASSERT_TRUE(q.open());
    ASSERT_TRUE(db.execute(writer, QStringLiteral("UPDATE T_LOCK SET N = N + 1 WHERE ID = 1")));
    ASSERT_TRUE(writer.commit());
    // The full count with no error shows that the writer's commit on the same attachment did not
    // close the grid's cursor.
    EXPECT_EQ(q.totalCount(), 1000);
    EXPECT_TRUE(q.lastError().text.isEmpty());

    // The refusal comes from the transaction's mode: the writer has just updated the same table
    // through the same attachment.
    EXPECT_FALSE(db.execute(grid, QStringLiteral("UPDATE T_LOCK SET N = 0")));
    EXPECT_EQ(db.lastError().sqlCode, -817);
    EXPECT_EQ(db.lastError().gdsCode, gds::ReadOnlyTransaction);
    EXPECT_EQ(db.lastError().kind, FbErrorKind::ReadOnlyTransaction);
}

// A reader started before another's commit: read committed sees the commit at once, a snapshot only
// after it starts again (one reading of it holds together while writers commit).
TEST_F(Transactions, SnapshotSeesWhatWasCommittedWhenItStarted)
{
    const QString value = QStringLiteral("SELECT N FROM T_LOCK WHERE ID = 1");
    for (const auto &[isolation, seenAtOnce] :
         {std::pair{FbIsolation::ReadCommitted, true}, std::pair{FbIsolation::Snapshot, false}}) {
        FbTransaction reader(other, FbTransactionMode::ReadOnly);
        // The isolation has to be set before the reader's first statement, because a Firebird
        // transaction takes it at its start and keeps it to its end.
        reader.setIsolation(isolation);
        EXPECT_EQ(reader.isolation(), isolation);
        FbTransaction writer(db);
        // This read also starts the reader, which fixes the snapshot before the writer commits.
        // Without it the snapshot would start at the later read and see the new value.
        const int before = other.selectValue(reader, value).toInt();
        ASSERT_TRUE(db.execute(writer, QStringLiteral("UPDATE T_LOCK SET N = N + 1 WHERE ID = 1")));
        ASSERT_TRUE(writer.commit());
        // If N was 4, the read committed reader now gets 5 and the snapshot still 4.
        EXPECT_EQ(other.selectValue(reader, value).toInt(), seenAtOnce ? before + 1 : before) << int(isolation);
        // The commit ends the snapshot, so the next read starts a new one and gets the new value
        // under either isolation.
        ASSERT_TRUE(reader.commit());
        EXPECT_EQ(other.selectValue(reader, value).toInt(), before + 1) << int(isolation);
        EXPECT_TRUE(reader.commit());
    }
}

TEST_F(Transactions, DetachRollsBackWhatIsStillRunningAndAttachReconnects)
{
    // The test detaches this attachment, so it opens one of its own and keeps db connected for the
    // check afterwards.
    FbAttachment third = TestDatabase::instance().openAttachment();
    FbTransaction tr(third);
    FbQuery q(tr, QStringLiteral("SELECT ID FROM T_ROWS"));
    EXPECT_FALSE(db.execute(tr, QStringLiteral("SELECT 1 FROM RDB$DATABASE")));   // not its transaction
    ASSERT_TRUE(third.execute(tr, QStringLiteral("UPDATE T_LOCK SET N = 5 WHERE ID = 1")));
    ASSERT_TRUE(q.open());
    // The detach has to succeed with an uncommitted update and an open query still on the
    // attachment.
    EXPECT_TRUE(third.detach());
    EXPECT_FALSE(tr.isActive());
    // Read through another attachment, the row shows what the database really holds: the 5 was
    // never committed and must not appear.
    FbTransaction check(db);
    EXPECT_NE(db.selectValue(check, QStringLiteral("SELECT N FROM T_LOCK WHERE ID = 1")).toInt(), 5);
    EXPECT_FALSE(third.execute(tr, QStringLiteral("SELECT 1 FROM RDB$DATABASE")));

    // Attached again, the same objects work on the new connection.
    ASSERT_TRUE(third.attach(TestDatabase::instance().params()));
    // Neither the query nor its transaction is created anew: opening the query has to start the
    // transaction again on the new connection.
    ASSERT_TRUE(q.open()) << q.lastError().toString().toStdString();
    EXPECT_EQ(q.totalCount(), 1000);
    third.detach();
}

}   // namespace
