// SPDX-License-Identifier: GPL-3.0-or-later
// Backup and restore of real embedded databases through the service manager.
#include "FbService.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vyn::fb;

namespace {

// Backs up the test database once for the whole suite and checks that file through restores,
// refusals and further backups. The fixture keeps one temporary folder, one backup and its verbose
// output in static pointers, so tests must use distinct file names in that folder. A service is
// attached anew before each fixture test. Restored databases are then read through ordinary
// attachments, so a check rests on the file itself and not on the service's report. Rows that a
// test adds to the shared source database have to be deleted again.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń – ŁÓDŹ");

std::string why(const FbError &e)
{
    return e.toString().toStdString();
}

// A file that cannot be opened gives an empty array, so a comparison with known non-empty content
// fails for a missing file as well as for an emptied one.
QByteArray fileContent(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the test database's parameters and changes only the path. The attach result is not checked
// here: the caller gets the attachment either way and must ask isAttached().
FbAttachment attachTo(const QString &database)
{
    FbConnectParams params = TestDatabase::instance().params();
    params.database = database;
    FbAttachment db;
    db.attach(params);
    return db;
}

QVariant valueIn(const QString &database, const QString &sql)
{
    FbAttachment db = attachTo(database);
    FbTransaction tr(db, FbTransactionMode::ReadOnly);
    const QVariant v = db.selectValue(tr, sql);
    // Without an attachment the error text takes the place of the value, so a failed comparison
    // prints the reason instead of an empty string.
    return db.isAttached() ? v : QVariant(why(db.lastError()).c_str());
}

QString textOfRow(const QString &database)
{
    return valueIn(database, QStringLiteral("SELECT TXT FROM T_KOPIA WHERE ID = 1")).toString();
}

// One backup of the test database, with a row of Polish text, shared by the tests.
class Service : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        FbAttachment db = TestDatabase::instance().attachment();
        FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr, QStringLiteral("INSERT INTO T_KOPIA (ID, TXT) VALUES (1, ?)"), {kPolish}))
            << why(db.lastError());
        // The backup reads in a transaction of its own and sees only committed rows, so the commit
        // has to come before it.
        ASSERT_TRUE(tr.commit());

        FbService svc;
        ASSERT_TRUE(svc.attach(TestDatabase::instance().params())) << why(svc.lastError());
        s_backup = new QString(path(QStringLiteral("kopia_źródło.fbk")));
        FbBackupOptions options;
        // Verbose output names the objects as they are written; the first test searches it for
        // T_KOPIA.
        options.verbose = true;
        ASSERT_TRUE(svc.backup(TestDatabase::instance().path(), *s_backup, options)) << why(svc.lastError());
        s_output = new QStringList(svc.output());
    }
    static void TearDownTestSuite()
    {
        delete s_output;
        delete s_backup;
        // The folder goes last, since destroying a QTemporaryDir removes the files in it. After a
        // setup that stopped early the unset pointers are null, which delete accepts.
        delete s_dir;
    }
    static QString path(const QString &name) { return QDir(s_dir->path()).filePath(name); }

    // Each test has its own fixture object and so its own service; a test that leaves its service
    // detached does not affect the next one.
    void SetUp() override { ASSERT_TRUE(svc.attach(TestDatabase::instance().params())) << why(svc.lastError()); }

    FbService svc;
    static inline QTemporaryDir *s_dir = nullptr;
    static inline QString *s_backup = nullptr;
    static inline QStringList *s_output = nullptr;
};

TEST_F(Service, RestoredCopyHoldsTheRowsInTheRequestedPageSize)
{
    EXPECT_GT(QFileInfo(*s_backup).size(), 0);
    const bool tableListed = std::any_of(s_output->begin(), s_output->end(),
                                         [](const QString &l) { return l.contains(QStringLiteral("T_KOPIA")); });
    EXPECT_TRUE(tableListed) << s_output->join(u'\n').toStdString();

    const QString copy = path(QStringLiteral("KOPIA.FDB"));
    FbRestoreOptions options;
    options.pageSize = 8192;
    ASSERT_TRUE(svc.restore(*s_backup, copy, options)) << why(svc.lastError());
    EXPECT_EQ(textOfRow(copy), kPolish);
    // MON$DATABASE describes the database being read, so this proves the page size of the restored
    // file, not merely that the option was accepted.
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toInt(), 8192);
}

TEST_F(Service, RestoreOverAnExistingFileNeedsReplace)
{
    // A database that differs from the backup, and a file that is no database.
    const QString database = path(QStringLiteral("ISTNIEJACA.FDB"));
    ASSERT_TRUE(svc.restore(*s_backup, database)) << why(svc.lastError());
    {
        // The block ends the transaction and the attachment before the restores below; an open
        // connection would stand in the way of replacing the file.
        FbAttachment db = attachTo(database);
        FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr, QStringLiteral("UPDATE T_KOPIA SET TXT = 'zmieniony'")));
        ASSERT_TRUE(tr.commit());
    }
    const QString other = path(QStringLiteral("inny_plik.fdb"));
    const QByteArray otherContent("to nie jest baza danych");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(otherContent) == otherContent.size());
    // Closing writes out the buffered bytes; before that the file on disk could still be empty.
    f.close();

    for (const QString &target : {database, other}) {
        EXPECT_FALSE(svc.restore(*s_backup, target)) << target.toStdString();
        EXPECT_TRUE(svc.lastError().isError());
    }
    // The backup holds the Polish text, so 'zmieniony' shows that the refused restore left the
    // database as it was.
    EXPECT_EQ(textOfRow(database), QStringLiteral("zmieniony"));
    EXPECT_EQ(fileContent(other), otherContent);

    FbRestoreOptions replace;
    replace.replace = true;
    EXPECT_TRUE(svc.restore(*s_backup, database, replace)) << why(svc.lastError());
    EXPECT_EQ(textOfRow(database), kPolish);
}

TEST_F(Service, FailedActionsAreErrorsAndLeaveTheServiceUsable)
{
    // A path below a plain file cannot be created whatever rights the user has, so the first case
    // fails on the output side. The second fails on its missing source database.
    QFile plain(path(QStringLiteral("zwykly_plik")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct
    {
        QString database;
        QString backupFile;
    } cases[] = {
        {TestDatabase::instance().path(), plain.fileName() + QStringLiteral("/kopia.fbk")},
        {path(QStringLiteral("BRAK.FDB")), path(QStringLiteral("brak.fbk"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.database.toStdString() + " -> " + c.backupFile.toStdString());
        EXPECT_FALSE(svc.backup(c.database, c.backupFile));
        EXPECT_TRUE(svc.lastError().isError());
        EXPECT_FALSE(svc.lastError().text.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(c.backupFile));
    }
    const QString next = path(QStringLiteral("po_bledzie.fbk"));
    EXPECT_TRUE(svc.backup(TestDatabase::instance().path(), next)) << why(svc.lastError());
    EXPECT_GT(QFileInfo(next).size(), 0);
}

// A backup that cannot end while the test holds its output: written into a pipe nobody reads, whose
// buffer is far smaller than the backup, so the wait runs past the limit however fast the machine;
// the pipe is then read to its end and the engine finishes the backup.
TEST_F(Service, AWaitPastTheTimeLimitIsAnError)
{
    FbAttachment db = TestDatabase::instance().attachment();
    // An ASSERT inside the lambda leaves only the lambda, not the test.
    const auto rows = [&db](const char *sql) {
        FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr, QLatin1String(sql))) << why(db.lastError());
        ASSERT_TRUE(tr.commit());
    };
    // Adds IDs 1000 to 2999 with 100 characters each, about 200,000 characters in all. Starting at
    // 1000 keeps row 1 out of reach of the DELETE at the end.
    rows("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
         "INSERT INTO T_KOPIA (ID, TXT) VALUES (1000 + :I, LPAD('', 100, 'x')); I = I + 1; END END");
    const QByteArray pipe = QFile::encodeName(path(QStringLiteral("limit.fbk")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0) << std::strerror(errno);
    // Without O_NONBLOCK this open would wait for a writer that does not exist yet. With a read
    // end already open, the engine can open the pipe for writing at once.
    const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    ASSERT_GT(::fcntl(reader, F_SETPIPE_SZ, 4096), 0) << std::strerror(errno);

    FbBackupOptions options;
    options.verbose = true;
    // Zero means giving up at the first check, not waiting without a limit.
    options.timeLimitSeconds = 0;
    EXPECT_FALSE(svc.backup(TestDatabase::instance().path(), path(QStringLiteral("limit.fbk")), options));
    EXPECT_TRUE(svc.lastError().text.contains(QStringLiteral("did not end"))) << why(svc.lastError());
    EXPECT_FALSE(svc.isAttached());

    // The engine may open the pipe only after the wait gave up: a blocking reader opens once it has,
    // before the first one goes, so the read below ends with the backup, never before it began.
    const int waiting = ::open(pipe.constData(), O_RDONLY);
    ASSERT_GE(waiting, 0) << std::strerror(errno);
    ::close(reader);
    // This name hides the POSIX function, hence ::read in the loop. The loop ends at 0, which a
    // pipe returns once its last writer has closed it.
    qint64 read = 0;
    std::vector<char> buffer(1 << 16);
    for (ssize_t n; (n = ::read(waiting, buffer.data(), buffer.size())) > 0;)
        read += n;
    ::close(waiting);
    // More than 40,960 bytes, ten times the requested pipe size, so the backup could not have
    // finished while nobody was reading.
    EXPECT_GT(read, 4096 * 10);
    rows("DELETE FROM T_KOPIA WHERE ID >= 1000");
}

// A colon separates the server only where something other than a drive letter or a path stands
// before it. "serwer/3051:C:\Dane\FIRMA.FDB" splits at its first colon and keeps the drive's;
// "C:\Dane\FIRMA.FDB" and "/dane/a:b.fdb" have no server and stay whole.
TEST(ServiceLocation, ServerAndPathOfALocation)
{
    const struct
    {
        const char *location;
        const char *server;
        const char *path;
    } cases[] = {
        {"/dane/FIRMA.FDB", "", "/dane/FIRMA.FDB"},
        {"serwer:/dane/FIRMA.FDB", "serwer", "/dane/FIRMA.FDB"},
        {"serwer/3051:C:\\Dane\\FIRMA.FDB", "serwer/3051", "C:\\Dane\\FIRMA.FDB"},
        {"C:\\Dane\\FIRMA.FDB", "", "C:\\Dane\\FIRMA.FDB"},
        {"/dane/a:b.fdb", "", "/dane/a:b.fdb"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FbService::serverOf(QString::fromUtf8(c.location)), QString::fromUtf8(c.server)) << c.location;
        EXPECT_EQ(FbService::pathOf(QString::fromUtf8(c.location)), QString::fromUtf8(c.path)) << c.location;
    }
}

}   // namespace
