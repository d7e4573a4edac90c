// SPDX-License-Identifier: GPL-3.0-or-later
// The script runner that builds the program's databases.
#include "FbScript.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vyn::fb;

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

TEST(Script, SplitsOnTheCurrentTerminatorOnly)
{
    const QString script = QStringLiteral("-- heading; not a statement\n"
                                          "INSERT INTO T VALUES ('a;b', \"c;d\");\n"
                                          "/* ; */ SELECT q'[;]' FROM X ;\n"
                                          "SET TERM ^ ;\n"
                                          "CREATE PROCEDURE P AS BEGIN X = 1; END^\n"
                                          "set term ;^\n"
                                          "  COMMIT;;\n"
                                          "SELECT 1 FROM Y");
    FbError error;
    const QList<FbScriptStatement> s = splitScript(script, &error);
    EXPECT_FALSE(error);
    ASSERT_EQ(s.size(), 5);
    EXPECT_EQ(s[0].text, QStringLiteral("INSERT INTO T VALUES ('a;b', \"c;d\")"));
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].text, QStringLiteral("SELECT q'[;]' FROM X"));
    EXPECT_EQ(s[1].column, 9);
    EXPECT_EQ(s[2].text, QStringLiteral("CREATE PROCEDURE P AS BEGIN X = 1; END"));
    EXPECT_EQ(s[3].text, QStringLiteral("COMMIT"));
    EXPECT_EQ(s[3].line, 7);
    EXPECT_EQ(s[3].column, 3);
    EXPECT_EQ(s[4].text, QStringLiteral("SELECT 1 FROM Y"));

    splitScript(QStringLiteral("SELECT 1;\nSELECT 'open;\n"), &error);
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 8);
}

TEST(Script, RunsProceduresAndStopsAtTheFailingStatement)
{
    FbAttachment db = TestDatabase::instance().attachment();
    FbScriptRunner runner(db);
    ASSERT_TRUE(runner.runScript(QStringLiteral("CREATE TABLE T_SCRIPT (ID INTEGER NOT NULL, S VARCHAR(10));\n"
                                                "SET TERM !! ;\n"
                                                "CREATE PROCEDURE P_SCRIPT RETURNS (PO_N INTEGER) AS\n"
                                                "BEGIN\n"
                                                "  INSERT INTO T_SCRIPT (ID, S) VALUES (1, ';');\n"
                                                "  SELECT COUNT(*) FROM T_SCRIPT INTO :PO_N;\n"
                                                "  SUSPEND;\n"
                                                "END!!\n"
                                                "SET TERM ; !!\n"
                                                "SELECT * FROM P_SCRIPT;\n")))
        << runner.lastError().toString().toStdString();
    EXPECT_EQ(runner.executedCount(), 3);
    FbTransaction tr(db);
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_SCRIPT WHERE S = ';'")).toInt(), 1);
    tr.commit();

    const QString failing = QStringLiteral("INSERT INTO NO_SUCH (ID) VALUES (1)");
    EXPECT_FALSE(runner.runScript(QStringLiteral("INSERT INTO T_SCRIPT (ID) VALUES (2);\n\n    ") + failing
                                      + QStringLiteral(";\nINSERT INTO T_SCRIPT (ID) VALUES (3);"),
                                  QStringLiteral("02_test.sql")));
    const FbError &e = runner.lastError();
    EXPECT_EQ(e.statement, failing);
    EXPECT_EQ(e.source, QStringLiteral("02_test.sql"));
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.column, 5);
    EXPECT_EQ(e.sqlCode, -204);
    EXPECT_TRUE(e.toString().startsWith(QStringLiteral("02_test.sql:3:5: ")));
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_SCRIPT")).toInt(), 1);   // rolled back

    EXPECT_FALSE(runner.runScript(QStringLiteral("CREATE DATABASE 'x.fdb';")));
    EXPECT_EQ(runner.lastError().line, 1);
    tr.commit();
    EXPECT_TRUE(runner.runScript(QStringLiteral("DROP PROCEDURE P_SCRIPT; DROP TABLE T_SCRIPT;")))
        << runner.lastError().toString().toStdString();
}

TEST(Script, CreatesTheDatabaseAndItsCompanionOrNeither)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("db"));
    writeFile(root + QStringLiteral("/main/02_more.sql"), "INSERT INTO T_A (ID) VALUES (1);\n");
    writeFile(root + QStringLiteral("/main/01_tables.sql"), "CREATE TABLE T_A (ID INTEGER);\n");
    writeFile(root + QStringLiteral("/bin/01_tables.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    FbConnectParams params;
    params.database = dir.filePath(QStringLiteral("Baza Łódź.FDB"));
    FbError error;
    FbCreateOptions options;
    QStringList kroki;   // what a caller's progress is told, folder by folder in name order
    options.beforeScript = [&kroki](const QString &plik, int numer, int ile) {
        kroki << QStringLiteral("%1 %2/%3").arg(plik).arg(numer).arg(ile);
    };
    ASSERT_TRUE(createProgramDatabases(params, root, &error, options)) << error.toString().toStdString();
    EXPECT_EQ(kroki,
              (QStringList{QStringLiteral("01_tables.sql 1/2"), QStringLiteral("02_more.sql 2/2"),
                           QStringLiteral("01_tables.sql 1/1")}));
    const QString companion = dir.filePath(QStringLiteral("bin_Baza Łódź.FDB"));
    EXPECT_EQ(companionDatabasePath(params.database), companion);
    EXPECT_TRUE(QFile::exists(companion));
    FbAttachment db;
    ASSERT_TRUE(db.attach(params));
    FbTransaction tr(db);
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_A")).toInt(), 1);
    // The program's databases wait for the disk on each commit; the tests' own do not.
    const QString forced = QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
    EXPECT_EQ(db.selectValue(tr, forced).toInt(), 1);
    tr.commit();
    db.detach();
    FbAttachment test = TestDatabase::instance().attachment();
    FbTransaction testTr(test);
    EXPECT_EQ(test.selectValue(testTr, forced).toInt(), 0);
    testTr.commit();

    // An existing database is left alone.
    EXPECT_FALSE(createProgramDatabases(params, root, &error));
    EXPECT_TRUE(QFile::exists(params.database));

    writeFile(root + QStringLiteral("/bin/02_bad.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    params.database = dir.filePath(QStringLiteral("INNA.FDB"));
    EXPECT_FALSE(createProgramDatabases(params, root, &error));
    EXPECT_EQ(error.source, QStringLiteral("02_bad.sql"));
    EXPECT_FALSE(QFile::exists(params.database));
    EXPECT_FALSE(QFile::exists(companionDatabasePath(params.database)));

    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer:/data/TARVO.FDB")),
              QStringLiteral("serwer:/data/bin_TARVO.FDB"));
    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer:TARVO")), QStringLiteral("serwer:bin_TARVO"));
    EXPECT_EQ(companionDatabasePath(QStringLiteral("127.0.0.1/3051:TARVO")),
              QStringLiteral("127.0.0.1/3051:bin_TARVO"));
    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer/3051:C:\\db\\TARVO.FDB")),
              QStringLiteral("serwer/3051:C:\\db\\bin_TARVO.FDB"));
}

}   // namespace
