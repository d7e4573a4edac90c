// SPDX-License-Identifier: GPL-3.0-or-later
// The pivot engine over a real query (summaries against SQL GROUP BY, drill-down rows, group order)
// and over plain rows (summaries, variation, custom groups, moving fields), and the pivot grid
// (headers, merged cells, expansion, selection, dropping field headers); filters, top values with the
// rest, sort by summary, absolute variation, styles and the saved layout; figures shown by their kind.
#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FigureRows.h"
#include "GridChartView.h"
#include "PivotChartLink.h"
#include "PivotGrid.h"
#include "PivotLayoutFile.h"
#include "Regional.h"
#include "Screenshots.h"
#include "TestDatabase.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// Describes a field for addField(). The caption is the source name itself, which is why the grid
// tests expect headers such as KWOTA. An index of -1 names no particular place in the area.
PivotField field(const char *source, PivotArea area, int index = -1,
                 PivotGroupInterval interval = PivotGroupInterval::Default)
{
    PivotField f;
    f.fieldName = QString::fromLatin1(source);
    f.caption = f.fieldName;
    f.area = area;
    f.areaIndex = index;
    f.groupInterval = interval;
    return f;
}

// A data field gets no name here; tests that sort by a summary or save a layout must set one
// first, because both refer to a field by name.
PivotField dataField(const char *source, SummaryKind kind)
{
    PivotField f = field(source, PivotArea::Data);
    f.summary = kind;
    return f;
}

// Group ids are positions in the vector and id 0 is the root, so passing 0 lists the top-level
// groups in the order they are displayed.
QStringList childTexts(const std::vector<PivotGroup> &groups, int group)
{
    QStringList out;
    for (int c : groups[size_t(group)].children)
        out << groups[size_t(c)].text;
    return out;
}

// Rows of (DATA, GRUPA, ILOSC, KWOTA).
std::unique_ptr<QStandardItemModel> rowsModel(const QList<QVariantList> &rows)
{
    // Values go in under the edit role as typed variants, so dates, numbers and nulls reach the
    // engine as such and not as text. A row must hold four values, as all four are indexed.
    auto m = std::make_unique<QStandardItemModel>(int(rows.size()), 4);
    m->setHorizontalHeaderLabels({"DATA", "GRUPA", "ILOSC", "KWOTA"});
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 4; ++c)
            m->setData(m->index(r, c), rows[r][c], Qt::EditRole);
    return m;
}

// Runs the engine over a real query so that SQL can serve as the reference. The members depend on
// one another from top to bottom: transaction on attachment, query on transaction, source on
// query. C++ destroys them in reverse, so the engine goes before the source and query it reads.
class PivotOverQuery : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction reading{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QStringLiteral("SELECT * FROM T_PIVOT")};
    vyn::rtl::DataSource source{&query};
    PivotEngine engine;

    void SetUp() override
    {
        // With 601 rows in the table, blocks of 50 take thirteen fetches, so an engine that
        // stopped at the first block would miss most of the data.
        query.setFetchBlockSize(50);   // the engine reads every row, not the first block
        ASSERT_TRUE(query.open());
        // The order of these calls fixes the field indices the tests use: 0 group, 1 year, 2
        // month, 3 sum of amounts, 4 count of quantities. Data indices count the data fields
        // alone: 0 for the sum, 1 for the count.
        engine.addField(field("GRUPA", PivotArea::Row, 0));
        engine.addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateYear));
        engine.addField(field("DATA", PivotArea::Column, 1, PivotGroupInterval::DateMonth));
        engine.addField(dataField("KWOTA", SummaryKind::Sum));
        engine.addField(dataField("ILOSC", SummaryKind::Count));
        engine.setDataSource(&source);
    }

    // Rows of a statement over the test table.
    std::vector<QVariantList> select(const char *sql)
    {
        // Shares the fixture's transaction, so the reference figures are read in the same
        // transaction as the engine's rows.
        vyn::fb::FbQuery q(reading, QString::fromUtf8(sql));
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns a vector.
        EXPECT_TRUE(q.open()) << qPrintable(q.errorText());
        std::vector<QVariantList> rows;
        const int n = q.totalCount();
        for (int r = 0; r < n; ++r) {
            QVariantList row;
            for (int c = 0; c < q.fieldCount(); ++c)
                row << q.value(r, c);
            rows.push_back(row);
        }
        return rows;
    }
};

}   // namespace

TEST_F(PivotOverQuery, CellsEqualGroupBy)
{
    // The group paths of three levels in all, group by year and month, are checked first, then the
    // totals at the coarser levels.
    EXPECT_EQ(engine.sourceRowCount(), 601);
    // COUNT(ILOSC) skips nulls just as SummaryKind::Count is expected to, so the two can be
    // compared directly; COUNT(*) would give larger figures where a quantity is null.
    const auto expected = select("SELECT GRUPA, EXTRACT(YEAR FROM DATA), EXTRACT(MONTH FROM DATA), SUM(KWOTA), "
                                 "COUNT(ILOSC) FROM T_PIVOT GROUP BY 1, 2, 3");
    // Keeps the loop from passing on an empty or tiny result, in which case it would check next to
    // nothing.
    ASSERT_GT(expected.size(), 100u);
    for (const QVariantList &e : expected) {
        // A group is found by the path of values leading to it from the root, so {2023, 5} would
        // be May under 2023.
        const int row = engine.findRowGroup({e[0]});
        const int column = engine.findColumnGroup({e[1].toInt(), e[2].toInt()});
        // Id 0 is the root, which stands for the grand total; a result above 0 means that a real
        // group was found.
        ASSERT_GT(row, 0);
        ASSERT_GT(column, 0);
        // The amounts are added as doubles and may be added in another order than the server's,
        // hence a tolerance; counts are compared exactly.
        EXPECT_NEAR(engine.cellValue(row, column, 0).toDouble(), e[3].toDouble(), 1e-6);
        EXPECT_EQ(engine.cellValue(row, column, 1).toLongLong(), e[4].toLongLong());
    }
    // Totals of a group over a year, of a group and the grand total.
    for (const QVariantList &e : select("SELECT GRUPA, EXTRACT(YEAR FROM DATA), SUM(KWOTA), COUNT(ILOSC) "
                                        "FROM T_PIVOT GROUP BY 1, 2")) {
        // A path that stops at the year finds the year's own column group, whose cells hold the
        // year's total.
        const int row = engine.findRowGroup({e[0]}), column = engine.findColumnGroup({e[1].toInt()});
        EXPECT_NEAR(engine.cellValue(row, column, 0).toDouble(), e[2].toDouble(), 1e-6);
        EXPECT_EQ(engine.cellValue(row, column, 1).toLongLong(), e[3].toLongLong());
    }
    const QVariantList all = select("SELECT SUM(KWOTA), COUNT(ILOSC) FROM T_PIVOT").front();
    // Root by root is the grand total cell.
    EXPECT_NEAR(engine.cellValue(0, 0, 0).toDouble(), all[0].toDouble(), 1e-6);
    EXPECT_EQ(engine.cellValue(0, 0, 1).toLongLong(), all[1].toLongLong());
    EXPECT_EQ(engine.cellText(0, 0, 1), all[1].toString());
}

// Rows grouped by a number (NULL among them) and by a value made from the row, with the extremes:
// every cell equals SQL's GROUP BY.
TEST_F(PivotOverQuery, NumberAndCustomGroupsAndExtremesEqualGroupBy)
{
    // A second engine over the same source: it has its own fields, while the fixture's engine
    // keeps its arrangement.
    PivotEngine pivot;
    pivot.addField(field("ILOSC", PivotArea::Row, 0));
    // The group's first letter and the parity of the row's key: a value of the row, not of the cell alone.
    PivotField letter = field("GRUPA", PivotArea::Row, 1, PivotGroupInterval::Custom);
    // The hook gets the source row number beside the field's value, so it can read other columns
    // of the same row; column 0 is the ID. "Oleje" with ID 7 becomes "O1", with ID 8 "O0". A null
    // is handed back unchanged, as the SQL expression is null for a null group too.
    letter.groupValue = [this](int row, const QVariant &v) {
        return vyn::rtl::VarIsNull(v)
            ? v
            : QVariant(v.toString().left(1).toUpper() + QString::number(query.value(row, 0).toInt() % 2));
    };
    pivot.addField(letter);
    pivot.addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateYear));
    // Three data fields over one column, at data indices 0 to 2; the quantity sum added next gets
    // index 3.
    for (SummaryKind kind : {SummaryKind::Sum, SummaryKind::Min, SummaryKind::Max})
        pivot.addField(dataField("KWOTA", kind));
    pivot.addField(dataField("ILOSC", SummaryKind::Sum));
    pivot.setDataSource(&source);
    const auto expected =
        select("SELECT ILOSC, UPPER(LEFT(GRUPA, 1)) || MOD(ID, 2), EXTRACT(YEAR FROM DATA), SUM(KWOTA), "
               "MIN(KWOTA), MAX(KWOTA), SUM(ILOSC) FROM T_PIVOT GROUP BY 1, 2, 3");
    ASSERT_GT(expected.size(), 50u);
    for (const QVariantList &e : expected) {
        SCOPED_TRACE(qPrintable(vyn::rtl::VarToStr(e[0]) + u' ' + vyn::rtl::VarToStr(e[1])));
        const int row = pivot.findRowGroup({e[0], e[1]});
        const int column = pivot.findColumnGroup({e[2].toInt()});
        ASSERT_GT(row, 0);
        ASSERT_GT(column, 0);
        // The cell's data indices 0 to 2 line up with columns 3 to 5 of the SQL row: sum, minimum,
        // maximum.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(pivot.cellValue(row, column, i).toDouble(), e[3 + i].toDouble(), 1e-6) << i;
        // SQL's SUM over nothing but nulls is null. For such a cell the check asks for a number of
        // 0, which an empty value converts to as well.
        if (vyn::rtl::VarIsNull(e[6]))
            EXPECT_EQ(pivot.cellValue(row, column, 3).toDouble(), 0.0);
        else
            EXPECT_EQ(pivot.cellValue(row, column, 3).toLongLong(), e[6].toLongLong());
    }
    // COUNT(DISTINCT) skips nulls, while the pivot keeps a group for them; COALESCE turns the null
    // into -1 so that it counts as one more value.
    const auto groups = select("SELECT COUNT(DISTINCT COALESCE(ILOSC, -1)) FROM T_PIVOT");
    EXPECT_EQ(pivot.rowRoot().children.size(), size_t(groups.front()[0].toInt()));
}

// Goes through every pair of a row group and a column group, the roots included, and rebuilds each
// cell's figures from the rows drillDown() returns. It thereby covers totals and leaf cells alike.
TEST_F(PivotOverQuery, DrillDownRowsMakeTheCell)
{
    int cells = 0;
    for (const PivotGroup &r : engine.rowGroups())
        for (const PivotGroup &c : engine.columnGroups()) {
            const std::unique_ptr<QAbstractItemModel> rows = engine.drillDown(r.id, c.id);
            const QVariant count = engine.cellValue(r.id, c.id, 1);
            // A cell without a value has no source rows behind it, so its drill-down must be
            // empty; it is not counted in cells.
            if (!count.isValid()) {
                EXPECT_EQ(rows->rowCount(), 0);
                continue;
            }
            ++cells;
            // Columns ID, DATA, GRUPA, ILOSC, KWOTA.
            double sum = 0;
            qint64 quantities = 0;
            for (int i = 0; i < rows->rowCount(); ++i) {
                const QDate date = rows->index(i, 1).data(Qt::EditRole).toDate();
                // The root row group has no value of its own to compare with. The others are
                // compared as text, so the null group matches rows whose GRUPA is null.
                if (r.id > 0) {
                    EXPECT_EQ(vyn::rtl::VarToStr(rows->index(i, 2).data(Qt::EditRole)), vyn::rtl::VarToStr(r.value));
                }
                // Level 0 of the columns is the year and level 1 the month. The value of a month
                // group is the month alone, so just the month is compared there.
                if (c.level == 0) {
                    EXPECT_EQ(date.year(), c.value.toInt());
                }
                if (c.level == 1) {
                    EXPECT_EQ(date.month(), c.value.toInt());
                }
                sum += rows->index(i, 4).data(Qt::EditRole).toDouble();
                // Counts a row if its quantity is a number, repeating what Count does with nulls.
                quantities += vyn::rtl::isNumericValue(rows->index(i, 3).data(Qt::EditRole)) ? 1 : 0;
            }
            EXPECT_NEAR(sum, engine.cellValue(r.id, c.id, 0).toDouble(), 1e-6);
            EXPECT_EQ(quantities, count.toLongLong());
            // cellRows() gives the cell's source rows as a list and drillDown() as a model; both
            // must hold the same number.
            EXPECT_EQ(engine.cellRows(r.id, c.id).size(), size_t(rows->rowCount()));
        }
    // Shows that the loop met enough filled cells and did not skip its way through.
    EXPECT_GT(cells, 100);
    EXPECT_EQ(engine.drillDown(0, 0)->rowCount(), 601);
}

TEST_F(PivotOverQuery, GroupsInPolishOrderNullFirst)
{
    // Polish collation puts ł after l and compares letters before case, so "łańcuchy" comes before
    // "Łożyska" (a before o). The null group has an empty text and stands first.
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), (QStringList{"", "łańcuchy", "Łożyska", "Oleje", "Śruby", "Zębatki"}));
    EXPECT_EQ(childTexts(engine.columnGroups(), 0), (QStringList{"2023", "2024"}));
    const int y2023 = engine.findColumnGroup({2023});
    // Months sort by number and not by their names; by name, Luty would come before Styczeń.
    EXPECT_EQ(childTexts(engine.columnGroups(), y2023).mid(0, 3), (QStringList{"Styczeń", "Luty", "Marzec"}));
    engine.setLocaleSort(false);
    // Without the locale the order follows character codes: O and Z are ASCII and come first, then
    // Ł (U+0141), ł (U+0142) and Ś (U+015A). The null group stays first.
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), (QStringList{"", "Oleje", "Zębatki", "Łożyska", "łańcuchy", "Śruby"}));
}

TEST_F(PivotOverQuery, RecomputedWhenTheDataSetReopens)
{
    query.setSql(QStringLiteral("SELECT * FROM T_PIVOT WHERE GRUPA = 'Oleje'"));
    ASSERT_TRUE(query.open());
    // Gives the event loop a turn before the engine is read, so that a recalculation posted by the
    // reopening is covered too.
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.sourceRowCount(), 120);
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), QStringList{"Oleje"});
}

// Checks each kind of summary for group A and for the grand total. The nulls sit in different rows
// of the two number columns, so that every case has to skip them in its own column.
TEST(PivotEngine, SummaryKinds)
{
    const QVariant null = vyn::rtl::NullVariant();
    auto rows = rowsModel({{QDate(2024, 1, 5), "A", 2, 10.0},
                           {QDate(2024, 1, 6), "A", null, 30.0},
                           {QDate(2024, 1, 7), "A", 6, null},
                           {QDate(2024, 1, 8), "B", 1, 5.0}});
    const struct
    {
        SummaryKind kind;
        const char *source;
        QVariant a, total;
    } cases[] = {
        {SummaryKind::Sum, "KWOTA", 40.0, 45.0},   {SummaryKind::Count, "ILOSC", 2, 3},
        {SummaryKind::Average, "ILOSC", 4.0, 3.0}, {SummaryKind::Min, "KWOTA", 10.0, 5.0},
        {SummaryKind::Max, "ILOSC", 6, 6},         {SummaryKind::Max, "DATA", QDate(2024, 1, 7), QDate(2024, 1, 8)},
    };
    for (const auto &c : cases) {
        // A new engine for each case, so the summary under test is at data index 0.
        PivotEngine engine;
        engine.addField(field("GRUPA", PivotArea::Row));
        engine.addField(dataField(c.source, c.kind));
        engine.setModel(rows.get());
        const int a = engine.findRowGroup({"A"});
        // Compared as text, so an int and a 64-bit count of the same size are equal here.
        EXPECT_EQ(engine.cellValue(a, 0, 0).toString(), c.a.toString()) << c.source << int(c.kind);
        EXPECT_EQ(engine.cellValue(0, 0, 0).toString(), c.total.toString()) << c.source << int(c.kind);
    }
}

// The variation is taken against the column before: 100 to 150 is 50 %, 150 to 0 is -100 %. From 0
// to 30 there is no base to divide by, so the text is empty, as it is for the first month.
TEST(PivotEngine, PercentVariationAgainstThePreviousColumn)
{
    auto rows = rowsModel({{QDate(2024, 1, 5), "A", 1, 100.0},
                           {QDate(2024, 2, 5), "A", 1, 150.0},
                           {QDate(2024, 3, 5), "A", 1, 0.0},
                           {QDate(2024, 4, 5), "A", 1, 30.0}});
    PivotEngine engine;
    engine.addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateMonth));
    PivotField trend = dataField("KWOTA", SummaryKind::Sum);
    trend.variation = PivotVariation::Percent;
    engine.addField(trend);
    engine.setModel(rows.get());
    const QStringList expected{"", "50,00 %", "-100,00 %", ""};   // first month; after a zero
    // The month number is both the path of the column group and, less one, the place in the
    // expected list.
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(engine.cellText(0, engine.findColumnGroup({m}), 0), expected[m - 1]) << m;
    EXPECT_EQ(engine.cellText(0, 0, 0), QString());   // the grand total has no variation
    // A change in percent is a percent whatever the field's own format (an analysis' quantity's).
    engine.changeField(1, [](PivotField &f) { f.displayFormat = QStringLiteral("# ##0.0000"); });
    EXPECT_EQ(engine.cellText(0, engine.findColumnGroup({2}), 0), QStringLiteral("50,00 %"));
}

TEST(PivotEngine, CustomGroupsAndDateIntervals)
{
    // Four rows that tell the groupings apart: amounts 1, 2 and 4 split by parity, two May dates
    // lie in different years, and the last row has no date.
    auto rows = rowsModel({{QDate(2024, 5, 1), "A", 1, 1.0},
                           {QDate(2023, 5, 31), "B", 1, 2.0},
                           {QDate(2024, 11, 1), "C", 1, 4.0},
                           {vyn::rtl::NullVariant(), "D", 1, 8.0}});
    PivotEngine engine;
    PivotField even = field("KWOTA", PivotArea::Row, 0, PivotGroupInterval::Custom);
    // Amount 1 gives group 1, amounts 2 and 4 give group 0, and the last row gets a text. One
    // field thus yields numbers and a text, and the numbers sort before the text.
    even.groupValue = [](int row, const QVariant &v) {
        return row == 3 ? QVariant("ostatni") : QVariant(v.toInt() % 2);
    };
    engine.addField(even);
    // A quarter carries no year, so May 2024 and May 2023 share one column; the same goes for the
    // day, which is the day of the month.
    engine.addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateQuarter));
    engine.addField(field("DATA", PivotArea::Column, 1, PivotGroupInterval::DateDay));
    engine.addField(dataField("KWOTA", SummaryKind::Sum));
    engine.setModel(rows.get());
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), (QStringList{"0", "1", "ostatni"}));
    EXPECT_EQ(childTexts(engine.columnGroups(), 0), (QStringList{"", "Qtr 2", "Qtr 4"}));
    // The amount 2 of 31 May 2023 is the one even amount in the second quarter, so the day's cell
    // and the quarter's total agree.
    EXPECT_EQ(engine.cellValue(engine.findRowGroup({0}), engine.findColumnGroup({2, 31}), 0).toDouble(), 2.0);
    EXPECT_EQ(engine.cellValue(engine.findRowGroup({0}), engine.findColumnGroup({2}), 0).toDouble(), 2.0);
    EXPECT_EQ(engine.cellValue(engine.findRowGroup({1}), engine.findColumnGroup({2}), 0).toDouble(), 1.0);
    // The fourth quarter has one row, whose amount 4 is even. A cell with no rows has an invalid
    // value and not a zero.
    EXPECT_FALSE(engine.cellValue(engine.findRowGroup({1}), engine.findColumnGroup({4}), 0).isValid());
}

TEST(PivotEngine, FieldsMoveOnlyToTheirAllowedAreas)
{
    PivotEngine engine;
    // addField() returns an index that keeps naming the same field wherever it is moved; areaIndex
    // is its place inside the area and changes.
    const int a = engine.addField(field("GRUPA", PivotArea::Row, 0));
    const int b = engine.addField(field("ILOSC", PivotArea::Row, 1));
    PivotField dataOnly = dataField("KWOTA", SummaryKind::Sum);
    dataOnly.allowedAreas = PivotArea::Data;
    const int c = engine.addField(dataOnly);
    PivotField hidden = field("DATA", PivotArea::Filter);
    // A hidden field keeps its area but is left out of areaFields(), as checked further down.
    hidden.visible = false;
    const int h = engine.addField(hidden);

    EXPECT_EQ(engine.rowFields(), (std::vector<int>{a, b}));
    // Moving to place 0 puts the field in front and pushes the others back.
    EXPECT_TRUE(engine.moveField(b, PivotArea::Row, 0));
    EXPECT_EQ(engine.rowFields(), (std::vector<int>{b, a}));
    // A refused move returns false and leaves the field where it was.
    EXPECT_FALSE(engine.moveField(c, PivotArea::Column));
    EXPECT_EQ(engine.field(c).area, PivotArea::Data);
    EXPECT_TRUE(engine.areaFields(PivotArea::Filter).empty());
    EXPECT_TRUE(engine.moveField(h, PivotArea::Column));   // shown again where it lands
    EXPECT_EQ(engine.columnFields(), std::vector<int>{h});
    // Moving between areas closes the gap in the rows and pushes h back in the columns.
    EXPECT_TRUE(engine.moveField(a, PivotArea::Column, 0));
    EXPECT_EQ(engine.columnFields(), (std::vector<int>{a, h}));
    EXPECT_EQ(engine.rowFields(), std::vector<int>{b});
    EXPECT_EQ(engine.field(b).areaIndex, 0);
}

namespace {

// A shown grid over four rows, small enough to check its table by hand. The model is declared
// before the grid and so outlives it on destruction. Fields are 0 group, 1 year, 2 month, 3 sum of
// amounts, 4 count of quantities, 5 quantity in the filter area.
class PivotGridTest : public testing::Test
{
protected:
    std::unique_ptr<QStandardItemModel> rows = rowsModel({{QDate(2023, 1, 5), "A", 1, 10.0},
                                                          {QDate(2023, 2, 5), "A", 2, 20.0},
                                                          {QDate(2024, 1, 5), "B", 3, 40.0},
                                                          {QDate(2024, 1, 6), "A", 4, 80.0}});
    PivotGrid grid;

    void SetUp() override
    {
        grid.resize(700, 400);
        PivotEngine *e = grid.engine();
        e->addField(field("GRUPA", PivotArea::Row, 0));
        e->addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateYear));
        e->addField(field("DATA", PivotArea::Column, 1, PivotGroupInterval::DateMonth));
        e->addField(dataField("KWOTA", SummaryKind::Sum));
        PivotField count = dataField("ILOSC", SummaryKind::Count);
        // Limits the count to the data area, which the drop tests rely on for their refusals.
        count.allowedAreas = PivotArea::Data;
        e->addField(count);
        e->addField(field("ILOSC", PivotArea::Filter));
        grid.setModel(rows.get());
        grid.show();
    }

    // Reads the text from the view's model, where the header cells are ordinary cells: rows 0 to 2
    // are the headers and the data start at row 3.
    QString cell(int row, int column) const
    {
        QAbstractItemModel *m = grid.tableView()->model();
        return m->index(row, column).data().toString();
    }
    QStringList tableRow(int row) const
    {
        QStringList out;
        for (int c = 0; c < grid.tableView()->model()->columnCount(); ++c)
            out << cell(row, c);
        return out;
    }
    // Counts the field buttons of an area that are not hidden. isHidden() tells the button's own
    // state, so the count does not depend on whether the window is visible.
    int headers(PivotArea area) const
    {
        int n = 0;
        for (QToolButton *b : grid.areaWidget(area)->findChildren<QToolButton *>())
            n += b->isHidden() ? 0 : 1;
        return n;
    }
    // Plays a drag by hand as Qt would deliver it: the enter event first, and the drop just when
    // the enter was accepted. With enterOnly the answer is whether the area would take the field,
    // and nothing is moved.
    bool drop(int field, PivotArea area, bool enterOnly = false)
    {
        QMimeData mime;
        // The dragged field travels as its index in decimal text under this MIME type; the area
        // recognises the drag by the same type.
        mime.setData(QStringLiteral("application/x-vyn-pivot-field"), QByteArray::number(field));
        QWidget *target = grid.areaWidget(area);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted() || enterOnly)
            return enter.isAccepted();
        QDropEvent dropped(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

}   // namespace

// The thirteen columns are one for the row captions, four for two months of 2023 with two data
// fields each, two for the 2023 total, two for the one month of 2024, two for its total and two
// for the grand total.
TEST_F(PivotGridTest, HeadersCellsAndTotals)
{
    // Year, month, data captions over the cells; per year a total column; the grand total last.
    EXPECT_EQ(tableRow(0),
              (QStringList{"", "⊟ 2023", "⊟ 2023", "⊟ 2023", "⊟ 2023", "2023 Total", "2023 Total", "⊟ 2024", "⊟ 2024",
                           "2024 Total", "2024 Total", "Grand Total", "Grand Total"}));
    EXPECT_EQ(tableRow(1).mid(1, 5), (QStringList{"Styczeń", "Styczeń", "Luty", "Luty", "2023 Total"}));
    EXPECT_EQ(tableRow(2).mid(1, 2), (QStringList{"KWOTA", "ILOSC"}));
    // The amounts with two decimals, the counts whole.
    EXPECT_EQ(tableRow(3),
              (QStringList{"A", "10,00", "1", "20,00", "1", "30,00", "2", "80,00", "1", "80,00", "1", "110,00", "3"}));
    // B has no rows in 2023, so its cells there, the year's total included, are empty and not
    // zero.
    EXPECT_EQ(tableRow(4), (QStringList{"B", "", "", "", "", "", "", "40,00", "1", "40,00", "1", "40,00", "1"}));
    EXPECT_EQ(tableRow(5).mid(0, 3), (QStringList{"Grand Total", "10,00", "1"}));
    QTableView *t = grid.tableView();
    // Spans are a matter of the view alone: the model repeats the text in the covered cells, which
    // is why row 0 reads "⊟ 2023" four times.
    EXPECT_EQ(t->columnSpan(0, 1), 4);   // 2023 over its months' cells
    EXPECT_EQ(t->columnSpan(1, 1), 2);   // January over its two data fields
    EXPECT_EQ(t->rowSpan(0, 5), 2);      // the year total down to the data captions
    EXPECT_EQ(t->rowSpan(0, 0), 3);      // the corner
    // cellAt() turns a table position into group ids and a data index; row 3, column 1 is A in
    // January 2023 with the first data field. Header positions give no cell.
    EXPECT_EQ(grid.cellAt(3, 1),
              (PivotCell{grid.engine()->findRowGroup({"A"}), grid.engine()->findColumnGroup({2023, 1}), 0}));
    EXPECT_FALSE(grid.cellAt(0, 1).has_value());
}

TEST_F(PivotGridTest, GroupsCollapseAndExpandByClick)
{
    QTableView *t = grid.tableView();
    const QRect year = t->visualRect(t->model()->index(0, 1));
    // Table views take mouse events on their viewport, and visualRect() is in viewport
    // coordinates, so both have to go together.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, year.center());
    EXPECT_FALSE(grid.isExpanded(PivotAxis::Columns, grid.engine()->findColumnGroup({2023})));
    // A collapsed year keeps two columns, one for each data field, and its separate total columns
    // go, since they would show the same figures.
    EXPECT_EQ(tableRow(0).mid(0, 4), (QStringList{"", "⊞ 2023", "⊞ 2023", "⊟ 2024"}));
    // 10 + 20 = 30 for the amounts and two counted quantities.
    EXPECT_EQ(tableRow(3).mid(1, 2), (QStringList{"30,00", "2"}));   // the year's totals in its place
    // Kept across a recalculation, opened again by a click.
    grid.engine()->recalculate();
    // The recalculation builds the groups anew, yet the collapsed state must be found again for
    // 2023.
    EXPECT_EQ(cell(0, 1), QStringLiteral("⊞ 2023"));
    // The rectangle is asked for again, because the columns have changed since the first click.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 1)).center());
    EXPECT_EQ(cell(1, 1), QStringLiteral("Styczeń"));
    grid.collapseAll();
    // Collapsed: one caption column and two data columns each for 2023, 2024 and the grand total
    // make 1 + 3 × 2 = 7.
    EXPECT_EQ(t->model()->columnCount(), 7);
    grid.expandAll();
    EXPECT_EQ(t->model()->columnCount(), 13);
}

// A field without totals: its expanded groups show their subgroups only (the grand total stays); a
// text hook replaces the texts it answers (shown and printed), the others stay the engine's; a field
// allowed in no area is not offered in the field list.
TEST_F(PivotGridTest, FieldsWithoutTotalsTextHookAndFieldsNotOffered)
{
    PivotEngine *e = grid.engine();
    // Two fields share the source DATA, so the year field is told apart by its interval.
    int yearField = -1;
    for (int f : e->columnFields())
        if (e->field(f).groupInterval == PivotGroupInterval::DateYear)
            yearField = f;
    ASSERT_GE(yearField, 0);
    e->changeField(yearField, [](PivotField &f) { f.totalsVisible = false; });
    // The two year totals take four columns with them: 13 - 4 = 9. The grand total belongs to the
    // root and stays.
    EXPECT_EQ(
        tableRow(0),
        (QStringList{"", "⊟ 2023", "⊟ 2023", "⊟ 2023", "⊟ 2023", "⊟ 2024", "⊟ 2024", "Grand Total", "Grand Total"}));
    EXPECT_EQ(tableRow(3), (QStringList{"A", "10,00", "1", "20,00", "1", "80,00", "1", "110,00", "3"}));

    // The hook has two different answers: an empty string replaces the text with nothing, while
    // nullopt leaves the engine's text. Here it blanks the amounts of the grand total column, so
    // "110,00" goes and the count 3 beside it stays.
    grid.setCellTextHook([&](const PivotCell &c) -> std::optional<QString> {
        if (c.columnGroup == e->columnRoot().id && c.dataIndex == 0)
            return QString();
        return std::nullopt;
    });
    EXPECT_EQ(tableRow(3), (QStringList{"A", "10,00", "1", "20,00", "1", "80,00", "1", "", "3"}));
    // With the year totals gone, column 7 is the first of the grand total: one caption column and
    // six month cells come before it.
    EXPECT_EQ(grid.shownText(3, 7), QString());

    // The field list is asked for before the two fields are hidden. Afterwards a hidden field that
    // may still be placed somewhere keeps a header, and one with no allowed area has none.
    grid.fieldList();
    const int filtr = e->areaFields(PivotArea::Filter).front();
    const int licznik = e->dataFields().back();
    e->changeField(filtr, [](PivotField &f) { f.visible = false; });
    e->changeField(licznik, [](PivotField &f) {
        f.visible = false;
        f.allowedAreas = {};
    });
    EXPECT_NE(grid.fieldHeader(filtr), nullptr);
    EXPECT_EQ(grid.fieldHeader(licznik), nullptr);
}

TEST_F(PivotGridTest, CellsSelectedOneOrSeveral)
{
    // The cells differ in all three parts: a is the amount of A in January 2023, b the count of B
    // over all columns, column group 0 being the total.
    const PivotCell a{grid.engine()->findRowGroup({"A"}), grid.engine()->findColumnGroup({2023, 1}), 0};
    const PivotCell b{grid.engine()->findRowGroup({"B"}), 0, 1};
    grid.selectCell(a);
    // The second argument asks to add to the selection; while multiple selection is off, one cell
    // stays selected all the same.
    grid.selectCell(b, true);
    EXPECT_EQ(grid.selectedCells().size(), 1u);
    grid.setMultiSelect(true);
    // Without the second argument the selection starts anew, so whatever was selected earlier does
    // not end up in the list compared below.
    grid.selectCell(a);
    grid.selectCell(b, true);
    EXPECT_EQ(grid.selectedCells(), (std::vector<PivotCell>{a, b}));
    EXPECT_EQ(grid.drillDown(b)->rowCount(), 1);
}

TEST_F(PivotGridTest, FieldHeadersDroppedIntoAllowedAreas)
{
    // The count field stays in the data area; the filter field goes to the rows.
    EXPECT_FALSE(drop(4, PivotArea::Row, true));
    EXPECT_FALSE(drop(4, PivotArea::Filter));
    EXPECT_EQ(grid.engine()->field(4).area, PivotArea::Data);
    // The drop falls at the point (5, 5), near the left edge, and the field lands in front of the
    // group field already there.
    EXPECT_TRUE(drop(5, PivotArea::Row));
    EXPECT_EQ(grid.engine()->rowFields(), (std::vector<int>{5, 0}));
    // Rows are now grouped by quantity first and group second. The lowest quantity, 1, belongs to
    // a row of A, and the outer group has its expand mark.
    EXPECT_EQ(tableRow(3).mid(0, 2), (QStringList{"⊟ 1", "A"}));
    // The headers follow the areas.
    EXPECT_EQ(headers(PivotArea::Row), 2);
    // The filter area gave up field 5 before and now receives field 0, so it has one header again,
    // and the rows keep field 5 alone.
    EXPECT_TRUE(drop(0, PivotArea::Filter));
    EXPECT_EQ(headers(PivotArea::Filter), 1);
    EXPECT_EQ(headers(PivotArea::Row), 1);
}

TEST_F(PivotGridTest, FlatLookAndNoBuiltInHeaderMenu)
{
    // The built-in menu is there by default; with it switched off, a right click on a header is
    // reported by the signal with the field's index.
    EXPECT_NE(grid.headerMenu(0), nullptr);
    grid.setHeaderMenuBuiltIn(false);
    grid.setFlat(true);
    EXPECT_EQ(grid.headerMenu(0), nullptr);
    EXPECT_EQ(grid.tableView()->frameShape(), QFrame::NoFrame);
    int asked = -1;
    QObject::connect(&grid, &PivotGrid::headerContextMenuRequested, [&](int f, const QPoint &) { asked = f; });
    QToolButton *header = nullptr;
    // Picks the button that is not hidden; the rows hold one field, so that is the header of field
    // 0.
    for (QToolButton *b : grid.areaWidget(PivotArea::Row)->findChildren<QToolButton *>())
        header = b->isHidden() ? header : b;
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->autoRaise());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), header->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(header, &menu);
    EXPECT_EQ(asked, 0);
}

// ---- filters, top values, sort by summary, absolute variation, saved layouts ----

TEST_F(PivotOverQuery, TopValuesBySummaryWithTheRestEqualSql)
{
    // Sorts the groups by the summary named "sum", largest first, keeps three and gathers the
    // remaining ones in a single group. The name is given to field 3 in the next call, and the
    // groups are read after both.
    engine.changeField(0, [](PivotField &f) {
        f.sortBySummary = QStringLiteral("sum");
        f.sortOrder = Qt::DescendingOrder;
        f.topValueCount = 3;
        f.topValueShowOthers = true;
    });
    engine.changeField(3, [](PivotField &f) { f.name = QStringLiteral("sum"); });
    const auto top = select("SELECT FIRST 3 GRUPA, SUM(KWOTA) FROM T_PIVOT GROUP BY 1 ORDER BY 2 DESC");
    const double all = select("SELECT SUM(KWOTA) FROM T_PIVOT").front()[0].toDouble();
    // A reference into the engine's groups, used up to the next changeField(); the later checks
    // ask rowRoot() again because the groups are then recalculated.
    const std::vector<int> &groups = engine.rowRoot().children;
    ASSERT_EQ(groups.size(), 4u);
    // What remains of the whole after the three largest sums is the figure the rest group must
    // show.
    double rest = all;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.rowGroups()[size_t(groups[i])].text, top[i][0].toString()) << i;
        EXPECT_NEAR(engine.cellValue(groups[i], 0, 0).toDouble(), top[i][1].toDouble(), 1e-6);
        rest -= top[i][1].toDouble();
    }
    // The rest group comes last, behind the three sorted ones, and is marked by its flag rather
    // than by its text.
    const PivotGroup &others = engine.rowGroups()[size_t(groups[3])];
    EXPECT_TRUE(others.others);
    EXPECT_NEAR(engine.cellValue(others.id, 0, 0).toDouble(), rest, 1e-6);
    EXPECT_NEAR(engine.cellValue(0, 0, 0).toDouble(), all, 1e-6);

    // Without the rest: three groups, and the total of those three.
    engine.changeField(0, [](PivotField &f) { f.topValueShowOthers = false; });
    ASSERT_EQ(engine.rowRoot().children.size(), 3u);
    // With the rest dropped, its rows leave the grand total too: all - rest is the sum of the top
    // three.
    EXPECT_NEAR(engine.cellValue(0, 0, 0).toDouble(), all - rest, 1e-6);
    EXPECT_EQ(engine.cellRows(0, 0).size(), size_t(engine.drillDown(0, 0)->rowCount()));
}

TEST_F(PivotOverQuery, SortBySummaryAscendingAndDescending)
{
    engine.changeField(3, [](PivotField &f) { f.name = QStringLiteral("sum"); });
    const auto order = select("SELECT GRUPA FROM T_PIVOT GROUP BY 1 ORDER BY SUM(KWOTA)");
    QStringList expected;
    for (const QVariantList &r : order)
        expected << vyn::rtl::VarToStr(r[0]);
    // No sort order is set here, and the default is expected to be ascending like SQL's.
    engine.changeField(0, [](PivotField &f) { f.sortBySummary = QStringLiteral("sum"); });
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), expected);
    engine.changeField(0, [](PivotField &f) { f.sortOrder = Qt::DescendingOrder; });
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(childTexts(engine.rowGroups(), 0), expected);
}

TEST_F(PivotOverQuery, FiltersLeaveOutRowsAndTheirCells)
{
    // Filters name the values to leave out and not those to keep. The test checks their effect on
    // cells, groups and drill-down, and how often filterChanged is sent.
    int changes = 0;
    QObject::connect(&engine, &PivotEngine::filterChanged, [&] { ++changes; });
    EXPECT_FALSE(engine.isFiltering());
    EXPECT_EQ(engine.fieldValues(1), (QVariantList{2023, 2024}));
    // Listing 2023 takes that year out, so 2024 is what remains in the sums and the column groups.
    engine.changeField(1, [](PivotField &f) { f.filterValues = {2023}; });   // the year field
    EXPECT_TRUE(engine.isFiltering());
    EXPECT_EQ(changes, 1);
    const double sum2024 =
        select("SELECT SUM(KWOTA) FROM T_PIVOT WHERE EXTRACT(YEAR FROM DATA) = 2024").front()[0].toDouble();
    EXPECT_NEAR(engine.cellValue(0, 0, 0).toDouble(), sum2024, 1e-6);
    EXPECT_EQ(childTexts(engine.columnGroups(), 0), QStringList{"2024"});
    const std::unique_ptr<QAbstractItemModel> rows = engine.drillDown(0, 0);
    for (int i = 0; i < rows->rowCount(); ++i)
        EXPECT_EQ(rows->index(i, 1).data(Qt::EditRole).toDate().year(), 2024);
    // A field in the filter area filters too.
    PivotField group = field("GRUPA", PivotArea::Filter);
    // Leaving out "Oleje" must keep the rows without a group. IS DISTINCT FROM does that in the
    // SQL below; with <> the null rows would drop out of the reference sum.
    group.filterValues = {QStringLiteral("Oleje")};
    engine.addField(group);
    const double expected = select("SELECT SUM(KWOTA) FROM T_PIVOT WHERE EXTRACT(YEAR FROM DATA) = 2024 "
                                   "AND GRUPA IS DISTINCT FROM 'Oleje'")
                                .front()[0]
                                .toDouble();
    EXPECT_NEAR(engine.cellValue(0, 0, 0).toDouble(), expected, 1e-6);
    engine.clearFilters();
    EXPECT_FALSE(engine.isFiltering());
    // After the count of 1 above, adding the filtering field and clearing both filters make one
    // more signal together.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(engine.sourceRowCount(), 601);
    EXPECT_EQ(engine.cellRows(0, 0).size(), 601u);
}

// The same comparison with the previous column, as a difference: 150 - 100 = 50, 150 - 150 = 0, 30
// - 150 = -120. An unchanged month shows "0,00", while the first, with nothing before it, is
// empty.
TEST(PivotEngine, AbsoluteVariationAndItsFormat)
{
    auto rows = rowsModel({{QDate(2024, 1, 5), "A", 1, 100.0},
                           {QDate(2024, 2, 5), "A", 1, 150.0},
                           {QDate(2024, 3, 5), "A", 1, 150.0},
                           {QDate(2024, 4, 5), "A", 1, 30.0}});
    PivotEngine engine;
    engine.addField(field("DATA", PivotArea::Column, 0, PivotGroupInterval::DateMonth));
    PivotField trend = dataField("KWOTA", SummaryKind::Sum);
    trend.variation = PivotVariation::Absolute;
    // A difference of amounts is an amount, so the field's own format applies to it, sign
    // included.
    trend.displayFormat = QStringLiteral("# ##0.00");
    engine.addField(trend);
    engine.setModel(rows.get());
    const QStringList expected{"", "50,00", "0,00", "-120,00"};
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(engine.cellText(0, engine.findColumnGroup({m}), 0), expected[m - 1]) << m;
    engine.changeField(1, [](PivotField &f) {
        f.variation = PivotVariation::Percent;
        f.displayFormat = QStringLiteral("# ##0.00' %'");
    });
    EXPECT_EQ(engine.cellText(0, engine.findColumnGroup({2}), 0), QStringLiteral("50,00 %"));
    EXPECT_EQ(engine.cellValue(0, engine.findColumnGroup({3}), 0).toDouble(), 0.0);
}

// Arranges a grid, saves the layout, disturbs it, restores it and compares text snapshots of the
// state before and after.
TEST_F(PivotGridTest, LayoutRoundTripThroughTheIniFile)
{
    PivotEngine *e = grid.engine();
    // The fields need distinct names: field 0 is sorted by the summary named "f3" below, and two
    // sources occur in two fields each, so the source name would not tell them apart.
    for (int i = 0; i < e->fieldCount(); ++i)
        e->changeField(i, [i](PivotField &f) { f.name = QStringLiteral("f%1").arg(i); });
    // Writes the state a layout has to bring back as text: place, visibility, sorting, top values
    // and filter of each field, then the collapsed groups of both axes. One comparison of lists
    // then covers everything.
    const auto snapshot = [&] {
        QStringList s;
        for (int i = 0; i < e->fieldCount(); ++i) {
            const PivotField &f = e->field(i);
            QStringList filter;
            // Filter values may be of different types, so they are written by the engine's own key
            // for them.
            for (const QVariant &v : f.filterValues)
                filter << PivotEngine::filterKey(v);
            s << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                        .arg(f.name)
                        .arg(int(f.area))
                        .arg(f.areaIndex)
                        .arg(f.visible)
                        .arg(int(f.sortOrder))
                        .arg(f.sortBySummary)
                        .arg(f.topValueCount)
                        .arg(f.topValueShowOthers)
                    + filter.join(u',');
        }
        s << grid.collapsedGroups(PivotAxis::Rows) << grid.collapsedGroups(PivotAxis::Columns);
        return s;
    };
    // An arrangement: moved fields, a filter, top values, a sort by summary, a collapsed group.
    grid.dropField(0, PivotArea::Column, 0);
    grid.dropField(1, PivotArea::Row, 0);
    // After the moves the groups are in the columns. By field 3, group A has the larger sum, so it
    // is the one kept and B goes to the rest.
    e->changeField(0, [](PivotField &f) {
        f.topValueCount = 1;
        f.topValueShowOthers = true;
        f.sortBySummary = QStringLiteral("f3");
        f.sortOrder = Qt::DescendingOrder;
    });
    // Leaves out the row with quantity 2, which is a row of 2023, so the year 2024 looked up next
    // still has its group.
    e->changeField(4, [](PivotField &f) { f.filterValues = {2}; });
    // The year field was moved to the rows above, so 2024 is now found on the row axis.
    const int year = e->findRowGroup({2024});
    ASSERT_GT(year, 0);
    grid.setExpanded(PivotAxis::Rows, year, false);
    const QStringList saved = snapshot();
    // The process id in the name keeps test processes running side by side from sharing the file.
    const QString file =
        QDir::temp().filePath(QStringLiteral("pivot_layout_%1.vyn").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(storePivotLayoutToFile(grid, file));

    // Rearranged, then restored.
    grid.dropField(0, PivotArea::Row, 0);
    grid.dropField(1, PivotArea::Filter);
    e->changeField(0, [](PivotField &f) {
        f.topValueCount = 0;
        f.sortBySummary.clear();
    });
    e->clearFilters();
    grid.expandAll();
    // Makes sure the layout has really been disturbed; otherwise the restored snapshot would be
    // equal even if nothing had been read back.
    ASSERT_NE(snapshot(), saved);
    ASSERT_TRUE(restorePivotLayoutFromFile(grid, file));
    EXPECT_EQ(snapshot(), saved);
    // Removing the file sets up the last check: restoring from a missing file returns false and
    // leaves the arrangement as it is.
    QFile::remove(file);
    // A foreign or missing file changes nothing.
    EXPECT_FALSE(restorePivotLayoutFromFile(grid, file));
    EXPECT_EQ(snapshot(), saved);
}

TEST_F(PivotGridTest, CellAndHeaderStylesAndTheFilterList)
{
    const QColor blue(Qt::blue);
    // Asked for a cell's style; nullopt leaves the usual look. Row group 0 is the root, so the
    // blue falls on the grand total row.
    grid.setCellStyleHook([&](const PivotCell &c) -> std::optional<PivotStyle> {
        if (c.rowGroup != 0)
            return std::nullopt;
        PivotStyle s;
        s.foreground = blue;
        return s;
    });
    QFont bold;
    bold.setBold(true);
    grid.setFieldHeaderStyleHook([&](int f) -> std::optional<PivotStyle> {
        if (f != 0)
            return std::nullopt;
        PivotStyle s;
        s.font = bold;
        return s;
    });
    QAbstractItemModel *m = grid.tableView()->model();
    // The point holds the column in x and the row in y, so index() below takes them the other way
    // round. A negative x means that the cell is not in the table.
    const QPoint total = grid.tablePosition({0, 0, 0});
    ASSERT_GE(total.x(), 0);
    EXPECT_EQ(m->index(total.y(), total.x()).data(Qt::ForegroundRole).value<QColor>(), blue);
    ASSERT_TRUE(grid.fieldHeader(0));
    EXPECT_TRUE(grid.fieldHeader(0)->font().bold());

    grid.setFieldFilterMenus(true);
    std::unique_ptr<QMenu> menu = grid.filterMenu(0);
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->actions().isEmpty());
    // The list has checkable entries; a checked one stands for a value that is let through, so
    // unchecking it adds a filter.
    QAction *first = menu->actions().front();
    EXPECT_TRUE(first->isChecked());
    first->setChecked(false);
    // Lets work posted by the toggle run before the engine and a newly built menu are asked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.engine()->isFiltering());
    EXPECT_FALSE(grid.filterMenu(0)->actions().front()->isChecked());
    EXPECT_TRUE(qobject_cast<QToolButton *>(grid.fieldHeader(0))->menu());
    // A field that allows no filter has a header without the list.
    grid.engine()->changeField(0, [](PivotField &f) { f.allowFilter = false; });
    QCoreApplication::processEvents();
    // The header is fetched again after the change instead of keeping an earlier pointer, as the
    // grid may have built a new button.
    ASSERT_TRUE(grid.fieldHeader(0));
    EXPECT_FALSE(qobject_cast<QToolButton *>(grid.fieldHeader(0))->menu());
}

TEST(PivotEngine, SumsOfDecimalsShowWithoutBinaryNoise)
{
    QList<QVariantList> values;
    // 0.1 has no exact binary form, so adding it thirty times gives a number next to 3 but not 3.
    // The value keeps that error and the text must not show it.
    for (int i = 0; i < 30; ++i)
        values << QVariantList{QDate(2024, 1, 1), "A", 1, 0.1};
    auto rows = rowsModel(values);
    PivotEngine engine;
    engine.addField(dataField("KWOTA", SummaryKind::Sum));
    engine.setModel(rows.get());
    EXPECT_NE(engine.cellValue(0, 0, 0).toDouble(), 3.0);   // 0.1 added thirty times
    EXPECT_EQ(engine.cellText(0, 0, 0), QStringLiteral("3,00")) << "an amount";

    // A plain number without a format of its own shows its sum's 15 exact digits.
    QStandardItemModel plain(30, 1);
    plain.setHorizontalHeaderLabels({"WSPOLCZYNNIK"});
    for (int r = 0; r < 30; ++r)
        plain.setData(plain.index(r, 0), 0.1, Qt::EditRole);
    PivotEngine other;
    other.addField(dataField("WSPOLCZYNNIK", SummaryKind::Sum));
    other.setModel(&plain);
    EXPECT_EQ(other.cellText(0, 0, 0), QStringLiteral("3"));
}

// Every figure of a pivot shows as the lists show it, decided by its field's kind whatever the
// field's own format says: quantities without trailing zeros, amounts with two decimals, prices
// with the price precision and their further stored decimals, counts whole, averages of
// quantities with two decimals at most, plain numbers as they are; group values alike.
TEST(PivotFigures, CellsAndGroupsShowAsTheirKindOfFigure)
{
    FigureRows figures;
    ASSERT_TRUE(figures.query.open()) << qPrintable(figures.query.errorText());
    const struct
    {
        const char *field;
        SummaryKind kind;
        const char *format;   // the field's own, as the analyses' tables give it
        QStringList texts;    // Nakrętki, Śruby, Wyroby, the grand total
    } cases[] = {
        {"ILOSC", SummaryKind::Sum, "# ##0.0000", {"0,25", "3", "1\u00a0234,5", "1\u00a0237,75"}},
        {"WARTOSC_NETTO", SummaryKind::Sum, "", {"0,10", "24,59", "1\u00a0000,00", "1\u00a0024,69"}},
        {"WARTOSC_NETTO", SummaryKind::Sum, "0.0000", {"0,10", "24,59", "1\u00a0000,00", "1\u00a0024,69"}},
        {"CENA_NETTO", SummaryKind::Max, "", {"1\u00a0234,56", "24,5877", "12,40", "1\u00a0234,56"}},
        {"CENA_NETTO", SummaryKind::Average, "", {"1\u00a0234,56", "24,5877", "12,40", "423,8492"}},
        {"ILOSC", SummaryKind::Count, "# ##0.0000", {"1", "1", "1", "3"}},
        {"ILOSC", SummaryKind::Average, "", {"0,25", "3", "1\u00a0234,5", "412,58"}},
        {"LICZBA_POZYCJI", SummaryKind::Sum, "", {"0", "3", "1200", "1203"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(int(c.kind)) + " " + c.format);
        PivotEngine engine;
        engine.addField(field("NAZWA", PivotArea::Row));
        PivotField data = dataField(c.field, c.kind);
        data.displayFormat = QString::fromLatin1(c.format);
        engine.addField(data);
        engine.setDataSource(&figures.source);
        // The expected texts follow this order of groups, so it is settled before the cells are
        // compared.
        ASSERT_EQ(childTexts(engine.rowGroups(), 0), (QStringList{"Nakrętki", "Śruby", "Wyroby"}));
        QStringList texts;
        for (int g : engine.rowRoot().children)
            texts << engine.cellText(g, 0, 0);
        // The grand total goes last, in line with the last text of each case.
        texts << engine.cellText(0, 0, 0);
        EXPECT_EQ(texts, c.texts);
    }

    // Here the figures serve as group values. They sort as numbers, 12.40 before 24.5877 before
    // 1234.56, and are written by the same rules as in cells.
    PivotEngine byPrice;
    byPrice.addField(field("CENA_NETTO", PivotArea::Row));
    byPrice.addField(field("ILOSC", PivotArea::Column));
    byPrice.addField(dataField("WARTOSC_NETTO", SummaryKind::Sum));
    byPrice.setDataSource(&figures.source);
    EXPECT_EQ(childTexts(byPrice.rowGroups(), 0), (QStringList{"12,40", "24,5877", "1\u00a0234,56"}));
    EXPECT_EQ(childTexts(byPrice.columnGroups(), 0), (QStringList{"0,25", "3", "1\u00a0234,5"}));
    EXPECT_EQ(byPrice.groupValueText(0, 12.4), QStringLiteral("12,40")) << "the filter list's texts";

    // The grid shows the engine's texts, grand total row included.
    PivotGrid grid;
    grid.resize(1024, 768);
    PivotEngine *e = grid.engine();
    e->addField(field("NAZWA", PivotArea::Row, 0));
    // The order of the pairs sets the data indices 0 to 3, and ILOSC occurs twice with different
    // summaries.
    for (const auto &[source, kind] :
         {std::pair{"WARTOSC_NETTO", SummaryKind::Sum}, std::pair{"ILOSC", SummaryKind::Sum},
          std::pair{"CENA_NETTO", SummaryKind::Average}, std::pair{"ILOSC", SummaryKind::Count}})
        e->addField(dataField(source, kind));
    grid.setDataSource(&figures.source);
    grid.show();
    // The screenshot further down needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // The last row of the table is the grand total.
    const int total = grid.tableView()->model()->rowCount() - 1;
    QStringList shown, computed;
    for (int d = 0; d < 4; ++d) {
        // There is no column field, so the data columns follow the caption column directly and
        // data index d is in table column d + 1.
        shown << grid.shownText(total, d + 1);
        computed << e->cellText(0, 0, d);
    }
    // Two comparisons: the grid against the engine, then the engine against fixed texts, which
    // tells which of the two is off when a figure changes.
    EXPECT_EQ(shown, computed);
    EXPECT_EQ(computed, (QStringList{"1\u00a0024,69", "1\u00a0237,75", "423,8492", "3"}));
    vyn::test::saveScreenshot(&grid, QStringLiteral("pivot_figures"));

    // Its chart captions the first data field's values as its cells show them: amounts.
    GridChartView chart;
    PivotChartLink link(&grid, &chart);
    // The link fills the chart from the grid once it is connected, so the series are looked at
    // after this call.
    link.setConnected(true);
    ASSERT_GT(chart.seriesCount(), 0);
    // Tries the series' format on a round number: 1000 has to come out with two decimals and a
    // thousands space, the way amounts are written.
    EXPECT_EQ(vyn::rtl::FormatFloat(chart.series(0).valueCaptionFormat, 1000), QStringLiteral("1\u00a0000,00"));
}
