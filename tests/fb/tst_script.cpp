// SPDX-License-Identifier: GPL-3.0-or-later
// The script runner that builds the program's databases and the run order of its script folders.
#include "FbScript.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vyn::fb;

namespace {

// The parent folders are made first, because QFile::open creates the file but not the folders
// above it. ASSERT_TRUE leaves only this helper, so after a failed open the calling test carries
// on without the file, with the failure recorded. The file is closed on return, so its text is
// complete when the caller reads it.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The script puts semicolons where they must not split: in a line comment, a block comment,
// single, double and q'[...]' quotes, and a procedure body while the terminator is ^.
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
    // Five statements come out of eight lines: INSERT, SELECT, CREATE PROCEDURE, COMMIT and the
    // last SELECT, which needs no terminator at the end of the script. The two SET TERM lines, in
    // either letter case, steer the splitter and are not returned, nor is the empty statement
    // between the two semicolons after COMMIT.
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
    // The table, the procedure and the SELECT are counted; the two SET TERM lines are not.
    EXPECT_EQ(runner.executedCount(), 3);
    FbTransaction tr(db);
    // The row is written by the procedure's body, so finding it shows that the SELECT really ran
    // the procedure and that its work was committed. The value ';' shows that the literal inside
    // the body came through the splitting whole.
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_SCRIPT WHERE S = ';'")).toInt(), 1);
    tr.commit();

    // Kept apart from the script so that the reported statement can be compared with exactly this
    // text, without the blank space before it or the terminator after it.
    const QString failing = QStringLiteral("INSERT INTO NO_SUCH (ID) VALUES (1)");
    EXPECT_FALSE(runner.runScript(QStringLiteral("INSERT INTO T_SCRIPT (ID) VALUES (2);\n\n    ") + failing
                                      + QStringLiteral(";\nINSERT INTO T_SCRIPT (ID) VALUES (3);"),
                                  QStringLiteral("02_test.sql")));
    const FbError &e = runner.lastError();
    EXPECT_EQ(e.statement, failing);
    EXPECT_EQ(e.source, QStringLiteral("02_test.sql"));
    EXPECT_EQ(e.line, 3);
    EXPECT_EQ(e.column, 5);
    // Firebird's SQL code for an unknown table, so the engine's own code has to survive into the
    // error beside the position.
    EXPECT_EQ(e.sqlCode, -204);
    EXPECT_TRUE(e.toString().startsWith(QStringLiteral("02_test.sql:3:5: ")));
    // The count stays at the single row the procedure wrote: row 2 was inserted before the failure
    // and is undone, and row 3 comes after it and is never reached. The transaction object is used
    // again here after its commit.
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_SCRIPT")).toInt(), 1);   // rolled back

    // A refused statement also has to carry its line, as a failing one does.
    EXPECT_FALSE(runner.runScript(QStringLiteral("CREATE DATABASE 'x.fdb';")));
    EXPECT_EQ(runner.lastError().line, 1);
    // The count above read T_SCRIPT in this transaction; it is ended before the DROP, since an
    // open transaction can keep the table in use.
    tr.commit();
    // The procedure goes first because its body depends on the table.
    EXPECT_TRUE(runner.runScript(QStringLiteral("DROP PROCEDURE P_SCRIPT; DROP TABLE T_SCRIPT;")))
        << runner.lastError().toString().toStdString();
}

// Metadata changes are committed in runs, yet a script does what it did with a commit after each:
// rows written after changes see their tables, a ROLLBACK keeps the changes before it, and a failure
// (at its statement or, as the engine checks some changes, at the commit) names its own statement and
// leaves committed what the statements before it committed.
TEST(Script, MetadataChangesCommitInRunsAsEachAlone)
{
    const struct
    {
        const char *name;
        const char *script;
        const char *failing;   // nullptr: the script succeeds
        // Line of the failing statement within the script, from 1; not looked at when the script
        // succeeds.
        int line;
        // Comma separated and in name order, because it is compared as one string with the result
        // of the names query. The clean-up also reads it and tells views from tables by the first
        // letter.
        const char *objects;   // of the case's names, existing afterwards
        const char *rows;      // SELECT COUNT(*) FROM <rows> afterwards, 1 when empty
        int count;
    } cases[] = {
        {"rows after changes",
         "CREATE TABLE T_RUN_A (ID INTEGER NOT NULL);\nCREATE INDEX IX_RUN_A ON T_RUN_A (ID);\n"
         "INSERT INTO T_RUN_A (ID) VALUES (1);\nCREATE VIEW V_RUN_A AS SELECT ID FROM T_RUN_A;\n"
         "INSERT INTO T_RUN_A (ID) SELECT ID + 1 FROM V_RUN_A;\n",
         nullptr, 0, "IX_RUN_A,T_RUN_A,V_RUN_A", "T_RUN_A", 2},
        {"failing at the commit",
         "CREATE TABLE T_RUN_B (ID INTEGER);\nINSERT INTO T_RUN_B VALUES (1);\n"
         "INSERT INTO T_RUN_B VALUES (1);\nCREATE TABLE T_RUN_B2 (ID INTEGER);\n"
         "CREATE UNIQUE INDEX UX_RUN_B ON T_RUN_B (ID);\nCREATE TABLE T_RUN_B3 (ID INTEGER);\n",
         "CREATE UNIQUE INDEX UX_RUN_B ON T_RUN_B (ID)", 5, "T_RUN_B,T_RUN_B2", "T_RUN_B", 2},
        {"failing at its statement",
         "CREATE TABLE T_RUN_C (ID INTEGER);\nCREATE TABLE T_RUN_C2 (ID INTEGER);\n"
         "CREATE VIEW V_RUN_C AS SELECT NO_SUCH FROM T_RUN_C;\n",
         "CREATE VIEW V_RUN_C AS SELECT NO_SUCH FROM T_RUN_C", 3, "T_RUN_C,T_RUN_C2", "", 1},
        {"rollback after changes", "CREATE TABLE T_RUN_D (ID INTEGER);\nROLLBACK;\nINSERT INTO T_RUN_D VALUES (1);\n",
         nullptr, 0, "T_RUN_D", "T_RUN_D", 1},
    };
    FbAttachment db = TestDatabase::instance().attachment();
    // Collects relations and indices by the cases' name prefixes into one string. TRIM removes the
    // padding of the system tables' names, and the inner ORDER BY gives the order in which the
    // expected lists are written.
    const QString names = QStringLiteral(
        "SELECT LIST(TRIM(N), ',') FROM (SELECT RDB$RELATION_NAME AS N FROM RDB$RELATIONS UNION ALL SELECT "
        "RDB$INDEX_NAME FROM RDB$INDICES ORDER BY 1) WHERE N STARTING WITH 'T_RUN_' OR N STARTING WITH 'V_RUN_' OR N "
        "STARTING WITH 'IX_RUN_' OR N STARTING WITH 'UX_RUN_'");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new runner for each case, so that no error or state of the case before is carried
        // over.
        FbScriptRunner runner(db);
        const bool ran = runner.runScript(QString::fromUtf8(c.script));
        EXPECT_EQ(ran, c.failing == nullptr) << runner.lastError().toString().toStdString();
        if (c.failing) {
            EXPECT_EQ(runner.lastError().statement, QLatin1String(c.failing));
            EXPECT_EQ(runner.lastError().line, c.line);
        }
        // Separate from the runner's own work, so the checks below see what the script left
        // committed.
        FbTransaction tr(db);
        EXPECT_EQ(db.selectValue(tr, names).toString(), QLatin1String(c.objects));
        if (*c.rows) {
            EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.rows)).toInt(),
                      c.count);
        }
        // Ended before the drops, because it has just read the table that is about to go.
        tr.commit();
        QStringList drops;
        // Views are put at the front and tables at the back, so that a view is dropped before the
        // table it selects from. Indices match neither letter and are passed over, since they
        // vanish with their table: "IX_RUN_A,T_RUN_A,V_RUN_A" becomes DROP VIEW V_RUN_A, then DROP
        // TABLE T_RUN_A.
        for (const QString &object : QString::fromLatin1(c.objects).split(u','))
            if (object.startsWith(u'V'))
                drops.prepend(QStringLiteral("DROP VIEW ") + object + u';');
            else if (object.startsWith(u'T'))
                drops << QStringLiteral("DROP TABLE ") + object + u';';
        // The clean-up is checked too, because the names query covers all cases at once and an
        // object left behind would turn up in the next case's list.
        EXPECT_TRUE(runner.runScript(drops.join(u'\n'))) << runner.lastError().toString().toStdString();
    }
}

TEST(Script, CreatesTheDatabaseAndItsCompanionOrNeither)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("db"));
    // Written before 01_tables.sql on purpose: its INSERT needs the table made there, so the build
    // succeeds only if scripts run in name order and not in order of creation.
    writeFile(root + QStringLiteral("/main/02_more.sql"), "INSERT INTO T_A (ID) VALUES (1);\n");
    writeFile(root + QStringLiteral("/main/01_tables.sql"), "CREATE TABLE T_A (ID INTEGER);\n");
    writeFile(root + QStringLiteral("/bin/01_tables.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    FbConnectParams params;
    // A space and letters outside ASCII, so the path has to survive its way to the engine and back
    // for the companion as well.
    params.database = dir.filePath(QStringLiteral("Baza Łódź.FDB"));
    FbError error;
    FbCreateOptions options;
    QStringList kroki;   // what a caller's progress is told, folder by folder in name order
    options.beforeScript = [&kroki](const QString &plik, int numer, int ile) {
        kroki << QStringLiteral("%1 %2/%3").arg(plik).arg(numer).arg(ile);
    };
    ASSERT_TRUE(createProgramDatabases(params, root, &error, options)) << error.toString().toStdString();
    // The numbering starts again with each folder: two scripts of main give 1/2 and 2/2, then the
    // one script of bin gives 1/1.
    EXPECT_EQ(kroki,
              (QStringList{QStringLiteral("01_tables.sql 1/2"), QStringLiteral("02_more.sql 2/2"),
                           QStringLiteral("01_tables.sql 1/1")}));
    // The prefix goes on the file name alone; the companion lies in the same folder as the main
    // database.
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

    // 01_tables.sql of the same folder already creates BINARIA, so this second CREATE TABLE fails
    // while the companion is being built, after main's scripts. Both files must then be gone, the
    // finished main database included.
    writeFile(root + QStringLiteral("/bin/02_bad.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    params.database = dir.filePath(QStringLiteral("INNA.FDB"));
    EXPECT_FALSE(createProgramDatabases(params, root, &error));
    EXPECT_EQ(error.source, QStringLiteral("02_bad.sql"));
    EXPECT_FALSE(QFile::exists(params.database));
    EXPECT_FALSE(QFile::exists(companionDatabasePath(params.database)));

    // In the four paths here the prefix comes after the last slash, backslash or colon. A server
    // name, and a port written after a slash, stay as they are.
    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer:/data/TARVO.FDB")),
              QStringLiteral("serwer:/data/bin_TARVO.FDB"));
    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer:TARVO")), QStringLiteral("serwer:bin_TARVO"));
    // The slash here belongs to the port, so looking for the last slash alone would put the prefix
    // before 3051.
    EXPECT_EQ(companionDatabasePath(QStringLiteral("127.0.0.1/3051:TARVO")),
              QStringLiteral("127.0.0.1/3051:bin_TARVO"));
    EXPECT_EQ(companionDatabasePath(QStringLiteral("serwer/3051:C:\\db\\TARVO.FDB")),
              QStringLiteral("serwer/3051:C:\\db\\bin_TARVO.FDB"));
}

}   // namespace

// ---- the run order of a script folder (its ORDER file) and one creating script per object ----

namespace {

// What is wrong with a script folder: the fault of its run order, then each object created by two
// scripts. Empty when nothing is.
QStringList faultsOf(const QString &folder)
{
    FbError error;
    const QStringList order = scriptOrder(folder, &error);
    // Without a valid order there is no list of scripts to read, so the fault of the order is the
    // only one returned.
    if (error)
        return {error.text};
    QStringList faults;
    // Kind and name of an object, mapped to the script that created it first.
    QHash<QString, QString> createdBy;
    for (const QString &script : order) {
        QFile file(QDir(folder).filePath(script));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("cannot read ") + script};
        const QList<FbScriptStatement> statements = splitScript(QString::fromUtf8(file.readAll()), &error);
        if (error)
            return {script + QStringLiteral(": ") + error.text};
        for (const FbScriptStatement &s : statements) {
            const FbCreatedObject created = createdObject(s.text);
            // Statements that create nothing are passed over, and so is CREATE OR ALTER, which may
            // rightly redefine an object from an earlier script.
            if (created.kind.isEmpty() || created.orAlter)
                continue;
            // The kind is part of the key, so a table and an index may share a name. Matching
            // relies on createdObject giving one spelling: the cases below expect "create table
            // t_a" to meet TABLE T_A, and CREATE GENERATOR to meet SEQUENCE.
            const QString object = created.kind + u' ' + created.name;
            const auto first = createdBy.constFind(object);
            // The first creator stays in the table, so a third script would also be reported
            // against the first. Two creations within one script count as a fault too, with that
            // script named twice.
            if (first == createdBy.cend())
                createdBy.insert(object, script);
            else
                faults << QStringLiteral("%1 created in %2 and %3").arg(object, *first, script);
        }
    }
    return faults;
}

// One script folder to build, with the run order and the faults expected of it.
struct OrderCase
{
    const char *name;
    QList<std::pair<QString, QByteArray>> files;   // path below the folder, text
    // Emptiness has a meaning: the test expects an error from scriptOrder exactly when this list
    // is empty.
    QStringList order;                             // what scriptOrder gives; empty on a fault
    // What faultsOf returns, in the order found. It can be filled while the order is valid, as
    // when two scripts create the same object.
    QStringList faults;
};

}   // namespace

TEST(ScriptOrder, ListsTheScriptsAndRefusesAFaultyOrder)
{
    const QByteArray table = "CREATE TABLE T_A (ID INTEGER);\n";
    const QByteArray other = "CREATE TABLE T_B (ID INTEGER);\n";
    const QList<OrderCase> cases = {
        {"listed in order, sub-folders and comments",
         {{"ORDER", "# the tables first\nsub/z.sql   # T_B\n\n  a.sql\n"}, {"sub/z.sql", other}, {"a.sql", table}},
         {"sub/z.sql", "a.sql"},
         {}},
        {"no ORDER: the folder's own scripts in name order",
         {{"b.sql", other}, {"a.sql", table}, {"sub/c.sql", "bad"}},
         {"a.sql", "b.sql"},
         {}},
        {"a script not listed",
         {{"ORDER", "a.sql\n"}, {"a.sql", table}, {"sub/b.sql", other}},
         {},
         {"not listed: sub/b.sql"}},
        {"a script listed twice",
         {{"ORDER", "a.sql\nb.sql\na.sql # again\n"}, {"a.sql", table}, {"b.sql", other}},
         {},
         {"listed twice: a.sql (line 3)"}},
        {"a listed file missing",
         {{"ORDER", "a.sql\ngone.sql\n"}, {"a.sql", table}},
         {},
         {"listed but missing: gone.sql (line 2)"}},
        {"a path outside the folder",
         {{"ORDER", "a.sql\n../a.sql\n"}, {"a.sql", table}},
         {},
         {"a path outside the folder: ../a.sql (line 2)"}},
        {"an object created in two scripts",
         {{"ORDER", "a.sql\nb.sql\n"},
          {"a.sql", table + "CREATE SEQUENCE G_A;\nCREATE INDEX IX_A ON T_A (ID);\n"},
          {"b.sql",
           "/* again */ create table t_a (ID INTEGER);\nCREATE GENERATOR G_A;\n"
           "CREATE UNIQUE DESCENDING INDEX IX_A ON T_A (ID);\n"}},
         {"a.sql", "b.sql"},
         {"TABLE T_A created in a.sql and b.sql", "SEQUENCE G_A created in a.sql and b.sql",
          "INDEX IX_A created in a.sql and b.sql"}},
        {"an object altered or redefined by a later script",
         {{"ORDER", "a.sql\nb.sql\n"},
          {"a.sql", table + "SET TERM ^ ;\nCREATE PROCEDURE P_A AS BEGIN END^\nSET TERM ; ^\n"},
          {"b.sql",
           "ALTER TABLE T_A ADD X INTEGER;\nSET TERM ^ ;\nCREATE OR ALTER PROCEDURE P_A AS BEGIN END^\n"
           "SET TERM ; ^\n-- CREATE TABLE T_A in a comment\nINSERT INTO T_A (ID) VALUES (1);\n"}},
         {"a.sql", "b.sql"},
         {}},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since a script left from the case before would count as not
        // listed.
        QTemporaryDir dir;
        for (const auto &[path, text] : c.files)
            writeFile(dir.filePath(path), text);
        FbError error;
        // Joined into one string so that a failing comparison prints both orders in readable form.
        EXPECT_EQ(scriptOrder(dir.path(), &error).join(u'|').toStdString(), c.order.join(u'|').toStdString());
        EXPECT_EQ(bool(error), c.order.isEmpty());
        EXPECT_EQ(faultsOf(dir.path()).join(u'\n').toStdString(), c.faults.join(u'\n').toStdString());
        // The same folder named relative to the working folder.
        const QString relative = QDir::current().relativeFilePath(dir.path());
        // Called without an error object, so a faulty order has to show itself by an empty list
        // alone.
        EXPECT_EQ(scriptOrder(relative).join(u'|').toStdString(), c.order.join(u'|').toStdString())
            << relative.toStdString();
    }
}

TEST(ScriptOrder, TheRunnerRunsNothingOfAFaultyOrder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("ORDER")), "a.sql\n");
    writeFile(dir.filePath(QStringLiteral("a.sql")), "CREATE TABLE T_ORDER_A (ID INTEGER);\n");
    writeFile(dir.filePath(QStringLiteral("sub/b.sql")), "CREATE TABLE T_ORDER_B (ID INTEGER);\n");
    FbScriptRunner runner(TestDatabase::instance().openAttachment());
    EXPECT_FALSE(runner.runFolder(dir.path()));
    // a.sql is listed and would run without trouble, yet nothing is executed: the whole order is
    // checked before the first statement.
    EXPECT_EQ(runner.executedCount(), 0);
    EXPECT_EQ(runner.lastError().text, QStringLiteral("not listed: sub/b.sql"));
}

TEST(ScriptOrder, TheProgramsScriptsAreInOrder)
{
    for (const char *folder : {"main", "bin"}) {
        SCOPED_TRACE(folder);
        const QString path = QDir(TestDatabase::scriptRoot()).filePath(QLatin1String(folder));
        // Checked on its own because faultsOf also returns nothing for a folder without scripts,
        // and a wrong path could then pass unnoticed.
        EXPECT_FALSE(scriptOrder(path).isEmpty());
        EXPECT_EQ(faultsOf(path).join(u'\n').toStdString(), "");
    }
}

// ---- a file's text as a statement's parameter (FILE_TEXT) ----------------------------------------------

TEST(ScriptFileText, BindsTheTextOfAFileBelowTheFileFolder)
{
    QTemporaryDir dir;
    // Quotes and letters outside ASCII would break or change if the text were pasted into the SQL;
    // as a parameter they need no escaping.
    writeFile(dir.filePath(QStringLiteral("templates/a.xml")), "<a>'zażółć'</a>\n");
    writeFile(dir.filePath(QStringLiteral("templates/b.xml")), "<b/>");
    writeFile(dir.filePath(QStringLiteral("templates/c.xml")), "<c/>\n\n");
    FbAttachment db = TestDatabase::instance().openAttachment();
    FbScriptRunner runner(db);
    runner.setFileFolder(dir.path());
    // RECREATE replaces a table left by an earlier run. The call is accepted in lower case and
    // with spaces around the bracket, while the comment and the string literal name a file that
    // does not exist, so treating either as a call would make the script fail.
    ASSERT_TRUE(runner.runScript(QStringLiteral("RECREATE TABLE T_PLIK (ID INTEGER, TRESC BLOB SUB_TYPE TEXT);\n"
                                                "INSERT INTO T_PLIK VALUES (1, FILE_TEXT('templates/a.xml'));\n"
                                                "INSERT INTO T_PLIK VALUES (2, file_text ( 'templates/b.xml' ));\n"
                                                "INSERT INTO T_PLIK VALUES (3, FILE_TEXT('templates/c.xml'));\n"
                                                "-- FILE_TEXT('nie/ma.xml') in a comment is no call\n"
                                                "INSERT INTO T_PLIK VALUES (4, 'FILE_TEXT(''nie/ma.xml'')');\n")))
        << runner.lastError().toString().toStdString();
    FbTransaction tr(db);
    const auto tresc = [&](int id) {
        return db.selectValue(tr, QStringLiteral("SELECT TRESC FROM T_PLIK WHERE ID = ?"), {id}).toString();
    };
    // The file's last line break is not stored; anything before it is.
    EXPECT_EQ(tresc(1), QStringLiteral("<a>'zażółć'</a>"));
    EXPECT_EQ(tresc(2), QStringLiteral("<b/>"));
    // The file ends in two line breaks, and just one of them is taken off.
    EXPECT_EQ(tresc(3), QStringLiteral("<c/>\n"));
    // The doubled quotes of the literal become single ones and the rest is stored as written.
    EXPECT_EQ(tresc(4), QStringLiteral("FILE_TEXT('nie/ma.xml')"));
    tr.commit();
    EXPECT_TRUE(runner.runScript(QStringLiteral("DROP TABLE T_PLIK;")));
}

TEST(ScriptFileText, RefusesAPathOutsideTheFolderAndAMissingFile)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("db/templates/a.xml")), "<a/>\n");
    // Lies beside the file folder db and does exist, so the refusals below come from the check of
    // the path and not from a missing file.
    writeFile(dir.filePath(QStringLiteral("secret.txt")), "x\n");
    // The second path starts inside the folder and climbs out of it: templates/.. is db again, and
    // one more step up reaches secret.txt. An absolute path and an empty one are refused with the
    // same message, whereas templates/b.xml is inside and merely missing, so it gets the other
    // message.
    const struct
    {
        const char *path;
        const char *error;
    } cases[] = {
        {"../secret.txt", "FILE_TEXT names a path outside the file folder: ../secret.txt"},
        {"templates/../../secret.txt", "FILE_TEXT names a path outside the file folder: templates/../../secret.txt"},
        {"/etc/hostname", "FILE_TEXT names a path outside the file folder: /etc/hostname"},
        {"", "FILE_TEXT names a path outside the file folder: "},
        {"templates/b.xml", "cannot read templates/b.xml"},
    };
    FbScriptRunner runner(TestDatabase::instance().openAttachment());
    runner.setFileFolder(dir.filePath(QStringLiteral("db")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(runner.runScript(
            QStringLiteral("SELECT CHAR_LENGTH(FILE_TEXT('%1')) FROM RDB$DATABASE;").arg(QLatin1String(c.path))));
        // Only the start is compared, which leaves room for a cause after the file's name.
        EXPECT_TRUE(runner.lastError().text.startsWith(QLatin1String(c.error)))
            << runner.lastError().text.toStdString();
        // A fault found while reading a file is tied to the statement that asked for it, like an
        // error of the engine.
        EXPECT_EQ(runner.lastError().line, 1);
    }
    // A runner given no folder reads no file.
    FbScriptRunner bare(TestDatabase::instance().openAttachment());
    EXPECT_FALSE(bare.runScript(QStringLiteral("SELECT FILE_TEXT('templates/a.xml') FROM RDB$DATABASE;")));
    EXPECT_EQ(bare.lastError().text, QStringLiteral("FILE_TEXT needs a file folder"));
    // runFolder reads below the script folder's parent.
    writeFile(
        dir.filePath(QStringLiteral("db/main/01.sql")),
        "RECREATE TABLE T_PLIK2 (TRESC VARCHAR(10));\nINSERT INTO T_PLIK2 VALUES (FILE_TEXT('templates/a.xml'));\n");
    FbAttachment db = TestDatabase::instance().openAttachment();
    FbScriptRunner folder(db);
    // No file folder is set on this runner. The scripts are in db/main, so templates/a.xml is
    // looked up below db, where the test wrote it.
    ASSERT_TRUE(folder.runFolder(dir.filePath(QStringLiteral("db/main"))))
        << folder.lastError().toString().toStdString();
    FbTransaction tr(db);
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT TRESC FROM T_PLIK2")).toString(), QStringLiteral("<a/>"));
    tr.commit();
    EXPECT_TRUE(folder.runScript(QStringLiteral("DROP TABLE T_PLIK2;")));
}
