// SPDX-License-Identifier: GPL-3.0-or-later
// The MariaDB client library against a private server: connecting and its errors, statements with
// bound values, Windows-1250 texts both ways, result columns by type, the query routine, a detail
// following its master and the write-back of an edited row by its key.
#include "Convert.h"
#include "DataSet.h"
#include "MyConnection.h"
#include "MyQuery.h"
#include "MyTestServer.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

using vyn::mariadb::MyConnection;
using vyn::mariadb::MyConnectParams;
using vyn::mariadb::MyDoQuery;
using vyn::mariadb::MyQuery;
using vyn::rtl::FieldType;

namespace {

// The nine accented letters take one byte each in Windows-1250 and two in UTF-8, so the text is 17
// bytes in the first and 26 in the second, which makes a wrong encoding visible in the stored
// bytes.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń");
// Holds what would break a statement built by pasting: an apostrophe, a backslash before a double
// quote, a statement separator and a comment start. It has to come back as plain text.
const QString kTricky = QStringLiteral("O'Brien \\\" x'; DELETE FROM orders; --");

class MariaDb : public ::testing::Test
{
protected:
    // The server is shared by the tests, and they use fixed ids and exact counts, so its tables
    // are cleared before each one. A fatal assertion here keeps the test's body from running on a
    // missing connection.
    void SetUp() override
    {
        MyTestServer &shop = MyTestServer::instance();
        ASSERT_TRUE(shop.isRunning()) << shop.skipReason().toStdString();
        ASSERT_TRUE(shop.clearShop());
        ASSERT_TRUE(connection.connect(shop.params())) << connection.lastError().text.toStdString();
    }

    // Gives the number of inserted rows, so 1 means success. The fixed purchase time and the NULL
    // comments are relied on by the column type test.
    qint64 addOrder(int id, const QString &name, int imported = 0)
    {
        return connection.execute(QStringLiteral("INSERT INTO orders (orders_id, customers_name, date_purchased, "
                                                 "tarvo_import, comments) VALUES (?, ?, ?, ?, NULL)"),
                                  {id, name, QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)), imported});
    }

    // Reads through the test server's own query and not through the connection under test, so a
    // conversion mistake that cancels itself out on the way in and back is still noticed.
    static QString adminValue(const QString &sql) { return MyTestServer::instance().query(sql); }

    MyConnection connection;
};

TEST_F(MariaDb, ConnectsAndReportsTheServersTextWithoutThePassword)
{
    EXPECT_TRUE(connection.isConnected());
    EXPECT_TRUE(connection.params().password.isEmpty());

    QStringList logged;
    // Installing a null handler returns the one in force, which is kept to be put back. Until then
    // the test uses only non-fatal checks: an early return would leave a handler that writes to a
    // destroyed list.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the list and
    // reaches it through this static pointer.
    static QStringList *sink = nullptr;
    sink = &logged;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { sink->append(text); });

    MyConnectParams wrong = MyTestServer::instance().params();
    wrong.password = QStringLiteral("NieToHaslo-1234");
    MyConnection refused;
    EXPECT_FALSE(refused.connect(wrong));
    EXPECT_FALSE(refused.isConnected());
    // 1045 is the server's own code for a refused login, so the error comes from the server and
    // not from the client's side of the connection.
    EXPECT_EQ(refused.lastError().code, 1045u);
    EXPECT_TRUE(refused.lastError().text.contains(QStringLiteral("Access denied")))
        << refused.lastError().text.toStdString();
    EXPECT_FALSE(refused.lastError().text.contains(wrong.password));

    // The copy keeps the wrong password, so the log check below covers this failure too. The
    // timeout of 2 seconds bounds the wait, and only the presence of an error text is checked.
    MyConnectParams nowhere = wrong;
    nowhere.port = 1;
    nowhere.connectTimeoutSeconds = 2;
    EXPECT_FALSE(refused.connect(nowhere));
    EXPECT_FALSE(refused.lastError().text.isEmpty());
    // Without a connection the result is -1, which callers can tell from 0, a statement that
    // changed no rows.
    EXPECT_EQ(refused.execute(QStringLiteral("SELECT 1")), -1);

    qInstallMessageHandler(previous);
    for (const QString &line : std::as_const(logged)) {
        EXPECT_FALSE(line.contains(wrong.password)) << line.toStdString();
        EXPECT_FALSE(line.contains(MyTestServer::instance().password())) << line.toStdString();
    }
}

TEST_F(MariaDb, BoundTextsTravelInWindows1250BothWaysAndChangeNoStatement)
{
    ASSERT_EQ(addOrder(1, kPolish), 1);
    ASSERT_EQ(addOrder(2, kTricky), 1);
    // The server holds the letters themselves, not their UTF-8 bytes read as Windows-1250.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT customers_name FROM orders WHERE orders_id = 1")), kPolish);
    // One byte per letter: BF is "ż" and F3 is "ó", 17 bytes for 17 letters. Text stored as UTF-8
    // would give a longer string here.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT HEX(customers_name) FROM orders WHERE orders_id = 1")),
              QStringLiteral("5A61BFF3B3E62067EA9C6CB9206A619FF1"));
    // Both rows are still there, so the DELETE inside the second name was stored and not run.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM orders")), QStringLiteral("2"));

    MyQuery q(&connection, QStringLiteral("SELECT customers_name FROM orders WHERE customers_name = :NAME"));
    // The same query is opened again for the second name with just its parameter changed, so the
    // second result must replace the first.
    for (const QString &name : {kPolish, kTricky}) {
        q.setParam(QStringLiteral("NAME"), name);
        ASSERT_TRUE(q.open()) << q.errorText().toStdString();
        ASSERT_EQ(q.recordCount(), 1) << name.toStdString();
        EXPECT_EQ(q.value(0, 0).toString(), name);
        EXPECT_EQ(q.text(0, 0), name);
    }
    // A value cannot widen the condition.
    q.setParam(QStringLiteral("NAME"), QStringLiteral("x' OR '1'='1"));
    // Pasted into the text, this value would make the condition true for both rows. Bound, it is
    // compared as one string, equals neither name and gives 0 rows.
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.recordCount(), 0);
}

TEST_F(MariaDb, ColumnsComeBackByTheirTypes)
{
    ASSERT_EQ(connection.execute(QStringLiteral("INSERT INTO orders_total (orders_id, title, text, value, class) "
                                                "VALUES (?, ?, ?, ?, ?)"),
                                 {5, QStringLiteral("Razem:"), QString(), 123.4, QStringLiteral("ot_total")}),
              1);
    ASSERT_EQ(addOrder(5, QStringLiteral("Anna")), 1);
    MyQuery q(&connection,
              QStringLiteral("SELECT t.orders_id, t.value, t.title, o.date_purchased, o.comments, "
                             "o.tarvo_import, CAST(o.date_purchased AS DATE) AS d "
                             "FROM orders_total t JOIN orders o ON o.orders_id = t.orders_id"));
    ASSERT_TRUE(q.open()) << q.errorText().toStdString();
    ASSERT_EQ(q.recordCount(), 1);
    ASSERT_EQ(q.fieldCount(), 7);
    struct Case
    {
        const char *field;
        FieldType type;
        QVariant value;
        QString text;
    };
    // The number and its text are checked apart: 123.4 compares as a number, while the text keeps
    // the column's four decimals, "123.4000". The purchase time appears twice, whole and cast to a
    // date, to show that the type follows the result column and not the table's.
    const Case cases[] = {
        {"orders_id", FieldType::Integer, 5, QStringLiteral("5")},
        {"value", FieldType::Decimal, 123.4, QStringLiteral("123.4000")},
        {"title", FieldType::String, QStringLiteral("Razem:"), QStringLiteral("Razem:")},
        {"date_purchased", FieldType::DateTime, QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)),
         QStringLiteral("2026-03-14 15:09:26")},
        {"tarvo_import", FieldType::SmallInt, 0, QStringLiteral("0")},
        {"d", FieldType::Date, QDate(2026, 3, 14), QStringLiteral("2026-03-14")},
    };
    for (const Case &c : cases) {
        const int column = q.fieldIndex(QLatin1String(c.field));
        ASSERT_GE(column, 0) << c.field;
        EXPECT_EQ(q.fieldType(column), c.type) << c.field;
        EXPECT_EQ(q.value(0, column), c.value) << c.field;
        EXPECT_EQ(q.text(0, column), c.text) << c.field;
    }
    // A NULL has no value to compare, so this column stays out of the table above; its type is
    // still known. A column number past the seven selected gives an invalid value.
    const int comments = q.fieldIndex(QStringLiteral("comments"));
    EXPECT_TRUE(q.isNull(0, comments));
    EXPECT_EQ(q.fieldType(comments), FieldType::Memo);
    EXPECT_FALSE(q.value(0, 99).isValid());
}

TEST_F(MariaDb, LongTextsAndManyRowsArriveWhole)
{
    // 60000 letters are 60000 bytes in Windows-1250 but 120000 in UTF-8, so a buffer of a fixed
    // smaller size would cut the text.
    const QString longText = QString(60000, u'ą');
    ASSERT_EQ(connection.execute(QStringLiteral("INSERT INTO orders (orders_id, comments) VALUES (1, ?)"), {longText}),
              1)
        << connection.lastError().text.toStdString();
    // Ids 2 to 600 add 599 rows to the long one, 600 in all, enough that opening the query does
    // not fetch everything.
    for (int i = 2; i <= 600; ++i)
        ASSERT_EQ(addOrder(i, QStringLiteral("Klient %1").arg(i)), 1);
    MyQuery q(&connection, QStringLiteral("SELECT orders_id, comments FROM orders ORDER BY orders_id"));
    ASSERT_TRUE(q.open());
    EXPECT_FALSE(q.isFullyFetched());
    // The total is complete although the rows were only partly fetched after opening. Sorted by
    // id, index 0 is the long text and index 599 is order 600.
    EXPECT_EQ(q.totalCount(), 600);
    EXPECT_EQ(q.value(0, 1).toString(), longText);
    EXPECT_EQ(q.value(599, 0).toInt(), 600);
}

TEST_F(MariaDb, TheQueryRoutineCountsRowsOrClosesTheQuery)
{
    ASSERT_EQ(addOrder(7, QStringLiteral("A")), 1);
    ASSERT_EQ(addOrder(8, QStringLiteral("B")), 1);
    MyQuery q;
    q.setConnection(&connection);
    // The leading space and the lower case must not hide that this is a SELECT. Both orders have
    // the default import mark 0, so the result is 2, and the descending sort puts order 8 first.
    EXPECT_EQ(MyDoQuery(QStringLiteral(" select * from orders where tarvo_import = 0 order by orders_id desc"), q), 2);
    EXPECT_TRUE(q.isActive());
    EXPECT_EQ(q.value(0, q.fieldIndex(QStringLiteral("orders_id"))).toInt(), 8);

    // The query still holds the two rows from before; a failure closes it, so old rows cannot be
    // taken for the new result.
    EXPECT_EQ(MyDoQuery(QStringLiteral("select * from no_such_table"), q), -1);
    EXPECT_FALSE(q.isActive());
    EXPECT_FALSE(q.errorText().isEmpty());

    // A statement without a result set returns 0 even when it changes rows; the number changed is
    // in affectedRows, and -1 alone means failure.
    EXPECT_EQ(MyDoQuery(QStringLiteral("UPDATE orders SET tarvo_import = 1 WHERE orders_id = :ID"), q,
                        {{QStringLiteral("ID"), 7}}),
              0);
    EXPECT_EQ(q.affectedRows(), 1);
    EXPECT_EQ(adminValue(QStringLiteral("SELECT tarvo_import FROM orders WHERE orders_id = 7")), QStringLiteral("1"));

    MyQuery unconnected;
    EXPECT_EQ(MyDoQuery(QStringLiteral("select 1"), unconnected), -1);
}

TEST_F(MariaDb, ParametersAreNamedOutsideQuotesAndComments)
{
    // Colons stand in single quotes, double quotes, backticks, a literal with a doubled quote and
    // three kinds of comment. Just :A, :b and :a are parameters, and they make two names because
    // case is ignored.
    MyQuery q(&connection,
              QStringLiteral("SELECT ':X', \"a:Y\" AS `:Z`, :A AS a, ':''Q', :b AS b, :a AS c -- :C\n"
                             "/* :D */ # :E\n"));
    EXPECT_EQ(q.paramNames(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    // The value set once as "a" fills both :A and :a, columns 2 and 5, whatever the case used to
    // set it.
    q.setParam(QStringLiteral("a"), 1);
    q.setParam(QStringLiteral("B"), QStringLiteral("b"));
    ASSERT_TRUE(q.open()) << q.errorText().toStdString();
    EXPECT_EQ(q.text(0, 0), QStringLiteral(":X"));
    EXPECT_EQ(q.fieldName(1), QStringLiteral(":Z"));
    EXPECT_EQ(q.value(0, 2).toInt(), 1);
    EXPECT_EQ(q.text(0, 4), QStringLiteral("b"));
    EXPECT_EQ(q.value(0, 5).toInt(), 1);
}

TEST_F(MariaDb, TheLinesFollowTheCurrentOrder)
{
    for (int id : {1, 2})
        ASSERT_EQ(addOrder(id, QStringLiteral("K%1").arg(id)), 1);
    // Order 1 gets two lines and order 2 one, so the count itself tells which order the lines
    // belong to.
    for (const auto &[order, name] : {std::pair{1, "a"}, {1, "b"}, {2, "c"}})
        ASSERT_EQ(
            connection.execute(QStringLiteral("INSERT INTO orders_products (orders_id, products_id, products_name) "
                                              "VALUES (?, 1, ?)"),
                               {order, QString::fromLatin1(name)}),
            1);
    MyQuery orders(&connection, QStringLiteral("SELECT * FROM orders ORDER BY orders_id"));
    vyn::rtl::DataSource source(&orders);
    MyQuery lines(&connection,
                  QStringLiteral("SELECT products_name FROM orders_products WHERE orders_id = :ORDERS_ID "
                                 "ORDER BY orders_products_id"));
    // No value is set for :ORDERS_ID: it is taken from the column of that name in the master's
    // current row. The master is therefore opened and placed on its first row before the lines are
    // opened.
    lines.setMasterSource(&source);
    ASSERT_TRUE(orders.open());
    ASSERT_TRUE(orders.first());
    ASSERT_TRUE(lines.open());
    EXPECT_EQ(lines.totalCount(), 2);
    // Moving the master is enough: the lines are read again for order 2 without another open, and
    // the count goes from 2 to 1.
    ASSERT_TRUE(orders.next());
    EXPECT_EQ(lines.totalCount(), 1);
    EXPECT_EQ(lines.text(0, 0), QStringLiteral("c"));
}

TEST_F(MariaDb, AnEditedRowIsWrittenBackByItsKey)
{
    for (int id : {1, 2})
        ASSERT_EQ(addOrder(id, QStringLiteral("K%1").arg(id)), 1);
    MyQuery q(&connection,
              QStringLiteral("SELECT orders_id, tarvo_import, customers_name FROM orders ORDER BY orders_id"));
    // Writing back needs the table and its key column, and the key has to be among the selected
    // columns. Fields not listed as editable stay read-only, and the names are matched without
    // regard to case.
    q.setUpdateTable(QStringLiteral("orders"), QStringLiteral("orders_id"));
    q.setEditableFields({QStringLiteral("tarvo_import")});
    ASSERT_TRUE(q.open());
    EXPECT_TRUE(q.isEditable(QStringLiteral("TARVO_IMPORT")));
    EXPECT_FALSE(q.isEditable(QStringLiteral("customers_name")));

    // Row index 1 is order 2. The new value shows in the open query at once, without reading the
    // rows again.
    ASSERT_TRUE(q.postRow(1, {{QStringLiteral("tarvo_import"), 1}})) << q.errorText().toStdString();
    EXPECT_EQ(q.value(1, 1).toInt(), 1);
    // A separate connection shows that the change reached the server, and that order 1 kept its 0,
    // so the key limited the update to one row.
    MyConnection second;
    ASSERT_TRUE(second.connect(MyTestServer::instance().params()));
    MyQuery check(&second, QStringLiteral("SELECT orders_id, tarvo_import FROM orders ORDER BY orders_id"));
    ASSERT_TRUE(check.open());
    EXPECT_EQ(check.value(0, 1).toInt(), 0);
    EXPECT_EQ(check.value(1, 1).toInt(), 1);

    // Only editable columns, plain names and fetched rows are written.
    EXPECT_FALSE(q.postRow(0, {{QStringLiteral("customers_name"), QStringLiteral("X")}}));
    // A backtick in the field name would end a quoted identifier and add a second assignment, so
    // the name is refused before anything is written.
    EXPECT_FALSE(q.postRow(0, {{QStringLiteral("tarvo_import`=1, customers_name"), 1}}));
    EXPECT_FALSE(q.postRow(5, {{QStringLiteral("tarvo_import"), 1}}));
    // The table name is changed on a query that is already open, so the refusal does not depend on
    // opening it again.
    q.setUpdateTable(QStringLiteral("orders; DROP TABLE orders"), QStringLiteral("orders_id"));
    EXPECT_FALSE(q.postRow(0, {{QStringLiteral("tarvo_import"), 1}}));
    // Each name is joined with its import mark: K1 with 0 and K2 with 1. None of the refused
    // writes has changed either column.
    EXPECT_EQ(
        adminValue(QStringLiteral("SELECT GROUP_CONCAT(customers_name, tarvo_import ORDER BY orders_id) FROM orders")),
        QStringLiteral("K10,K21"));
}

}   // namespace
