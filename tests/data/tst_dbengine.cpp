// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL dialect: literals, operators and the upper-case function.
#include "uvynDbEngine.h"
#include "uvynFunkcje.h"
#include "uvynSql.h"

#include <gtest/gtest.h>

using namespace vynSqlGlobal;

namespace {

// Checks the SQL text that TvynDbEngine builds, without opening a connection. The literal cases
// are rows of one table: a row makes a new engine, sets its dialect and sends the value through
// InsertValue or WhereValue, and both the text and the ok flag must match. The other tests call
// the engine directly, two of them also before a dialect is set, which pins the behaviour of a new
// engine. The defaults of the description types and the joining of texts are checked along the
// way.
struct LiteralCase
{
    TvynDbEngine::TDbEngine dialect;
    bool insert;   // InsertValue, else WhereValue
    QString value;
    int type;
    // Passed on for where values; an insert row ignores it.
    bool like;
    QString expected;
    // Checked besides the text because NULL alone is ambiguous: an empty integer to insert gives
    // NULL with true, while "12,5" as an integer gives NULL with false.
    bool ok;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name a failing
// row; without it the row would be dumped as raw bytes.
void PrintTo(const LiteralCase &c, std::ostream *os)
{
    *os << (c.dialect == TvynDbEngine::IBX6_0 ? "IBX " : "JET ") << (c.insert ? "insert " : "where ")
        << c.value.toStdString() << " type " << c.type;
}

class Literal : public ::testing::TestWithParam<LiteralCase>
{};

TEST_P(Literal, Renders)
{
    const LiteralCase &c = GetParam();
    TvynDbEngine engine;
    engine.SetDbEngine(c.dialect);
    // Starts as the opposite of the expected flag, so a call that leaves ok unwritten fails the
    // row.
    bool ok = !c.ok;
    const QString literal =
        c.insert ? engine.InsertValue(c.value, c.type, &ok) : engine.WhereValue(c.value, c.type, c.like, &ok);
    EXPECT_EQ(literal, c.expected);
    EXPECT_EQ(ok, c.ok);
}

constexpr auto FB = TvynDbEngine::IBX6_0;
constexpr auto JET = TvynDbEngine::JET4_0;

INSTANTIATE_TEST_SUITE_P(
    Table, Literal,
    ::testing::Values(
        // null marker: exact and case-sensitive, only for writing
        LiteralCase{FB, true, "_@NULL", dbfDateTime, false, "NULL", true},
        LiteralCase{JET, true, "_@NULL", dbfDateTime, false, "'NULL'", true},
        LiteralCase{FB, true, "_@null", dbfText, false, "'_@null'", true},
        LiteralCase{FB, false, "_@NULL", dbfText, false, "'_@NULL'", true},
        // texts: quotes doubled; a column of unknown type is quoted too
        LiteralCase{FB, true, "O'Brien", dbfText, false, "'O''Brien'", true},
        LiteralCase{FB, false, "O'Brien", dbfText, false, "'O''Brien'", true},
        LiteralCase{FB, true, "Zażółć gęślą jaźń", dbfText, false, "'Zażółć gęślą jaźń'", true},
        LiteralCase{FB, true, "1);DROP TABLE X;--", dbfDefault, false, "'1);DROP TABLE X;--'", true},
        LiteralCase{FB, false, "x' OR 'a'='a", 6, false, "'x'' OR ''a''=''a'", true},
        // LIKE patterns: % _ and the escape character itself escaped
        LiteralCase{FB, false, "a-b", dbfText, true, "'a-b' ESCAPE '\\'", true},
        LiteralCase{FB, false, "50%_x\\y'", dbfText, true, "'50\\%\\_x\\\\y''' ESCAPE '\\'", true},
        LiteralCase{FB, false, "a-b", dbfText, false, "'a-b'", true},
        LiteralCase{JET, false, "50%", dbfText, true, "'50[%]'", true},
        // numbers: blanks removed, the regional "," becomes "."; anything else refused
        LiteralCase{FB, true, "1 234,50", dbfDecimal, false, "1234.50", true},
        LiteralCase{FB, true, "1234.50", dbfDecimal, false, "1234.50", true},
        LiteralCase{FB, true, "-0,5", dbfDecimal, false, "-0.5", true},
        LiteralCase{FB, true, "12 345", dbfInteger, false, "12345", true},
        LiteralCase{FB, true, "12,5", dbfInteger, false, "NULL", false},
        // a number or date left empty is written as NULL; a where value is not
        LiteralCase{FB, true, "", dbfInteger, false, "NULL", true},
        LiteralCase{FB, true, "  ", dbfDecimal, false, "NULL", true},
        LiteralCase{FB, true, "", dbfDate, false, "NULL", true},
        LiteralCase{FB, true, "", dbfTime, false, "NULL", true},
        LiteralCase{FB, true, "", dbfDateTime, false, "NULL", true},
        LiteralCase{JET, true, "", dbfDate, false, "'NULL'", true},
        LiteralCase{FB, true, "", dbfText, false, "''", true},
        LiteralCase{FB, false, "", dbfInteger, false, "NULL", false},
        LiteralCase{FB, true, "1,2,3", dbfDecimal, false, "NULL", false},
        LiteralCase{FB, false, "0)OR(1=1", dbfInteger, false, "NULL", false},
        LiteralCase{FB, false, "1e3", dbfDecimal, false, "1e3", true},
        // dates, times and timestamps: read under the regional settings, written month first
        LiteralCase{FB, true, "2013-02-27", dbfDate, false, "'02/27/2013'", true},
        LiteralCase{FB, true, "14:05:09", dbfTime, false, "'14:05:09'", true},
        LiteralCase{FB, true, "2013-02-27 14:05:09", dbfDateTime, false, "'02/27/2013 14:05:09'", true},
        LiteralCase{FB, false, "2013-02-27", dbfDate, false, "'02/27/2013'", true},
        LiteralCase{FB, false, "2013-02-27 14:05:09", dbfDateTime, false, "'02/27/2013 14:05:09'", true},
        LiteralCase{FB, false, "14:05", dbfTime, false, "'14:05:00'", true},
        LiteralCase{FB, true, "2013-02-30", dbfDate, false, "NULL", false},
        LiteralCase{FB, false, "jutro", dbfDate, false, "NULL", false},
        LiteralCase{JET, true, "2013-02-27 14:05:09", dbfDateTime, false, "'2013-02-27 14:05:09'", true},
        LiteralCase{JET, false, "2013-02-27", dbfDate, false, "CDATE('2013-02-27')", true}));

TEST(DbEngine, OperatorTexts)
{
    TvynDbEngine engine;
    engine.SetDbEngine(TvynDbEngine::IBX6_0);
    // The position in the list is the operator's number, so the order matters. The letters a and b
    // in the BETWEEN and IN texts are part of the returned string.
    const QStringList expected{
        "=",         "<>",       ">",           ">=", "<", "<=", " BETWEEN a AND b", " LIKE ", " STARTING WITH ",
        " IN ( a )", " IS NULL", " IS NOT NULL"};
    for (int op = 0; op < expected.size(); ++op)
        EXPECT_EQ(engine.getOperator(op), expected.at(op)) << op;
    // The valid numbers are 0 to 11; the first one past either end falls back to equality.
    EXPECT_EQ(engine.getOperator(12), "=");
    EXPECT_EQ(engine.getOperator(-1), "=");
}

TEST(DbEngine, UpperCaseFunctionOfEachDialect)
{
    TvynDbEngine engine;
    // No dialect is set yet, so the name comes back unwrapped.
    EXPECT_EQ(engine.UpperCaseField("NAZWA"), "NAZWA");
    engine.SetDbEngine(TvynDbEngine::IBX6_0);
    EXPECT_EQ(engine.UpperCaseField("NAZWA"), "UPPER(NAZWA)");
    engine.SetDbEngine(TvynDbEngine::JET4_0);
    EXPECT_EQ(engine.UpperCaseField("NAZWA"), "UCASE(NAZWA)");
}

TEST(DbEngine, DescriptionsDefaultToUnspecified)
{
    EXPECT_EQ(TvynDbFieldDescription().Type, 7);
    EXPECT_EQ(TvynDbParamDescription().Direction, 2);
    EXPECT_EQ(TvynDbParamDescription().Type, 7);
    const TvynDbWhereConditions c(woLike, "a", "b", true, true);
    // The flags are read from the copy, so a copy that dropped either of them would fail.
    const TvynDbWhereConditions copy = c;
    EXPECT_TRUE(copy.UpperCase && copy.AsText);
    EXPECT_EQ(TvynDbWhereConditions().Operator, woEqual);
}

TEST(DbEngine, JoinerKeepsEmptyItems)
{
    QString text;
    TvynFunkcje::Joiner(text, "A", ", ");
    EXPECT_EQ(text, "A");
    // The empty item still brings its separator: "A" becomes "A, ", and adding "B" then gives "A,
    // , B".
    TvynFunkcje::Joiner(text, "", ", ");
    TvynFunkcje::Joiner(text, "B", ", ");
    EXPECT_EQ(text, "A, , B");
}

}   // namespace

TEST(DbEngine, ReservedColumnNamesAreQuotedInTheFirebirdDialect)
{
    TvynDbEngine engine;
    // Before a dialect is set, even a reserved word stays bare.
    EXPECT_EQ(engine.ColumnName("OFFSET"), "OFFSET");
    engine.SetDbEngine(TvynDbEngine::IBX6_0);
    EXPECT_EQ(engine.ColumnName("OFFSET"), "\"OFFSET\"");
    // Firebird compares quoted names case-sensitively, so the name is put in upper case to match a
    // column that was created without quotes.
    EXPECT_EQ(engine.ColumnName("value"), "\"VALUE\"");
    EXPECT_EQ(engine.ColumnName("KOD"), "KOD");
    // The whole name has to be reserved; starting with a reserved word is not enough.
    EXPECT_EQ(engine.ColumnName("OFFSET_X"), "OFFSET_X");
    // ColumnName goes first, so that UPPER wraps a name already quoted.
    EXPECT_EQ(engine.UpperCaseField(engine.ColumnName("POSITION")), "UPPER(\"POSITION\")");
}
