// SPDX-License-Identifier: GPL-3.0-or-later
// Filter criteria: the SQL walker's exact texts, the client evaluator, readable text, saving.
#include "FilterCriteria.h"
#include "FilterEvaluator.h"
#include "FilterSql.h"
#include "WidgetTexts.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// The name goes in as both column and field, so a lookup by either finds the same condition.
// Operators that take no operand, such as IsNull, leave value as an invalid QVariant.
FilterCondition cond(const char *field, FilterOperator op, const QVariant &value = {})
{
    FilterCondition c;
    c.column = QString::fromLatin1(field);
    c.field = QString::fromLatin1(field);
    c.op = op;
    c.value = value;
    return c;
}

// Builds one flat group. Nested groups are added afterwards through addList on the returned list,
// which is why the callers keep it in a variable when they nest.
FilterItemList listOf(FilterBoolOperator op, std::initializer_list<FilterCondition> conditions)
{
    FilterItemList list;
    list.boolOperator = op;
    for (const FilterCondition &c : conditions)
        list.addCondition(c);
    return list;
}

TEST(FilterSql, WritesTheConditionTexts)
{
    using O = FilterOperator;
    // A typed null, as a database NULL arrives, and not the invalid QVariant that cond uses for
    // "no value".
    const QVariant nullValue = QVariant::fromValue(nullptr);
    struct Case
    {
        FilterCondition condition;
        const char *sql;
    };
    // The blanks are part of the contract, since the texts are compared whole: the outer brackets
    // come from the list and the inner ones from the condition. A quote inside a value is doubled,
    // '*' and '?' become '%' and '_', and IsNull drops its value. An IN list skips empty and null
    // entries, so {"a", "", null, "b c"} leaves 'a', 'b c'. Without a type name even numbers are
    // quoted.
    const Case cases[] = {
        {cond("NAZWA", O::Equal, "x"), " (  (  NAZWA = 'x'  )  ) "},
        {cond("NAZWA", O::NotEqual, "O'Brien"), " (  (  NAZWA <> 'O''Brien'  )  ) "},
        {cond("NAZWA", O::Like, "*a?"), " (  (  NAZWA LIKE '%a_'  )  ) "},
        {cond("NAZWA", O::NotLike, "*a?"), " (  (  NAZWA NOT LIKE '%a_'  )  ) "},
        {cond("NAZWA", O::IsNull, "ignored"), " (  (  NAZWA IS NULL  )  ) "},
        {cond("NAZWA", O::IsNotNull), " (  (  NAZWA IS NOT NULL  )  ) "},
        {cond("NAZWA", O::InList, QVariantList{"a", "", nullValue, "b c"}), " (  (  NAZWA IN (  'a', 'b c' )  )  ) "},
        {cond("ID", O::NotInList, QVariantList{1, 2}), " (  (  ID NOT IN (  '1', '2' )  )  ) "},
        {cond("ILE", O::Between, QVariantList{1, 5}), " (  (  ILE BETWEEN '1' AND '5'  )  ) "},
        {cond("ILE", O::Between, QVariantList{1, ""}), " (  (  ILE BETWEEN '1'  )  ) "},
        {cond("ILE", O::NotBetween, QVariantList{1, 5}), " (  (  ILE NOT BETWEEN '1' AND '5'  )  ) "},
        {cond("DATA", O::GreaterEqual, QDate(2024, 3, 5)), " (  (  DATA >= '2024-03-05'  )  ) "},
    };
    for (const Case &c : cases) {
        FilterItemList list;
        list.addCondition(c.condition);
        EXPECT_EQ(filterToSql(list), QString::fromUtf8(c.sql)) << c.sql;
    }
    // A list without conditions still gives one pair of brackets, and emptyFilterSql must return
    // that same text.
    EXPECT_EQ(filterToSql(FilterItemList{}), " (  ) ");
    EXPECT_EQ(filterToSql(FilterItemList{}), emptyFilterSql());
}

TEST(FilterSql, NestsListsAndTakesTheCallersDifferences)
{
    using O = FilterOperator;
    FilterItemList root = listOf(FilterBoolOperator::And, {cond("A", O::Equal, "1")});
    // inner refers to a group held inside root. It is filled before root gets its next item,
    // because adding to root may move the group it points at.
    FilterItemList &inner = root.addList(FilterBoolOperator::Or);
    inner.addCondition(cond("B", O::Equal, "2"));
    inner.addCondition(cond("C", O::Equal, "3"));
    root.addCondition(cond("D", O::Equal, "4"));
    EXPECT_EQ(filterToSql(root),
              " (  (  A = '1'  )  AND  (  (  B = '2'  )  OR  (  C = '3'  )  )  AND  (  D = '4'  )  ) ");

    // The negation stands before the brackets and the connector between the conditions stays OR,
    // so NotOr differs from Or by the prefix alone.
    FilterItemList negated = listOf(FilterBoolOperator::NotOr, {cond("A", O::Equal, "1"), cond("B", O::Equal, "2")});
    EXPECT_EQ(filterToSql(negated), " NOT (  (  A = '1'  )  OR  (  B = '2'  )  ) ");
    // With nothing to negate the NOT is left out as well, and the text equals that of a plain
    // empty list.
    EXPECT_EQ(filterToSql(FilterItemList{FilterBoolOperator::NotAnd, {}}), " (  ) ");
    // An empty nested group is left out with its connector, also when it holds only empty groups.
    FilterItemList withEmpty = listOf(FilterBoolOperator::And, {cond("A", O::Equal, "1")});
    // The Or group holds nothing but an empty NotAnd group, so neither writes anything and a
    // single AND is left between A and B.
    withEmpty.addList(FilterBoolOperator::Or).addList(FilterBoolOperator::NotAnd);
    withEmpty.addCondition(cond("B", O::Equal, "2"));
    EXPECT_EQ(filterToSql(withEmpty), " (  (  A = '1'  )  AND  (  B = '2'  )  ) ");

    // The list frame's form: UPPER field, upper-cased value (bounds left), typed literals.
    FilterSqlOptions upper;
    // The return type is spelled out so that the lambda yields a QString even where Qt's string
    // builder makes "+" return a temporary expression.
    upper.fieldExpression = [](const FilterCondition &c) -> QString { return "UPPER(" + c.field + ")"; };
    upper.valueText = [](const QString &v) { return v.toUpper(); };
    // The type decides on quoting: under FT_INT the numbers 1 and 2 in an IN list go out bare. The
    // text "1 OR 1=1" in the same column still comes out as one quoted literal.
    upper.typeName = [](const FilterCondition &c) {
        return c.field == "ID" ? QStringLiteral("FT_INT") : QStringLiteral("FT_STR");
    };
    EXPECT_EQ(filterToSql(listOf(FilterBoolOperator::And, {cond("NAZWA", O::Like, "*łódź*")}), upper),
              " (  (  UPPER(NAZWA) LIKE '%ŁÓDŹ%'  )  ) ");
    EXPECT_EQ(filterToSql(listOf(FilterBoolOperator::And, {cond("ID", O::InList, QVariantList{1, 2})}), upper),
              " (  (  UPPER(ID) IN (  1, 2 )  )  ) ");
    EXPECT_EQ(filterToSql(listOf(FilterBoolOperator::And, {cond("ID", O::Equal, "1 OR 1=1")}), upper),
              " (  (  UPPER(ID) = '1 OR 1=1'  )  ) ");
    // A null QChar switches the translation of that wildcard off, so '*' and '?' reach the SQL as
    // typed.
    FilterSqlOptions noWildcards;
    noWildcards.percentWildcard = QChar();
    noWildcards.underscoreWildcard = QChar();
    EXPECT_EQ(filterToSql(listOf(FilterBoolOperator::And, {cond("N", O::Like, "*a?")}), noWildcards),
              " (  (  N LIKE '*a?'  )  ) ");
}

// A "%" or "_" typed in a LIKE value means itself where the view's wildcards are other signs: it is
// escaped for the server, with the escape character itself; the view's own wildcards stay wildcards.
TEST(FilterSql, TypedPercentAndUnderscoreMeanThemselves)
{
    // Only the percent sign's wildcard is changed here. The underscore's stays at its default '?',
    // so in "10%_" the '%' remains a wildcard while the '_' is escaped.
    FilterSqlOptions percentIsTheWildcard;
    percentIsTheWildcard.percentWildcard = QLatin1Char('%');
    FilterSqlOptions noWildcards;
    noWildcards.percentWildcard = QChar();
    noWildcards.underscoreWildcard = QChar();
    const struct
    {
        // Read these with the C++ escapes removed: "10%*" becomes 10\%%, where the first '%' is
        // the typed one and the second comes from '*'. A typed backslash is doubled, since it is
        // the escape character. The ESCAPE clause appears only when something was escaped, so
        // "*ab?" has none, and with both wildcards off the text passes through unchanged.
        const char *typed;
        FilterSqlOptions options;
        const char *sql;
    } cases[] = {
        {"10%*", {}, " (  (  N LIKE '10\\%%' ESCAPE '\\'  )  ) "},
        {"A_B?", {}, " (  (  N LIKE 'A\\_B_' ESCAPE '\\'  )  ) "},
        {"C:\\x*", {}, " (  (  N LIKE 'C:\\\\x%' ESCAPE '\\'  )  ) "},
        {"*ab?", {}, " (  (  N LIKE '%ab_'  )  ) "},
        {"10%_", percentIsTheWildcard, " (  (  N LIKE '10%\\_' ESCAPE '\\'  )  ) "},
        {"10%_\\", noWildcards, " (  (  N LIKE '10%_\\'  )  ) "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(filterToSql(listOf(FilterBoolOperator::And, {cond("N", FilterOperator::Like, c.typed)}), c.options),
                  c.sql)
            << c.typed;
        // NOT LIKE has to escape exactly as LIKE does, so its expected text is derived from the
        // same row by swapping the operator.
        EXPECT_EQ(
            filterToSql(listOf(FilterBoolOperator::And, {cond("N", FilterOperator::NotLike, c.typed)}), c.options),
            QString::fromUtf8(c.sql).replace(QStringLiteral(" LIKE "), QStringLiteral(" NOT LIKE ")))
            << c.typed;
    }
}

TEST(FilterSql, CommaTextQuotesAndSplits)
{
    // An item is quoted when it holds a blank, a comma or a double quote, and an inner double
    // quote is doubled. The next check splits the same text back into the same items.
    EXPECT_EQ(commaText({"a", "b c", "d,e", "f\"g"}), "a,\"b c\",\"d,e\",\"f\"\"g\"");
    EXPECT_EQ(splitCommaText("a,\"b c\",\"d,e\",\"f\"\"g\""), QStringList({"a", "b c", "d,e", "f\"g"}));
    // Outside quotes a blank separates items just as a comma does, and a comma followed by a blank
    // counts as one separator.
    EXPECT_EQ(splitCommaText("x y, z"), QStringList({"x", "y", "z"}));
    // Empty items between commas and after a trailing comma are kept, while an empty text gives no
    // item at all instead of one empty item.
    EXPECT_EQ(splitCommaText("a,,b,"), QStringList({"a", "", "b", ""}));
    EXPECT_EQ(splitCommaText(""), QStringList());
}

// Rows for the evaluator: NAZWA, ILE, DATA.
struct Row
{
    // A null pointer here stands for a database NULL; the two variants carry theirs as a nullptr
    // value.
    const char *name;
    QVariant count;
    QVariant date;
};

// Runs the evaluator over the rows and turns its one bit per row into ascending row numbers, which
// the cases compare. The subject hands it the data through two callbacks: a condition's field
// gives a column number, -1 if unknown, and row and column give the value.
std::vector<int> matching(const FilterItemList &criteria, const std::vector<Row> &rows)
{
    FilterSubject s;
    s.rowCount = int(rows.size());
    s.column = [](const FilterCondition &c) {
        return c.field == "NAZWA" ? 0 : (c.field == "ILE" ? 1 : (c.field == "DATA" ? 2 : -1));
    };
    s.value = [&rows](int row, int column) -> QVariant {
        const Row &r = rows[size_t(row)];
        if (column == 0)
            return r.name ? QVariant(QString::fromUtf8(r.name)) : QVariant::fromValue(nullptr);
        return column == 1 ? r.count : r.date;
    };
    const std::vector<bool> bits = evaluateFilter(criteria, s);
    std::vector<int> out;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (bits[i])
            out.push_back(int(i));
    }
    return out;
}

TEST(FilterEvaluator, MatchesRowsLikeTheDatabaseWould)
{
    using O = FilterOperator;
    const QVariant null = QVariant::fromValue(nullptr);
    // The expected lists below are positions in this table. Row 3 is NULL in ILE and DATA, row 4
    // in NAZWA, so each column has a row that shows how NULL is treated.
    const std::vector<Row> rows = {
        {"xxabcdyy", 1, QDateTime(QDate(2024, 3, 5), QTime(10, 30))},
        {"ABXD", 2, QDateTime(QDate(2024, 3, 4), QTime(23, 59))},
        {"Łódź", 10, QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"łÓDŹ", null, null},
        {nullptr, 7, QDateTime(QDate(2024, 3, 6), QTime(1, 0))},
    };
    struct Case
    {
        FilterItemList criteria;
        std::vector<int> rows;
        const char *what;
    };
    // ILE holds 1, 2, 10, NULL and 7. Rows 0 and 2 meet one of the conditions and drop out; row 3
    // meets neither and stays, while the NOT IN case on the same two values leaves it out.
    FilterItemList notOr = listOf(FilterBoolOperator::NotOr, {cond("ILE", O::Equal, 1), cond("ILE", O::Equal, 10)});
    // Text compares without case, also for Polish letters. A date without a time matches its whole
    // day, so 10:30 and 0:00 on March 5 both count. The typed "2" is compared as a number: 10 is
    // greater than 2, though as text "10" would sort before it. BETWEEN includes both bounds.
    const Case cases[] = {
        {listOf(FilterBoolOperator::And, {cond("NAZWA", O::Like, "*ab?d*")}), {0, 1}, "LIKE with wildcards"},
        {listOf(FilterBoolOperator::And, {cond("NAZWA", O::Equal, "ŁÓDŹ")}), {2, 3}, "Polish letters without case"},
        {listOf(FilterBoolOperator::And, {cond("NAZWA", O::NotLike, "*ó*")}), {0, 1}, "NOT LIKE, NULL out"},
        {listOf(FilterBoolOperator::And, {cond("DATA", O::Equal, QDate(2024, 3, 5))}), {0, 2}, "date without time"},
        {listOf(FilterBoolOperator::And, {cond("ILE", O::Between, QVariantList{2, 7})}), {1, 4}, "BETWEEN"},
        {listOf(FilterBoolOperator::And, {cond("ILE", O::InList, QVariantList{1, 10})}), {0, 2}, "IN"},
        {listOf(FilterBoolOperator::And, {cond("ILE", O::NotInList, QVariantList{1, 10})}), {1, 4}, "NOT IN, NULL out"},
        {listOf(FilterBoolOperator::And, {cond("ILE", O::IsNull)}), {3}, "IS NULL"},
        {listOf(FilterBoolOperator::And, {cond("NAZWA", O::IsNotNull)}), {0, 1, 2, 3}, "IS NOT NULL"},
        {listOf(FilterBoolOperator::And, {cond("ILE", O::Greater, "2")}), {2, 4}, "number typed as text"},
        {notOr, {1, 3, 4}, "NOT OR group"},
        {FilterItemList{}, {0, 1, 2, 3, 4}, "empty"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matching(c.criteria, rows), c.rows) << c.what;
}

TEST(FilterCriteria, ReadsAsPolishTextAndSurvivesSaving)
{
    // The widget texts are shared by the whole process, so they are cleared before and after use
    // to keep this test and others from seeing each other's wording.
    clearWidgetTexts();
    setWidgetText("cxSFilterOperatorLike", "pasuje do");
    setWidgetText("cxSFilterOperatorGreater", "jest większe od");
    setWidgetText("cxSFilterOperatorIsNull", "jest puste");
    setWidgetText("cxSFilterBoolOperatorAnd", "ORAZ");
    setWidgetText("cxSFilterBoolOperatorOr", "LUB");
    FilterItemList root = listOf(FilterBoolOperator::And, {cond("NAZWA", FilterOperator::Like, "%ab%")});
    FilterItemList &inner = root.addList(FilterBoolOperator::Or);
    inner.addCondition(cond("ILE", FilterOperator::Greater, 5));
    inner.addCondition(cond("ILE", FilterOperator::IsNull));
    root.addCondition(cond("DATA", FilterOperator::Between,
                           QVariantList{QDate(2024, 1, 1), QDateTime(QDate(2024, 2, 1), QTime(12, 0))}));
    // The callback turns a column name into its caption: ILE reads "Ilość" and other names stay as
    // they are. The nested group gets brackets, the outermost one does not.
    const QString text =
        filterCriteriaText(root, [](const QString &c) { return c == "ILE" ? QStringLiteral("Ilość") : c; });
    // The comparison stops at DATA because no wording for BETWEEN was set above.
    EXPECT_TRUE(
        text.startsWith("NAZWA pasuje do '%ab%' ORAZ (Ilość jest większe od '5' LUB Ilość jest puste) ORAZ DATA"))
        << text.toStdString();
    clearWidgetTexts();

    // The BETWEEN value mixes a bare date with a date and time, so the round trip covers both
    // kinds inside one list.
    const QString saved = saveFilterCriteria(root);
    FilterItemList loaded;
    ASSERT_TRUE(loadFilterCriteria(saved, &loaded));
    EXPECT_EQ(loaded, root);
    EXPECT_EQ(filterToSql(loaded), filterToSql(root));
    // A failed load must leave the caller's criteria as they were, both for JSON of another format
    // and for text that is not JSON.
    FilterItemList untouched = root;
    EXPECT_FALSE(loadFilterCriteria("{\"format\":\"other\"}", &untouched));
    EXPECT_FALSE(loadFilterCriteria("not json", &untouched));
    EXPECT_EQ(untouched, root);
}

}   // namespace
