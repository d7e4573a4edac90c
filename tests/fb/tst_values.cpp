// SPDX-License-Identifier: GPL-3.0-or-later
// Values in and out of the database: every type the program stores, read back through a
// statement and through a query (two decoders), and parameters bound by their declared type.
#include "Convert.h"
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using namespace vyn::fb;
using vyn::rtl::NullVariant;
using vyn::rtl::VarIsNull;

namespace {

// Most tests send a value through roundTrip, which inserts it into one column of T_VALUES, reads
// it back with an FbStatement and an FbQuery, and returns what the statement gave for the test to
// compare. The remaining tests bind values that must be refused, or the parameters of a procedure.
// Everything runs in the fixture's one transaction, so the reads see rows that are not committed.
class Values : public testing::Test
{
protected:
    // No test commits, so this rollback takes back all the rows a test inserted.
    void TearDown() override { tr.rollback(); }

    // One column as the statement returned it: the typed value and its text form. Tests compare
    // the text where the exact digits or the format matter.
    struct Read
    {
        QVariant value;
        QString text;
    };

    // Stores `value` in one column of a new row and reads it back, checking both readers agree.
    Read roundTrip(const QString &column, const QVariant &value)
    {
        // The counter is static, so it goes on from test to test, starting with 1001. Several
        // calls share one transaction, and each must find only its own row by ID.
        static int id = 1000;
        ++id;
        // A column name cannot be a parameter, so it is put into the SQL text, while the value
        // itself is bound. The checks here are EXPECT and not ASSERT because a fatal assertion
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(
            db.execute(tr, QStringLiteral("INSERT INTO T_VALUES (ID, %1) VALUES (?, ?)").arg(column), {id, value}))
            << db.lastError().toString().toStdString();
        FbStatement st(db);
        EXPECT_TRUE(st.prepare(tr, QStringLiteral("SELECT %1 FROM T_VALUES WHERE ID = ?").arg(column)) && st.bind(0, id)
                    && st.execute(tr) && st.fetch());
        Read read{st.value(0), st.text(0)};

        FbQuery query(tr, QStringLiteral("SELECT %1 FROM T_VALUES WHERE ID = :ID").arg(column));
        // The SQL says :ID and the name given is "id": parameter names match whatever their case.
        query.setParam(QStringLiteral("id"), id);
        EXPECT_TRUE(query.open()) << query.lastError().toString().toStdString();
        EXPECT_EQ(query.value(0, 0), read.value);
        EXPECT_EQ(query.text(0, 0), read.text);
        return read;
    }

    // The order matters: members are initialised as declared, and tr is built from db. They are
    // destroyed in reverse, so the transaction goes before its attachment.
    FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction tr{db};
};

TEST_F(Values, PolishTextSurvivesTheRoundTrip)
{
    const QString text = QStringLiteral("Zażółć gęślą jaźń");
    EXPECT_EQ(roundTrip(QStringLiteral("TXT"), text).value.toString(), text);
    // CHAR comes back without the blanks that fill it up.
    EXPECT_EQ(roundTrip(QStringLiteral("FIX"), QStringLiteral("żółw")).value.toString(), QStringLiteral("żółw"));
}

TEST_F(Values, BlobsAsTextAndBytes)
{
    // This makes 126000 characters, more than the 65535 bytes one Firebird blob segment can hold,
    // so the text has to be put together from several segments.
    const QString memo = QStringLiteral("Pchnąć w tę łódź jeża lub ośm skrzyń fig.\n").repeated(3000);
    EXPECT_EQ(roundTrip(QStringLiteral("MEMO"), memo).value.toString(), memo);

    QByteArray bytes;
    // As 7 is odd, the pattern runs through all 256 byte values (0, 7, 14 and so on). It starts
    // with a zero byte, so code that took the data for a zero-terminated string would lose it.
    for (int i = 0; i < 100000; ++i)
        bytes.append(char(i * 7 % 256));
    const Read bin = roundTrip(QStringLiteral("BIN"), bytes);
    EXPECT_EQ(bin.value.typeId(), QMetaType::QByteArray);
    EXPECT_EQ(bin.value.toByteArray(), bytes);
}

TEST_F(Values, NullInAndOut)
{
    // An invalid QVariant and the library's own null must both be stored as NULL.
    for (const QVariant &null : {QVariant(), NullVariant()}) {
        const Read read = roundTrip(QStringLiteral("AMOUNT"), null);
        EXPECT_TRUE(VarIsNull(read.value));
        EXPECT_EQ(read.text, QString());
    }
    EXPECT_TRUE(VarIsNull(roundTrip(QStringLiteral("MEMO"), NullVariant()).value));
}

TEST_F(Values, NumericKeepsEveryDigit)
{
    // The column keeps four decimal places in a 64-bit integer: the second case is that integer's
    // lowest value, -9223372036854775808, and 1.23456 becomes 12346, read back as 1.2346. The long
    // cases go in as text because a double cannot hold that many digits.
    const struct
    {
        QVariant in;
        const char *text;
    } cases[] = {
        {QStringLiteral("12345678901234.5678"), "12345678901234.5678"},
        {QStringLiteral("-922337203685477.5808"), "-922337203685477.5808"},
        {QStringLiteral("-0.0001"), "-0.0001"},
        {QStringLiteral("12,5"), "12.5000"},     // the Polish separator reads too
        {QStringLiteral("1.23456"), "1.2346"},   // rounded to the scale
        {QStringLiteral(" 7 "), "7.0000"},
        {2.5, "2.5000"},
        {qlonglong(42), "42.0000"},
    };
    for (const auto &c : cases) {
        const Read read = roundTrip(QStringLiteral("AMOUNT"), c.in);
        // The text is the exact check. The comparison as doubles below allows a small difference
        // and would miss a wrong last digit in the longest cases.
        EXPECT_EQ(read.text, QLatin1String(c.text)) << c.in.toString().toStdString();
        EXPECT_DOUBLE_EQ(read.value.toDouble(), QString::fromLatin1(c.text).toDouble());
    }
}

TEST_F(Values, IntegersFloatsAndBooleans)
{
    const qlonglong big = std::numeric_limits<qint64>::max();
    const Read read = roundTrip(QStringLiteral("BIG"), big);
    EXPECT_EQ(read.value.typeId(), QMetaType::LongLong);
    EXPECT_EQ(read.value.toLongLong(), big);
    EXPECT_EQ(read.text, QStringLiteral("9223372036854775807"));
    // The digits without the sign are one more than the largest 64-bit value, so reading them as a
    // positive number and negating it would overflow.
    EXPECT_EQ(roundTrip(QStringLiteral("BIG"), QStringLiteral("-9223372036854775808")).value.toLongLong(),
              std::numeric_limits<qint64>::min());
    EXPECT_EQ(roundTrip(QStringLiteral("SMALL"), QStringLiteral("-32768")).value, QVariant(-32768));
    EXPECT_EQ(roundTrip(QStringLiteral("DBL"), 0.1).value.toDouble(), 0.1);
    EXPECT_EQ(roundTrip(QStringLiteral("FLAG"), true).value, QVariant(true));
    EXPECT_EQ(roundTrip(QStringLiteral("FLAG"), QStringLiteral("false")).value, QVariant(false));
}

TEST_F(Values, DatesAndTimes)
{
    const QDate date(2013, 2, 27);
    const QTime time(14, 5, 9, 120);
    const QDateTime stamp(date, time);
    EXPECT_EQ(roundTrip(QStringLiteral("D"), date).value, QVariant(date));
    EXPECT_EQ(roundTrip(QStringLiteral("D"), QStringLiteral("2013-02-27")).text, QStringLiteral("2013-02-27"));
    // Firebird counts days from 17 November 1858, so this date is stored as -1 and checks that
    // negative day numbers work.
    EXPECT_EQ(roundTrip(QStringLiteral("D"), QDate(1858, 11, 16)).value, QVariant(QDate(1858, 11, 16)));
    EXPECT_EQ(roundTrip(QStringLiteral("T"), time).value, QVariant(time));
    const Read ts = roundTrip(QStringLiteral("TS"), stamp);
    EXPECT_EQ(ts.value.toDateTime(), stamp);
    EXPECT_EQ(ts.text, QStringLiteral("2013-02-27 14:05:09.120"));
    // Text without a fraction of a second is read as zero milliseconds.
    EXPECT_EQ(roundTrip(QStringLiteral("TS"), QStringLiteral("2013-02-27 14:05:09")).value.toDateTime(),
              QDateTime(date, QTime(14, 5, 9)));
}

TEST_F(Values, ValuesThatDoNotFitTheDeclaredTypeAreErrors)
{
    // Text that cannot be read as the type gives -413. A readable value that is too large gives
    // -802, and so does a string too long for its CHAR column: 40000 is above the SMALLINT limit
    // of 32767, and the BIG case is one above the 64-bit limit.
    const struct
    {
        const char *column;
        QVariant value;
        int sqlCode;
        qint64 gdsCode;
    } cases[] = {
        {"AMOUNT", QStringLiteral("abc"), -413, gds::ConversionError},
        {"SMALL", 40000, -802, gds::ArithmeticException},
        {"BIG", QStringLiteral("9223372036854775808"), -802, gds::ArithmeticException},
        {"FIX", QStringLiteral("więcej niż dziesięć"), -802, gds::ArithmeticException},
        {"D", QStringLiteral("jutro"), -413, gds::ConversionError},
    };
    for (const auto &c : cases) {
        // Every case can use ID 1 because a refused insert leaves no row, and the same transaction
        // goes on to the next case.
        EXPECT_FALSE(db.execute(
            tr, QStringLiteral("INSERT INTO T_VALUES (ID, %1) VALUES (1, ?)").arg(QLatin1String(c.column)), {c.value}))
            << c.column;
        EXPECT_EQ(db.lastError().sqlCode, c.sqlCode) << c.column;
        EXPECT_EQ(db.lastError().gdsCode, c.gdsCode) << c.column;
    }
}

TEST_F(Values, ProcedureParametersTakeTheirDeclaredTypes)
{
    FbStatement st(db);
    ASSERT_TRUE(st.prepare(tr, QStringLiteral("EXECUTE PROCEDURE P_ADD(?, ?, ?)")))
        << st.lastError().toString().toStdString();
    EXPECT_EQ(st.kind(), FbStatementKind::ExecProcedure);
    // Parameters are numbered from 0, so this is the second one, which receives "0,5" below.
    EXPECT_EQ(st.param(1).typeName, QStringLiteral("NUMERIC(18,4)"));
    // Only two of the three parameters get a value, and the third goes in as NULL. Both values are
    // strings, turned into numbers by the declared types: 2 and 0.5 add up to 2.5000.
    ASSERT_TRUE(st.bindAll({QStringLiteral("2"), QStringLiteral("0,5")}) && st.execute(tr));
    EXPECT_EQ(st.value(st.columnIndex(QStringLiteral("PO_WYNIK"))).toInt(), -1);   // PI_TXT was NULL
    EXPECT_EQ(st.text(st.columnIndex(QStringLiteral("po_suma"))), QStringLiteral("2.5000"));
}

}   // namespace
