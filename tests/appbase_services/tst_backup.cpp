// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the database: the file name, the once-a-day rule over all workstations, failed
// backups, the default folder, and a backup that restores into a working database.
#include "FbService.h"
#include "Sysdict2Support.h"
#include "uAppKopieZapasowe.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sysdict2;

namespace {

TEST(BackupFileName, DatabaseFileVersionAndStartTime)
{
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
        exec(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
    }
    void TearDown() override
    {
        AppData->Stanowisko()[QStringLiteral("ID")] = WorkstationId;
        SysTest::TearDown();
    }

    static void folderOf(const QString &workstation, const QString &folder)
    {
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
        if (noDateChecking)
            params[QStringLiteral("NO_DATE_CHECKING")] = QString::fromLatin1(noDateChecking);
        return AppKopieZapasowe::Wykonaj(&params, file);
    }
    static int rows() { return count(QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE")); }

    QTemporaryDir dir;
};

TEST_F(Backups, AtMostOnceADayOnAnyWorkstationAndAFailureDoesNotCount)
{
    // Made on another workstation a minute before midnight: yesterday's, by the server's date.
    exec(QStringLiteral("INSERT INTO KOPIE_ZAPASOWE (ID, FK_KMP, PLIK, DATA) "
                        "VALUES (900, 2, 'wczoraj.bak', DATEADD(MINUTE, -1, CAST(CURRENT_DATE AS TIMESTAMP)))"));
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 0);

    folderOf(WorkstationId, dir.filePath(QStringLiteral("brak/katalogu")));
    QString file;
    EXPECT_EQ(backup(nullptr, &file), AppKopieZapasowe::kzpBladKopii);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 0);

    const QString folder = subfolder(QStringLiteral("kopie"));
    folderOf(WorkstationId, folder);
    const int id = backup(nullptr, &file);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(QFileInfo(file).absolutePath(), folder);
    const QString dbFile = QFileInfo(TestDatabase::instance().path()).fileName();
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
    EXPECT_EQ(backup(), AppKopieZapasowe::kzpNiepotrzebna);
    EXPECT_EQ(backup("0"), AppKopieZapasowe::kzpNiepotrzebna);
    EXPECT_EQ(rows(), 2);
    EXPECT_GT(backup("1"), id);
    EXPECT_EQ(AppKopieZapasowe::KopieZDzisiaj(), 2);

    AppData->Stanowisko()[QStringLiteral("ID")] = QStringLiteral("404");
    EXPECT_EQ(backup("1"), AppKopieZapasowe::kzpBrakStanowiska);
    EXPECT_EQ(rows(), 3);
}

TEST_F(Backups, DefaultFolderIsMadeAndKeptAndTheBackupRestores)
{
    const QString defaultFolder = AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH"));
    ASSERT_FALSE(defaultFolder.isEmpty());
    QDir(defaultFolder).removeRecursively();
    folderOf(WorkstationId, QString());

    QString file;
    const int id = backup("1", &file);
    ASSERT_GT(id, 0);
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(defaultFolder).absoluteFilePath());
    EXPECT_EQ(value(QStringLiteral("SELECT SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE ID = 1")).toString(),
              defaultFolder);

    vyn::fb::FbService service;
    ASSERT_TRUE(service.attach(TestDatabase::instance().params())) << service.lastError().toString().toStdString();
    const QString restored = dir.filePath(QStringLiteral("ODTWORZONA.FDB"));
    ASSERT_TRUE(service.restore(file, restored)) << service.lastError().toString().toStdString();

    vyn::fb::FbConnectParams params = TestDatabase::instance().params();
    params.database = restored;
    vyn::fb::FbAttachment copy;
    ASSERT_TRUE(copy.attach(params)) << copy.lastError().toString().toStdString();
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT KOD FROM KOMPUTERY WHERE ID = 1")).toString(), QStringLiteral("KMP1"));
    // The row was written before the backup started, so the copy knows its own file.
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT PLIK FROM KOPIE_ZAPASOWE WHERE ID = %1").arg(id)).toString(),
              QFileInfo(file).fileName());
    EXPECT_EQ(valueIn(copy, QStringLiteral("SELECT WERSJA_PELNA FROM WERSJA")).toString(), programVersion());
    copy.dropDatabase();
}

} // namespace
