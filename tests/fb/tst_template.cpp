// SPDX-License-Identifier: GPL-3.0-or-later
// The template of the program's databases: a copy of it equals a database made from the scripts, a
// missing, stale or unreadable template falls back to the scripts, and an existing file is never
// overwritten.
#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTemplate.h"
#include "FbTransaction.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vyn::fb;

namespace {
namespace tpl {   // apart from the other units of the unity build

// The user objects' metadata, each a line: relations, their fields, procedures, triggers, indexes
// with their segments, sequences.
constexpr const char *kMetadata[] = {
    "SELECT 'R', RDB$RELATION_NAME, RDB$RELATION_TYPE, RDB$VIEW_SOURCE FROM RDB$RELATIONS "
    "WHERE RDB$SYSTEM_FLAG = 0",
    "SELECT 'F', RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, RF.RDB$FIELD_POSITION, RF.RDB$NULL_FLAG, "
    "RF.RDB$DEFAULT_SOURCE, F.RDB$FIELD_TYPE, F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, F.RDB$FIELD_SUB_TYPE, "
    "F.RDB$CHARACTER_LENGTH, F.RDB$COMPUTED_SOURCE FROM RDB$RELATION_FIELDS RF "
    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$SYSTEM_FLAG = 0",
    "SELECT 'P', RDB$PROCEDURE_NAME, RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$SYSTEM_FLAG = 0",
    "SELECT 'T', RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
    "RDB$TRIGGER_INACTIVE, RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0",
    "SELECT 'I', I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, I.RDB$UNIQUE_FLAG, I.RDB$INDEX_INACTIVE, "
    "I.RDB$INDEX_TYPE, I.RDB$FOREIGN_KEY, I.RDB$EXPRESSION_SOURCE, S.RDB$FIELD_NAME, S.RDB$FIELD_POSITION "
    "FROM RDB$INDICES I LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
    "WHERE I.RDB$SYSTEM_FLAG = 0",
    "SELECT 'G', RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0",
};

// Every row of a query as "a|b|c" lines (a table's rows with the table's name first).
QStringList rows(const FbTransaction &tr, const QString &sql, const QString &prefix = QString())
{
    FbQuery q(tr, sql);
    EXPECT_TRUE(q.open()) << q.lastError().toString().toStdString() << " " << sql.toStdString();
    QStringList lines;
    for (int row = 0; row < q.totalCount(); ++row) {
        QStringList values{prefix};
        for (int col = 0; col < q.fieldCount(); ++col) {
            // A row's dates and times are when its script ran: the template's are the build's.
            const vyn::rtl::FieldType type = q.fieldDef(col).type;
            const bool stamp = !prefix.isEmpty()
                && (type == vyn::rtl::FieldType::DateTime || type == vyn::rtl::FieldType::Date
                    || type == vyn::rtl::FieldType::Time);
            values << (q.isNull(row, col) ? QStringLiteral("<null>")
                           : stamp        ? QStringLiteral("<time>")
                                          : q.text(row, col).trimmed());
        }
        lines << values.join(u'|');
    }
    return lines;
}

// The metadata, the sequences' values and every row of every table of a database, sorted.
QStringList contents(const FbConnectParams &params)
{
    FbAttachment db;
    EXPECT_TRUE(db.attach(params)) << db.lastError().toString().toStdString();
    FbTransaction tr(db);
    QStringList lines;
    for (const char *sql : kMetadata)
        lines << rows(tr, QLatin1String(sql));
    // The sequence that records the file's own creation differs by design: each database holds its own.
    const QString created = db.selectValue(tr,
                                           QStringLiteral("SELECT DATEDIFF(SECOND FROM TIMESTAMP '1970-01-01 00:00:00' "
                                                          "TO MON$CREATION_DATE) FROM MON$DATABASE"))
                                .toString();
    for (const QString &sequence :
         rows(tr, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0"))) {
        QString value =
            db.selectValue(tr, QStringLiteral("SELECT GEN_ID(\"%1\", 0) FROM RDB$DATABASE").arg(sequence.mid(1)))
                .toString();
        if (sequence.mid(1) == QLatin1String("G_BAZA_UTWORZONA") && value == created)
            value = QStringLiteral("the file's creation");
        lines << sequence + u'=' + value;
    }
    const QStringList tables = rows(tr,
                                    QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                   "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"));
    for (const QString &table : tables) {
        const QString name = table.mid(1);   // a name from the catalogue, quoted as it stands
        lines << rows(tr, QStringLiteral("SELECT * FROM \"%1\"").arg(name), name);
    }
    tr.commit();
    db.detach();
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Template : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.filePath(QStringLiteral("db"));
        folder = dir.filePath(QStringLiteral("template"));
        testfiles::write(root + QStringLiteral("/main/01_tables.sql"),
                         "CREATE SEQUENCE G_A;\n"
                         "CREATE TABLE T_A (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(20) DEFAULT 'x');\n"
                         "CREATE INDEX T_A_NAZWA ON T_A (NAZWA);\n"
                         "SET TERM ^ ;\n"
                         "CREATE TRIGGER T_A_BI FOR T_A BEFORE INSERT AS BEGIN\n"
                         "  IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR G_A;\nEND^\n"
                         "CREATE PROCEDURE P_A RETURNS (N INTEGER) AS BEGIN\n"
                         "  SELECT COUNT(*) FROM T_A INTO :N; SUSPEND;\nEND^\n"
                         "SET TERM ; ^\n");
        testfiles::write(root + QStringLiteral("/main/02_rows.sql"),
                         "INSERT INTO T_A (ID, NAZWA) VALUES (NEXT VALUE FOR G_A, 'Łódź');\n"
                         "INSERT INTO T_A (ID) VALUES (NEXT VALUE FOR G_A);\n");
        testfiles::write(root + QStringLiteral("/bin/01_tables.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    }

    FbConnectParams target(const QString &name) const
    {
        FbConnectParams params;
        params.database = dir.filePath(name);
        return params;
    }

    QTemporaryDir dir;
    QString root;
    QString folder;
};

TEST_F(Template, ACopyEqualsTheDatabaseTheScriptsMake)
{
    FbError error;
    ASSERT_TRUE(createProgramTemplate(root, folder, &error)) << error.toString().toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/tarvo.fdb")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/bin_tarvo.fdb")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".new")));

    const FbConnectParams copied = target(QStringLiteral("dane/kopia.fdb"));
    QDir().mkpath(dir.filePath(QStringLiteral("dane")));
    ASSERT_EQ(createProgramDatabasesFromTemplate(copied, root, folder, &error), FbTemplateResult::Copied)
        << error.toString().toStdString();
    const FbConnectParams made = target(QStringLiteral("skrypty.fdb"));
    ASSERT_TRUE(createProgramDatabases(made, root, &error)) << error.toString().toStdString();

    const QStringList fromCopy = contents(copied);
    EXPECT_EQ(fromCopy, contents(made));
    EXPECT_TRUE(fromCopy.contains(QStringLiteral("T_A|1|Łódź"))) << qPrintable(fromCopy.join(u'\n'));
    FbConnectParams companion = copied;
    companion.database = companionDatabasePath(copied.database);
    FbConnectParams madeCompanion = made;
    madeCompanion.database = companionDatabasePath(made.database);
    EXPECT_EQ(contents(companion), contents(madeCompanion));

    // The copies are the user's only and wait for the disk as the program's databases do; the
    // template is left as it was.
    for (const QString &file : {copied.database, companion.database})
        EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                  QFileDevice::Permissions());
    FbAttachment db;
    ASSERT_TRUE(db.attach(copied));
    FbTransaction tr(db);
    EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt(), 1);
    // The copy works as a database of its own: its rows are not the template's.
    EXPECT_TRUE(db.execute(tr, QStringLiteral("INSERT INTO T_A (NAZWA) VALUES ('nowy')")));
    EXPECT_TRUE(tr.commit());
    db.detach();
    FbConnectParams source;
    source.database = folder + QStringLiteral("/tarvo.fdb");
    EXPECT_EQ(contents(source), fromCopy);
}

TEST_F(Template, WithoutAMatchingTemplateTheScriptsRun)
{
    FbError error;
    // No template at all.
    ASSERT_EQ(createProgramDatabasesFromTemplate(target(QStringLiteral("a.fdb")), root, folder, &error),
              FbTemplateResult::Scripts)
        << error.toString().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("bin_a.fdb"))));

    // A template of older scripts: the database has what the scripts now make.
    ASSERT_TRUE(createProgramTemplate(root, folder, &error)) << error.toString().toStdString();
    const QByteArray stamp = testfiles::read(folder + QStringLiteral("/STAMP"));
    testfiles::write(root + QStringLiteral("/main/03_more.sql"), "CREATE TABLE T_NOWA (ID INTEGER);\n");
    EXPECT_NE(templateStamp(root, {}).toUtf8(), stamp);
    const FbConnectParams stale = target(QStringLiteral("b.fdb"));
    ASSERT_EQ(createProgramDatabasesFromTemplate(stale, root, folder, &error), FbTemplateResult::Scripts)
        << error.toString().toStdString();
    EXPECT_TRUE(contents(stale).contains(QStringLiteral("|R|T_NOWA|0|<null>")))
        << qPrintable(contents(stale).join(u'\n'));

    // A file the scripts load, and a leftover of a template's build among the scripts.
    QFile::remove(root + QStringLiteral("/main/03_more.sql"));
    EXPECT_EQ(templateStamp(root, {}).toUtf8(), stamp);
    testfiles::write(root + QStringLiteral("/template.new/tarvo.fdb"), "resztki");
    testfiles::write(root + QStringLiteral("/template/STAMP"), "inny");
    EXPECT_EQ(templateStamp(root, {}).toUtf8(), stamp);
    testfiles::write(root + QStringLiteral("/templates/karta.xml"), "<raport/>");
    EXPECT_NE(templateStamp(root, {}).toUtf8(), stamp);
    QFile::remove(root + QStringLiteral("/templates/karta.xml"));
    EXPECT_EQ(templateStamp(root, {}).toUtf8(), stamp);

    // Other settings than the template's: a page size of its own.
    FbCreateOptions other;
    other.pageSize = 8192;
    EXPECT_EQ(createProgramDatabasesFromTemplate(target(QStringLiteral("c.fdb")), root, folder, &error, other),
              FbTemplateResult::Scripts);

    // A template file the engine refuses (damaged): the scripts run and no part of the copy is left.
    testfiles::write(folder + QStringLiteral("/tarvo.fdb"), QByteArray(65536, 'x'));
    const FbConnectParams damaged = target(QStringLiteral("d.fdb"));
    ASSERT_EQ(createProgramDatabasesFromTemplate(damaged, root, folder, &error), FbTemplateResult::Scripts)
        << error.toString().toStdString();
    EXPECT_TRUE(contents(damaged).contains(QStringLiteral("T_A|2|x")));

    // A companion missing from the template.
    QFile::remove(folder + QStringLiteral("/bin_tarvo.fdb"));
    EXPECT_EQ(createProgramDatabasesFromTemplate(target(QStringLiteral("e.fdb")), root, folder, &error),
              FbTemplateResult::Scripts);

    // Scripts that fail: nothing is left.
    testfiles::write(root + QStringLiteral("/bin/02_bad.sql"), "CREATE TABLE BINARIA (ID INTEGER);\n");
    EXPECT_EQ(createProgramDatabasesFromTemplate(target(QStringLiteral("f.fdb")), root, folder, &error),
              FbTemplateResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("f.fdb"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("bin_f.fdb"))));
}

TEST_F(Template, AnExistingFileIsNeverOverwritten)
{
    FbError error;
    ASSERT_TRUE(createProgramTemplate(root, folder, &error)) << error.toString().toStdString();
    for (const char *existing : {"istniejaca.fdb", "bin_istniejaca.fdb"}) {
        SCOPED_TRACE(existing);
        const QString file = dir.filePath(QLatin1String(existing));
        testfiles::write(file, "moje dane");
        EXPECT_EQ(createProgramDatabasesFromTemplate(target(QStringLiteral("istniejaca.fdb")), root, folder, &error),
                  FbTemplateResult::Failed);
        EXPECT_EQ(error.source, file);
        EXPECT_EQ(testfiles::read(file), QByteArray("moje dane"));
        QFile::remove(file);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("istniejaca.fdb"))));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("bin_istniejaca.fdb"))));
    }
    // A template made again replaces the old one only when whole.
    testfiles::write(root + QStringLiteral("/main/03_bad.sql"), "CREATE TABLE T_A (ID INTEGER);\n");
    EXPECT_FALSE(createProgramTemplate(root, folder, &error));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/tarvo.fdb")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".new")));
}

// The build's own template, beside the scripts the build put beside the program, equals a database
// made from those scripts.
TEST(ProgramTemplate, EqualsTheDatabaseOfTheProgramsScripts)
{
    const QString root = QStringLiteral(TARVO_PROGRAM_DB_DIR);
    const QString folder = root + QStringLiteral("/template");
    ASSERT_EQ(QString::fromUtf8(testfiles::read(folder + QStringLiteral("/STAMP"))), templateStamp(root, {}));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FbConnectParams copied;
    copied.database = dir.filePath(QStringLiteral("kopia.fdb"));
    FbError error;
    ASSERT_EQ(createProgramDatabasesFromTemplate(copied, root, folder, &error), FbTemplateResult::Copied)
        << error.toString().toStdString();
    FbConnectParams made;
    made.database = dir.filePath(QStringLiteral("skrypty.fdb"));
    FbCreateOptions quick;
    quick.forcedWrites = false;
    ASSERT_TRUE(createProgramDatabases(made, root, &error, quick)) << error.toString().toStdString();
    const QStringList fromCopy = contents(copied);
    const QStringList fromScripts = contents(made);
    EXPECT_GT(fromCopy.size(), 1000);
    QStringList differ;
    std::set_symmetric_difference(fromCopy.begin(), fromCopy.end(), fromScripts.begin(), fromScripts.end(),
                                  std::back_inserter(differ));
    EXPECT_TRUE(differ.isEmpty()) << qPrintable(differ.mid(0, 40).join(u'\n'));
}

}   // namespace tpl
}   // namespace
