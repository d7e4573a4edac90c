// SPDX-License-Identifier: GPL-3.0-or-later
// What the data layer reads about the database: columns, procedure parameters, objects,
// generators and versions.
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace vyn::fb;
using vyn::rtl::FieldType;

namespace {

// Reads the catalogue of the test database through an attachment and a read-only transaction made
// afresh for each test. The tests ask for procedure parameters, relation columns, the existence of
// objects, generator values and versions, and compare them with the known schema. Names follow SQL
// rules: unquoted ones match in whatever case, quoted ones as written. What is not found gives an
// empty list, false or 0.
class Metadata : public testing::Test
{
protected:
    void TearDown() override { tr.commit(); }

    // Declared before tr, which is built on it: members are constructed in this order and
    // destroyed in the reverse one.
    FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction tr{db, FbTransactionMode::ReadOnly};
};

TEST_F(Metadata, ProcedureParameters)
{
    const QList<FbProcedureParameter> p = db.procedureParameters(tr, QStringLiteral("p_add"));
    // An assertion, not an expectation, because the loop below indexes five entries.
    ASSERT_EQ(p.size(), 5) << db.lastError().toString().toStdString();
    const struct
    {
        const char *name;
        FbParamDirection direction;
        FieldType type;
        const char *typeName;
    } expected[] = {
        {"PI_A", FbParamDirection::Input, FieldType::Integer, "INTEGER"},
        {"PI_B", FbParamDirection::Input, FieldType::Decimal, "NUMERIC(18,4)"},
        {"PI_TXT", FbParamDirection::Input, FieldType::String, "VARCHAR(10)"},
        {"PO_WYNIK", FbParamDirection::Output, FieldType::Integer, "INTEGER"},
        {"PO_SUMA", FbParamDirection::Output, FieldType::Decimal, "NUMERIC(18,4)"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p[i].column.name, QLatin1String(expected[i].name));
        EXPECT_EQ(p[i].direction, expected[i].direction);
        EXPECT_EQ(p[i].column.type, expected[i].type);
        EXPECT_EQ(p[i].column.typeName, QLatin1String(expected[i].typeName));
    }
    EXPECT_EQ(p[1].column.scale, 4);
    EXPECT_EQ(p[2].column.length, 10);
    EXPECT_TRUE(db.procedureParameters(tr, QStringLiteral("NO_SUCH")).isEmpty());
}

TEST_F(Metadata, RelationColumns)
{
    const QList<FbColumn> c = db.relationColumns(tr, QStringLiteral("T_VALUES"));
    // The indexes below are column positions in the table, so a column added in the middle of
    // T_VALUES shifts them.
    ASSERT_EQ(c.size(), 13);
    EXPECT_EQ(c[0].name, QStringLiteral("ID"));
    EXPECT_FALSE(c[0].nullable);
    EXPECT_TRUE(c[1].nullable);
    EXPECT_EQ(c[1].length, 100);
    EXPECT_EQ(c[2].typeName, QStringLiteral("CHAR(10)"));
    EXPECT_EQ(c[3].type, FieldType::Memo);
    EXPECT_EQ(c[4].type, FieldType::Blob);
    EXPECT_EQ(c[5].typeName, QStringLiteral("NUMERIC(18,4)"));
    EXPECT_EQ(c[6].type, FieldType::LargeInt);
    EXPECT_EQ(c[11].type, FieldType::DateTime);
    EXPECT_EQ(c[12].type, FieldType::Boolean);
    // The same call serves a view.
    EXPECT_EQ(db.relationColumns(tr, QStringLiteral("V_MASTER")).size(), 2);
}

TEST_F(Metadata, ObjectsExist)
{
    // Relation accepts the view V_MASTER, which Table refuses. Quoting makes the last name
    // case-sensitive, so it is not found although G_TEST_ID is there.
    const struct
    {
        FbObjectKind kind;
        const char *name;
        bool exists;
    } cases[] = {
        {FbObjectKind::Table, "T_MASTER", true},      {FbObjectKind::Table, "t_master", true},
        {FbObjectKind::Table, "V_MASTER", false},     {FbObjectKind::View, "V_MASTER", true},
        {FbObjectKind::Relation, "V_MASTER", true},   {FbObjectKind::Relation, "NO_SUCH", false},
        {FbObjectKind::Procedure, "P_ADD", true},     {FbObjectKind::Procedure, "T_MASTER", false},
        {FbObjectKind::Generator, "G_TEST_ID", true}, {FbObjectKind::Generator, "\"g_test_id\"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db.exists(tr, c.kind, QLatin1String(c.name)), c.exists) << c.name;
}

TEST_F(Metadata, GeneratorValues)
{
    // The start value is whatever earlier runs left, since a generator's steps are not undone with
    // a transaction; hence the next check is relative to first.
    const qint64 first = db.generatorValue(tr, QStringLiteral("G_TEST_ID"));
    EXPECT_GT(first, 0);
    EXPECT_EQ(db.generatorValue(tr, QStringLiteral("g_test_id"), 10), first + 10);
    // The whole text is taken as one generator name and not as SQL: the result is 0 and the error
    // names it in full.
    EXPECT_EQ(db.generatorValue(tr, QStringLiteral("NO_SUCH; DROP TABLE T_ROWS")), 0);
    EXPECT_TRUE(db.lastError().text.contains(QStringLiteral("NO_SUCH; DROP TABLE T_ROWS is not defined")));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("NO_SUCH; DROP TABLE T_ROWS")),
              QStringLiteral("\"NO_SUCH; DROP TABLE T_ROWS\""));
    // Blanks around a name are dropped; anything else after it makes it no plain identifier.
    EXPECT_EQ(quoteIdentifier(QStringLiteral("KOD\n")), QStringLiteral("KOD"));
    // A line break at the end is trimmed, as above, but one followed by X is part of the name, and
    // so is a null character.
    for (const QString &tail : {QStringLiteral("\nX"), QString(QChar(0))})
        EXPECT_EQ(quoteIdentifier(QStringLiteral("KOD") + tail), u'"' + QStringLiteral("KOD") + tail + u'"');
}

TEST_F(Metadata, Versions)
{
    const FbVersion client = FbAttachment::clientVersion();
    EXPECT_EQ(client.major, 3);
    EXPECT_EQ(client.minor, 0);
    EXPECT_GT(client.release, 0);
    const FbVersion server = db.serverVersion();
    EXPECT_EQ(server.major, 3) << server.text.toStdString();
    EXPECT_EQ(server.toString().left(4), QStringLiteral("3.0."));
    const FbOds ods = db.ods();
    // Firebird 3.0 databases have on-disk structure 12.0.
    EXPECT_EQ(ods.major, 12);
    EXPECT_EQ(ods.minor, 0);
}

}   // namespace
