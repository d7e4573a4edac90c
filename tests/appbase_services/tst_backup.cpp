// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the database: the file name, the once-a-day rule over all workstations, failed
// backups, the default folder, and a backup that restores into a working database.
#include "DialogExec.h"
#include "FbService.h"
#include "IniFile.h"
#include "Sysdict2Support.h"
#include "uAppKopieZapasowe.h"
#include "uAppLogLogin.h"
#include "ufrBazaNowa.h"
#include "uvynDbTechIBC.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/stat.h>

using namespace sysdict2;

namespace {

// Checks AppKopieZapasowe from naming a backup file to restoring it. The Backups fixture empties
// KOPIE_ZAPASOWE before a test, points a workstation at a folder through its KOMPUTERY row and
// calls Wykonaj, whose result is either the ID of the new row or one of the kzp codes. The tests
// compare that result with the files on disk, the rows in the table and, in two of them, a
// restored copy of the database. One test starts this same program again as a child process,
// running only the disabled test, and kills it during the backup.
int modeOf(const QString &path)
{
    struct stat st
    {};
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // failed stat gives -1, which equals no mode, so a missing file fails the comparison.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST(BackupFileName, DatabaseFileVersionAndStartTime)
{
    // Single-digit month, day and second show that the name pads them with zeros: 1 March,
    // 12:30:05 becomes 2015-03-01_12-30-05.
    const QDateTime afternoon(QDate(2015, 3, 1), QTime(12, 30, 5));
    const QDateTime night(QDate(2015, 12, 31), QTime(23, 59, 9));
    const struct
    {
        const char *location;
        QDateTime start;
        const char *name;
    } cases[] = {
        {"BAZA.FDB", afternoon, "BAZA.FDB_v2.5.12_2015-03-01_12-30-05.bak"},
        {"C:\\db\\BAZA.FDB", afternoon, "BAZA.FDB_v2.5.12_2015-03-01_12-30-05.bak"},
        {"srv:C:\\db\\firma.fdb", night, "firma.fdb_v2.5.12_2015-12-31_23-59-09.bak"},
        {"/var/lib/tarvo/firma.fdb", night, "firma.fdb_v2.5.12_2015-12-31_23-59-09.bak"},
        {"srv:/data/firma.fdb", night, "firma.fdb_v2.5.12_2015-12-31_23-59-09.bak"},
    };
    // Whatever stands before the file name must go, be it a server prefix, a drive or a path with
    // either kind of slash; the letter case of the name stays.
    for (const auto &c : cases)
        EXPECT_EQ(AppKopieZapasowe::NazwaPliku(QString::fromLatin1(c.location), QStringLiteral("2.5.12"), c.start),
                  QString::fromLatin1(c.name))
            << c.location;
}

class Backups : public SysTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The once-a-day rule counts rows of this table, so a backup left by an earlier test would
        // make the next one unnecessary.
        exec(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
    }
    void TearDown() override
    {
        // AppData outlives the test, and one test switches to workstations 2 and 404. The base
        // TearDown follows, as it checks that no message was left.
        AppData->Stanowisko()[QStringLiteral("ID")] = WorkstationId;
        SysTest::TearDown();
    }

    static void folderOf(const QString &workstation, const QString &folder)
    {
        // An empty folder is stored as NULL, which makes the backup fall back to the default
        // folder. Both values go into one arg call, so a percent sign and digit inside the folder
        // name are not taken for a placeholder.
        exec(QStringLiteral("UPDATE KOMPUTERY SET SCIEZKA_KOPII_ZAPASOWYCH = %1 WHERE ID = %2")
                 .arg(folder.isEmpty() ? QStringLiteral("NULL") : u'\'' + folder + u'\'', workstation));
    }
    QString subfolder(const QString &name) const
    {
        QDir(dir.path()).mkdir(name);
        return dir.filePath(name);
    }
    static int backup(const char *noDateChecking = nullptr, QString *file = nullptr)
    {
        std::map<QString, QString> params;
        // With a null pointer the parameter is left out altogether, which is a different case from
        // passing "0"; the tests try both.
        if (noDateChecking)
            params[QStringLiteral("NO_DATE_CHECKING")] = QString::fromLatin1(noDateChecking);
        return AppKopieZapasowe::Wykonaj(&params, file);
    }
    static int rows() { return count(QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE")); }

    // Made anew for each test and deleted with it, together with the backups and restored
    // databases placed inside.
    QTemporaryDir dir;
};

TEST_F(Backups, AtMostOnceADayOnAnyWorkstationAndAFailureDoesNotCount)
{
    // Made on another workstation a minute before midnight: yesterday's, by the server's date.
    exec(QStringLiteral("INSERT INTO KOPIE_ZAPASOWE (ID, FK_KMP, PLIK, DATA) "
                        "VALUES (900, 2, 'wczoraj.bak', DATEADD(MINUTE, -1, CAST(CURRENT_DATE AS TIMESTAMP)))"));
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 0);

    // A folder that cannot be made (a file stands in its path): no file, no row.
    QFile blocker(dir.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a plain file, so the folder cannot be created whatever rights the
    // process has.
    folderOf(WorkstationId, dir.filePath(QStringLiteral("plik/katalog")));
    QString file;
    EXPECT_EQ(backup(nullptr, &file), AppKopieZapasowe::kzpBrakKataloguStanowiska);
    EXPECT_TRUE(file.isEmpty());
    // The one row is yesterday's, inserted above; the failed attempt added nothing.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 0);

    const QString folder = subfolder(QStringLiteral("kopie"));
    folderOf(WorkstationId, folder);
    // The date check stays on here, so success also proves that neither yesterday's row nor the
    // failed attempt uses up the day.
    const int id = backup(nullptr, &file);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(QFileInfo(file).absolutePath(), folder);
    const QString dbFile = QFileInfo(TestDatabase::instance().path()).fileName();
    // The file name and the version contain dots, which must be escaped to match only themselves.
    // The anchored pattern rejects anything before or after the expected name.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(
                                       QRegularExpression::escape(dbFile + QStringLiteral("_v") + programVersion())
                                       + QStringLiteral("_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.bak")))
                    .match(QFileInfo(file).fileName())
                    .hasMatch())
        << file.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT FK_KMP || '|' || KOD || '|' || SCIEZKA || '|' || PLIK || '|' "
                                   "|| IIF(DATA_ = CURRENT_DATE, 'dziś', 'inny') FROM V_KOPIE_ZAPASOWE WHERE ID = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("1|KMP1|%1|%2|dziś").arg(folder, QFileInfo(file).fileName()));
    EXPECT_EQ(value(QStringLiteral("SELECT UZT_ID FROM KOPIE_ZAPASOWE WHERE ID = %1").arg(id)).toString(), UserId);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = 234 AND ID_REKORDU = %1 "
                                   "AND STATUS_ZMIANY = 0")
                        .arg(id)),
              1);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 1);

    // The day is done, for the second workstation too, unless the date check is turned off.
    AppData->Stanowisko()[QStringLiteral("ID")] = QStringLiteral("2");
    folderOf(QStringLiteral("2"), subfolder(QStringLiteral("drugie")));
    // A missing parameter and "0" both keep the date check on. The row count stays at 2,
    // yesterday's and today's, although the workstation and its folder are different.
    EXPECT_EQ(backup(), AppKopieZapasowe::kzpNiepotrzebna);
    EXPECT_EQ(backup("0"), AppKopieZapasowe::kzpNiepotrzebna);
    EXPECT_EQ(rows(), 2);
    EXPECT_GT(backup("1"), id);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 2);

    // No workstation has this ID. The date check is off, because with today's backups already made
    // the call could otherwise end as unnecessary before it looks for the workstation.
    AppData->Stanowisko()[QStringLiteral("ID")] = QStringLiteral("404");
    EXPECT_EQ(backup("1"), AppKopieZapasowe::kzpBrakStanowiska);
    EXPECT_EQ(rows(), 3);
}

TEST_F(Backups, DefaultFolderIsMadeAndKeptAndTheBackupRestores)
{
    const QString defaultFolder = AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH"));
    ASSERT_FALSE(defaultFolder.isEmpty());
    // Removed first, so that finding the folder afterwards proves the backup made it, with the
    // mode checked below.
    QDir(defaultFolder).removeRecursively();
    folderOf(WorkstationId, QString());

    QString file;
    const int id = backup("1", &file);
    ASSERT_GT(id, 0);
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(defaultFolder).absoluteFilePath());
    // The whole database: the folder and the file are the owner's only.
    EXPECT_EQ(modeOf(defaultFolder), 0700);
    EXPECT_EQ(modeOf(file), 0600);
    // The default folder is written back to the workstation's row, which held NULL before the
    // backup.
    EXPECT_EQ(value(QStringLiteral("SELECT SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE ID = 1")).toString(),
              defaultFolder);

    vyn::fb::FbService service;
    ASSERT_TRUE(service.attach(TestDatabase::instance().params())) << service.lastError().toString().toStdString();
    // Restored under a new name beside the test's other files, so the working database is
    // untouched while the copy is opened and queried.
    const QString restored = dir.filePath(QStringLiteral("ODTWORZONA.FDB"));
    ASSERT_TRUE(service.restore(file, restored)) << service.lastError().toString().toStdString();

    vyn::fb::FbConnectParams params = TestDatabase::instance().params();
    params.database = restored;
    vyn::fb::FbAttachment copy;
    ASSERT_TRUE(copy.attach(params)) << copy.lastError().toString().toStdString();
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT KOD FROM KOMPUTERY WHERE ID = 1")).toString(),
              QStringLiteral("KMP1"));
    // The row is written once the backup is complete: the copy does not hold it.
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE WHERE ID = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT WERSJA_PELNA FROM WERSJA")).toString(), programVersion());
    copy.dropDatabase();
}

// The parent test passes the backup folder to its child process through this environment variable;
// without it the child's test stops at its first assertion.
const char kChildFolder[] = "TARVO_BACKUP_CHILD";

// Run by the test below in a process of its own: grows its database to take a while to back up,
// then backs it up into the folder named by TARVO_BACKUP_CHILD, where it is killed. Run only as
// that process.
// Both back-ends connected as a definition's program user (with the role) while it lives; then as before.
class JakoUzytkownikProgramu
{
public:
    // Saves the settings of both connections before PolaczZBaza can replace them, then connects
    // through a temporary ini section. A test has to keep the object alive for as long as it wants
    // to work as that user.
    JakoUzytkownikProgramu(const QString &uzytkownik, const QString &administrator)
    {
        for (TvynDbTechIBC *dbt : {AppDM->DbT, AppDM->DbTBin})
            m_bylo.push_back({dbt, dbt->Path, dbt->User, dbt->Password, dbt->Role});
        vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
        const QString sekcja = QStringLiteral("KOPIA");
        bazy.WriteString(sekcja, QStringLiteral("lokalizacja"), TestDatabase::instance().path());
        bazy.WriteString(sekcja, QStringLiteral("dbuzytkownik"), administrator);
        bazy.WriteString(sekcja, QStringLiteral("dbuzytkownik_programu"), uzytkownik);
        AppLog::PolaczZBaza(&bazy, sekcja, QString());
        // The section is needed only for connecting. It is gone by the time a backup runs, so the
        // administrator's name must have been taken over during PolaczZBaza.
        bazy.EraseSection(sekcja);
    }
    // Order matters: both connections are closed, then the saved settings are put back, and only
    // then does Connect use them. A failure is reported with EXPECT, since the ASSERT macros
    // return from the function and cannot be used in a destructor.
    ~JakoUzytkownikProgramu()
    {
        AppLog::RozlaczBaze();
        for (const Bylo &b : m_bylo) {
            b.dbt->Path = b.path;
            b.dbt->User = b.user;
            b.dbt->Password = b.password;
            b.dbt->Role = b.role;
            EXPECT_EQ(b.dbt->Connect(), 0);
        }
    }
    // A copy would run the destructor a second time, closing and reopening the connections once
    // more.
    JakoUzytkownikProgramu(const JakoUzytkownikProgramu &) = delete;
    JakoUzytkownikProgramu &operator=(const JakoUzytkownikProgramu &) = delete;

private:
    struct Bylo
    {
        TvynDbTechIBC *dbt;
        QString path, user, password, role;
    };
    std::vector<Bylo> m_bylo;
};

// The program's own user may not back up: the backup runs as the definition's administrator, or,
// when the definition names none, as the one the person gives; no answer, no backup.
TEST_F(Backups, AsTheProgramsUserTheBackupRunsAsTheAdministrator)
{
    // Roles belong to a single database, so the grant is made in the main one and again in the
    // companion. Both must be committed before the user connects with that role.
    const QString program = QStringLiteral("TARVO_PRGKOPIA");
    exec(QStringLiteral("GRANT %1 TO USER %2").arg(RolaProgramu(), program));
    {
        vyn::fb::FbAttachment bin = TestDatabase::instance().companion();
        vyn::fb::FbTransaction tr(bin);
        ASSERT_TRUE(bin.execute(tr, QStringLiteral("GRANT %1 TO USER %2").arg(RolaProgramu(), program)) && tr.commit())
            << bin.lastError().toString().toStdString();
    }
    // In the first case login is empty although no question is expected: if one did appear it
    // would be cancelled, and both the count and the result would show it.
    const struct
    {
        const char *opis;
        const char *administrator;      // the definition's dbuzytkownik
        std::optional<QString> login;   // typed into the question; none: cancelled
        int pytania;
        bool wykonana;
    } przypadki[] = {
        {"the definition's administrator", "SYSDBA", std::nullopt, 0, true},
        {"none in the definition: given", "", QStringLiteral("SYSDBA"), 1, true},
        {"none in the definition: cancelled", "", std::nullopt, 1, false},
    };
    int numer = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A folder of its own: two backups of one second would have one name.
        folderOf(WorkstationId, subfolder(QStringLiteral("jako_program_%1").arg(++numer)));
        const int przed = rows();
        int pytania = 0;
        QString file;
        int wynik = 0;
        {
            // The inner block ends this object's life before the checks, so rows() below counts
            // over the restored connection again.
            const JakoUzytkownikProgramu jako(program, QString::fromLatin1(p.administrator));
            QString kto;
            AppDM->DbT->SelField(QStringLiteral("SELECT TRIM(CURRENT_USER) || '/' || TRIM(CURRENT_ROLE) FROM "
                                                "RDB$DATABASE"),
                                 kto, false);
            // Makes sure the connection really runs as the program's user with its role. Otherwise
            // the backup could succeed with the earlier user's rights and prove nothing.
            ASSERT_EQ(kto, program + u'/' + RolaProgramu());
            // Replaces the running of dialogs, so the question is answered in code and counted.
            // The lambda refers to local variables, hence the previous function is put back right
            // after the backup.
            const vyn::rtl::DialogExecFunction poprzednia = vyn::rtl::setDialogExecFunction([&](QDialog &okno) {
                ++pytania;
                EXPECT_EQ(okno.windowTitle(), QStringLiteral("Kopia zapasowa bazy danych"));
                if (!p.login)
                    return int(QDialog::Rejected);
                okno.findChild<QLineEdit *>(QStringLiteral("edLogin"))->setText(*p.login);
                okno.findChild<QLineEdit *>(QStringLiteral("edHaslo"))->setText(QStringLiteral("dowolne"));
                return int(QDialog::Accepted);
            });
            wynik = backup("1", &file);
            vyn::rtl::setDialogExecFunction(poprzednia);
        }
        EXPECT_EQ(pytania, p.pytania);
        if (p.wykonana) {
            EXPECT_GT(wynik, 0);
            EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
            EXPECT_EQ(rows(), przed + 1);
        } else {
            // Cancelling has to leave no trace: neither a finished file, nor a partial one, nor a
            // row.
            EXPECT_EQ(wynik, AppKopieZapasowe::kzpBezAdministratora);
            EXPECT_FALSE(QFile::exists(file));
            EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
            EXPECT_EQ(rows(), przed);
        }
    }
}

// The DISABLED_ prefix keeps this out of ordinary runs; the parent test names it in the filter and
// adds the flag that lets disabled tests run.
TEST_F(Backups, DISABLED_ChildBacksUpALargeDatabase)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    ASSERT_FALSE(folder.isEmpty()) << "started by AKilledBackupDoesNotCount only";
    // Many small records: slow to back up for their size, quick to write in one statement.
    exec(QStringLiteral("CREATE TABLE T_BALAST (ID INTEGER, DANE CHAR(36))"));
    // The loop runs inside the server, so 150000 rows need one statement instead of as many round
    // trips. Each row holds a UUID in its 36-character text form.
    exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 150000) DO BEGIN "
                        "INSERT INTO T_BALAST (ID, DANE) VALUES (:I, UUID_TO_CHAR(GEN_UUID())); I = I + 1; END END"));
    folderOf(WorkstationId, folder);
    // Where the killed child's database lies, for the parent to check and remove.
    QFile where(QDir(folder).filePath(QStringLiteral("baza.txt")));
    // Written and closed before the backup starts. Once the parent sees a partial backup, this
    // file is therefore complete and can be read after the kill.
    ASSERT_TRUE(where.open(QIODevice::WriteOnly));
    where.write(TestDatabase::instance().path().toUtf8());
    where.close();
    backup("1");
}

// A backup still being written carries the .part ending, so these files mark one that is running
// or was cut short.
QStringList partialFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files);
}

TEST_F(Backups, AKilledBackupDoesNotCountAndTheNextRunMakesAFullOne)
{
    const QString folder = subfolder(QStringLiteral("przerwana"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    // The killed child cannot clean up: its temporary folders go with this test's folder.
    const QString childTemp = subfolder(QStringLiteral("tmp"));
    env.insert(QStringLiteral("TMPDIR"), childTemp);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=Backups.DISABLED_ChildBacksUpALargeDatabase")});
    ASSERT_TRUE(child.waitForStarted());
    // Killed once the engine has begun writing the backup.
    QString partial;
    // Looks every 2 ms for a partial file that already has content, for at most 120 seconds. An
    // empty file is not enough, as the kill should come while data is being written.
    for (QDeadlineTimer deadline(120000); partial.isEmpty() && !deadline.hasExpired(); QThread::msleep(2)) {
        for (const QString &name : partialFiles(folder))
            if (QFileInfo(QDir(folder).filePath(name)).size() > 0)
                partial = QDir(folder).filePath(name);
        // A child that has ended will write nothing more, so waiting out the deadline would be
        // useless; the assertion below then reports the missing partial file.
        if (child.state() == QProcess::NotRunning)
            break;
    }
    ::kill(pid_t(child.processId()), SIGKILL);
    // Waits until the process is really gone, so that nothing changes in the folder while it is
    // examined.
    child.waitForFinished();
    ASSERT_FALSE(partial.isEmpty()) << "the child wrote no backup";
    EXPECT_TRUE(QFile::exists(partial));
    // The .bak name must not appear before a backup is complete, so an interrupted one cannot be
    // mistaken for a usable file.
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files).isEmpty());

    // The killed run left no row in its database.
    QFile where(QDir(folder).filePath(QStringLiteral("baza.txt")));
    ASSERT_TRUE(where.open(QIODevice::ReadOnly));
    const QString childDatabase = QString::fromUtf8(where.readAll());
    where.close();
    where.remove();
    {
        // Opens the child's own database with this test's server settings. The block closes the
        // connection before the database's folder is removed.
        vyn::fb::FbConnectParams params = TestDatabase::instance().params();
        params.database = childDatabase;
        vyn::fb::FbAttachment db;
        ASSERT_TRUE(db.attach(params)) << db.lastError().toString().toStdString();
        EXPECT_EQ(valueIn(db, QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE")).toInt(), 0);
    }
    QDir(QFileInfo(childDatabase).absolutePath()).removeRecursively();

    // The next daily run cleans up and makes the day's backup, which restores.
    folderOf(WorkstationId, folder);
    QString file;
    const int id = backup(nullptr, &file);
    ASSERT_GT(id, 0);
    // The partial file was still there after the kill, so it is this second backup that removed
    // it.
    EXPECT_TRUE(partialFiles(folder).isEmpty());
    // The main file and the attachments database's beside it.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name),
              QStringList({QFileInfo(file).fileName(), QStringLiteral("bin_") + QFileInfo(file).fileName()}));
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 1);

    vyn::fb::FbService service;
    ASSERT_TRUE(service.attach(TestDatabase::instance().params())) << service.lastError().toString().toStdString();
    const QString restored = dir.filePath(QStringLiteral("PO_PRZERWANIU.FDB"));
    ASSERT_TRUE(service.restore(file, restored)) << service.lastError().toString().toStdString();
    vyn::fb::FbConnectParams params = TestDatabase::instance().params();
    params.database = restored;
    vyn::fb::FbAttachment copy;
    ASSERT_TRUE(copy.attach(params)) << copy.lastError().toString().toStdString();
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT KOD FROM KOMPUTERY WHERE ID = 1")).toString(),
              QStringLiteral("KMP1"));
    copy.dropDatabase();
}

}   // namespace
