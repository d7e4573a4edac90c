// SPDX-License-Identifier: GPL-3.0-or-later
// Stored procedures called by parameter name: each input bound by its declared type or refused,
// unknown names refused before the procedure runs, NULLs, and values read as regional texts.
#include "FbProcedure.h"
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace vyn::fb;

namespace {

// Calls test procedures by parameter name through FbProcedureCall. prepare checks the names and
// input texts against the procedure's declaration, execute runs it, and outputText reads a result
// as regional text. The procedures record their runs in T_CALLS, which lets a test prove that a
// refused call did not run anything. The last test compares the regional texts read from a
// statement and from a query.
class ProcedureCall : public testing::Test
{
protected:
    // Undoes the T_CALLS rows along with the rest, so that the counts of the next test start where
    // this one did.
    void TearDown() override { tr.rollback(); }

    // How many times the test procedures have run in the test's transaction.
    int runs() { return db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM T_CALLS")).toInt(); }

    // Must stay above tr, which is constructed from it and has to be destroyed first.
    FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction tr{db};
};

// Refused and Fails differ in the step that says no: the first is caught by prepare, the second
// passes prepare and is turned down by execute.
enum class Outcome {
    Bound,     // runs; the echoed output reads `read`
    Refused,   // prepare() refuses the text
    Fails,     // the text is a value of the type, but not one the parameter holds
};

TEST_F(ProcedureCall, InputsAreBoundByTheirDeclaredType)
{
    // A fraction may be written with a comma or a point but reads back with a comma and without
    // trailing zeros: 12.5 gives 12,5 and -0,50 gives -0,5. Grouping blanks are refused, as is an
    // exponent for NUM, while DBL takes one. A timestamp at midnight reads back as a bare date.
    const struct
    {
        const char *param;   // after PI_ / PO_
        const char *text;
        Outcome outcome;
        const char *read;
    } cases[] = {
        {"SMALL", "12", Outcome::Bound, "12"},
        {"SMALL", " -7 ", Outcome::Bound, "-7"},
        {"SMALL", "+3", Outcome::Bound, "3"},
        {"SMALL", "40000", Outcome::Fails, ""},
        {"INT", "1,5", Outcome::Refused, ""},
        {"INT", "1.5", Outcome::Refused, ""},
        {"INT", "0)OR(1=1", Outcome::Refused, ""},
        {"INT", "", Outcome::Refused, ""},
        {"INT", "$1F", Outcome::Refused, ""},
        {"BIG", "9223372036854775807", Outcome::Bound, "9223372036854775807"},
        {"NUM", "12,5", Outcome::Bound, "12,5"},
        {"NUM", "12.5", Outcome::Bound, "12,5"},
        {"NUM", ",5", Outcome::Bound, "0,5"},
        {"NUM", "-0,50", Outcome::Bound, "-0,5"},
        {"NUM", "12345678901234,5678", Outcome::Bound, "12345678901234,5678"},
        {"NUM", "25", Outcome::Bound, "25"},
        {"NUM", "1 234,50", Outcome::Refused, ""},
        {"NUM", "1E5", Outcome::Refused, ""},
        {"NUM", "12,5 zł", Outcome::Refused, ""},
        {"NUM", "99999999999999999", Outcome::Fails, ""},
        {"DBL", "2,5", Outcome::Bound, "2,5"},
        {"DBL", "1E-5", Outcome::Bound, "1E-5"},
        {"DBL", "1.5e3", Outcome::Bound, "1500"},
        {"DBL", "e3", Outcome::Refused, ""},
        {"DATE", "2024-03-01", Outcome::Bound, "2024-03-01"},
        {"DATE", "jutro", Outcome::Refused, ""},
        {"DATE", "2024-02-30", Outcome::Refused, ""},
        {"DATE", "14:05", Outcome::Refused, ""},
        {"TIME", "14:05:09", Outcome::Bound, "14:05:09"},
        {"TIME", "14:05", Outcome::Bound, "14:05:00"},
        {"TIME", "25:00", Outcome::Refused, ""},
        {"TS", "2024-03-01 14:05:09", Outcome::Bound, "2024-03-01 14:05:09"},
        {"TS", "2024-03-01", Outcome::Bound, "2024-03-01"},
        {"TS", "wczoraj", Outcome::Refused, ""},
        // texts go as they are, whatever they look like
        {"TXT", "1.5", Outcome::Bound, "1.5"},
        {"TXT", "2024-03-01", Outcome::Bound, "2024-03-01"},
        {"TXT", " O'Brien ", Outcome::Bound, " O'Brien "},
        {"TXT", "Zażółć gęślą jaźń", Outcome::Bound, "Zażółć gęślą jaźń"},
        {"TXT", "", Outcome::Bound, ""},
        {"TXT", "_@NULL", Outcome::Bound, "_@NULL"},   // no null text was set
        {"TXT", "12345678901234567890123456789012345678901", Outcome::Fails, ""},
        {"FLAG", "true", Outcome::Bound, "True"},
        {"FLAG", "0", Outcome::Bound, "False"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString input = QStringLiteral("PI_") + QLatin1String(c.param);
        const QString output = QStringLiteral("PO_") + QLatin1String(c.param);
        SCOPED_TRACE(input.toStdString() + " = \"" + c.text + "\"");
        // Taken per case because the bound calls before it have added rows.
        const int before = runs();
        FbProcedureCall call(db, QStringLiteral("P_ECHO"));
        // One input and one output are named; the other inputs stay NULL.
        const bool prepared = call.prepare(tr, {{input, text}}, {output});
        EXPECT_EQ(prepared, c.outcome != Outcome::Refused);
        if (!prepared) {
            EXPECT_TRUE(call.lastError());
            // execute after a failed prepare must give false and leave the run count alone.
            EXPECT_FALSE(call.execute(tr));
            EXPECT_EQ(runs(), before);
            continue;
        }
        const bool ran = call.execute(tr);
        // For Fails the error comes at this point. The transaction stays usable after it, which
        // the cases that follow depend on.
        EXPECT_EQ(ran, c.outcome == Outcome::Bound) << call.lastError().toString().toStdString();
        if (ran)
            EXPECT_EQ(call.outputText(output), QString::fromUtf8(c.read));
        else
            EXPECT_TRUE(call.lastError());
    }
}

TEST_F(ProcedureCall, TheNullTextAndInputsLeftOutAreNull)
{
    FbProcedureCall call(db, QStringLiteral("p_echo"));
    // The null text is compared exactly: NULL makes PI_INT null, whereas Null in PI_TXT is an
    // ordinary text and comes back in PO_TXT.
    call.setNullText(QStringLiteral("NULL"));
    ASSERT_TRUE(call.prepare(tr,
                             {{QStringLiteral("PI_INT"), QStringLiteral("NULL")},
                              {QStringLiteral("pi_txt"), QStringLiteral("Null")},
                              {QStringLiteral("PI_NUM"), QStringLiteral("2,5")}},
                             {QStringLiteral("PO_NULLS")}));
    ASSERT_TRUE(call.execute(tr)) << call.lastError().toString().toStdString();
    // One digit per input in the order of the previous test's table, 1 for null: the zeros are the
    // fourth, NUM, and the ninth, TXT. Inputs not given count as null as well.
    EXPECT_EQ(call.outputText(QStringLiteral("PO_NULLS")), QStringLiteral("1110111101"));
    EXPECT_EQ(call.outputText(QStringLiteral("po_txt")), QStringLiteral("Null"));
    EXPECT_EQ(call.outputText(QStringLiteral("PO_INT")), QString());
    EXPECT_EQ(call.outputText(QStringLiteral("PO_NUM")), QStringLiteral("2,5"));

    // Prepared again, nothing of the first call's inputs is left.
    ASSERT_TRUE(call.prepare(tr, {}) && call.execute(tr));
    // With NUM and TXT gone, the two zeros turn to ones.
    EXPECT_EQ(call.outputText(QStringLiteral("PO_NULLS")), QStringLiteral("1111111111"));
}

TEST_F(ProcedureCall, UnknownNamesAreRefusedBeforeAnythingRuns)
{
    const QString one = QStringLiteral("1");
    // runs gives the expected result of prepare and of execute alike. Unquoted names match
    // regardless of case, quoted ones exactly as written, for the procedure and for its
    // parameters.
    const struct
    {
        const char *procedure;
        QMap<QString, QString> inputs;
        QStringList outputs;
        bool runs;
    } cases[] = {
        {"P_ECHO", {{QStringLiteral("PI_NIE_MA"), one}}, {}, false},
        {"P_ECHO", {{QStringLiteral("PI_INT"), one}}, {QStringLiteral("PO_NIE_MA")}, false},
        {"P_ECHO", {{QStringLiteral("PO_INT"), one}}, {}, false},   // an output is no input
        {"P_ECHO", {}, {QStringLiteral("PI_INT")}, false},          // nor an input an output
        {"P_NIE_MA", {}, {}, false},
        {"P_NIE_MA", {{QStringLiteral("PI_INT"), one}}, {QStringLiteral("PO_INT")}, false},
        {"P_NONE", {{QStringLiteral("PI_INT"), one}}, {}, false},
        {"P_NONE", {}, {}, true},
        {"\"P_ECHO\"", {{QStringLiteral("\"PI_INT\""), one}}, {QStringLiteral("po_int")}, true},
        {"\"p_echo\"", {}, {}, false},   // quoted: as written
        {"p_echo", {{QStringLiteral("\"pi_int\""), one}}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        const int before = runs();
        FbProcedureCall call(db, QLatin1String(c.procedure));
        EXPECT_EQ(call.prepare(tr, c.inputs, c.outputs), c.runs);
        // The error converts to bool, true meaning that there is one.
        EXPECT_EQ(bool(call.lastError()), !c.runs);
        if (QLatin1String(c.procedure) == QLatin1String("P_NIE_MA")) {
            EXPECT_EQ(call.lastError().kind, FbErrorKind::MissingObject);   // as the engine tells it
        }
        // Called after a refusal too, where it must give false and add no run.
        EXPECT_EQ(call.execute(tr), c.runs) << call.lastError().toString().toStdString();
        EXPECT_EQ(runs(), before + (c.runs ? 1 : 0));
    }
    // Two cases run a procedure: P_NONE without inputs and the quoted P_ECHO.
    EXPECT_EQ(runs(), 2);
}

// A statement's current row and a query's cell read the same regional text.
TEST_F(ProcedureCall, ValuesReadAsRegionalTexts)
{
    // Values are shown without what the type adds: 25 as NUMERIC(18,2) reads 25 and not 25,00,
    // CHAR(10) loses its padding, a timestamp at midnight loses its time. Both NULLs read as an
    // empty text.
    const struct
    {
        const char *expression;
        const char *text;
    } cases[] = {
        {"CAST(NULL AS INTEGER)", ""},
        {"CAST(NULL AS VARCHAR(5))", ""},
        {"-17", "-17"},
        {"CAST(12345678901234.5678 AS NUMERIC(18,4))", "12345678901234,5678"},
        {"CAST(-0.5 AS NUMERIC(18,4))", "-0,5"},
        {"CAST(25 AS NUMERIC(18,2))", "25"},
        {"CAST(2.5 AS DOUBLE PRECISION)", "2,5"},
        {"CAST('2013-02-27' AS DATE)", "2013-02-27"},
        {"CAST('14:05:09' AS TIME)", "14:05:09"},
        {"CAST('2013-02-27 14:05:09' AS TIMESTAMP)", "2013-02-27 14:05:09"},
        {"CAST('2013-02-27' AS TIMESTAMP)", "2013-02-27"},
        {"TRUE", "True"},
        {"CAST('Zażółć' AS CHAR(10))", "Zażółć"},
        {"CAST('1.5' AS BLOB SUB_TYPE TEXT)", "1.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expression);
        // RDB$DATABASE has a single row, so the expression gives exactly one value.
        const QString sql = QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(QString::fromUtf8(c.expression));
        FbStatement st(db);
        // The chain stops at the first step that fails, so the error printed is that step's.
        ASSERT_TRUE(st.prepare(tr, sql) && st.execute(tr) && st.fetch()) << st.lastError().toString().toStdString();
        EXPECT_EQ(regionalText(st, 0), QString::fromUtf8(c.text));
        FbQuery query(tr, sql);
        ASSERT_TRUE(query.open()) << query.lastError().toString().toStdString();
        EXPECT_EQ(regionalText(query, 0, 0), QString::fromUtf8(c.text));
    }
}

}   // namespace
