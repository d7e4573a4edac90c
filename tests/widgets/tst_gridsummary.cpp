// SPDX-License-Identifier: GPL-3.0-or-later
// Summary values and their texts, and the grouping layer on plain rows.
#include "Convert.h"
#include "GridGrouping.h"
#include "GridSummary.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// The expected texts spell the thousands separator through this constant, because a no-break space
// looks like a plain space in the source but compares unequal to it.
const QChar nbsp(0x00A0);

// Runs plain values through the two steps a summary takes: computeSummary folds the rows into one
// QVariant, then summaryText puts that into the item's format. Each value's index serves as its
// row number.
QString summaryOf(SummaryKind kind, const QString &format, const QVariantList &values)
{
    // An empty list leaves no rows at all, which is how the Sum case with {} reaches
    // computeSummary.
    std::vector<int> rows;
    rows.reserve(size_t(values.size()));
    for (int i = 0; i < values.size(); ++i)
        rows.push_back(i);
    // The lambda looks values up by reference, so it must not be used after this call.
    const QVariant v = computeSummary(kind, rows, [&values](int row) { return values[row]; });
    return summaryText(SummaryItem{QStringLiteral("c"), kind, format, {}}, v);
}

// Gives 0 to n-1, so a zero is among the values: counting(5) must still count as 5.
QVariantList counting(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << i;
    return out;
}

}   // namespace

TEST(Summary, KindsAndFormats)
{
    // Nulls are left out of a summary, not taken as zero: the average of 1, 2, null and 6 is 9 / 3
    // = 3,00 and not 9 / 4 = 2,25.
    const QVariant null = vyn::rtl::NullVariant();
    struct Case
    {
        SummaryKind kind;
        const char *format;
        QVariantList values;
        // The noun follows Polish plural rules by the number: 5 pozycji, but 2 pozycje and 1234
        // pozycje, as the last digit is 4. With nothing to add a Sum is still 0,00, while an
        // Average over nulls alone has no text, and neither has the kind None.
        QString expected;
    } cases[] = {
        {SummaryKind::Sum, ",0.00;-,0.00", {1234.50, 10}, QStringLiteral("1") + nbsp + QStringLiteral("244,50")},
        {SummaryKind::Sum,
         "Suma: ,0.00;-,0.00",
         {1234.50, 10},
         QStringLiteral("Suma: 1") + nbsp + QStringLiteral("244,50")},
        {SummaryKind::Sum, ",0.00;-,0.00", {-5.5, 1}, QStringLiteral("-4,50")},
        {SummaryKind::Count, "# ##0 pozycji", counting(5), QStringLiteral("5 pozycji")},
        {SummaryKind::Count, "# ##0 pozycji", counting(1234), QStringLiteral("1 234 pozycje")},
        {SummaryKind::Count, "# ##0 pozycji", {1, null, 3}, QStringLiteral("2 pozycje")},
        {SummaryKind::Average, "Średnia: # ##0.00", {1, 2, null, 6}, QStringLiteral("Średnia: 3,00")},
        {SummaryKind::Min, "# ##0.00", {7, 2.5, null, 9}, QStringLiteral("2,50")},
        {SummaryKind::Max, "# ##0.00", {7, 2.5, null, 1234.5}, QStringLiteral("1 234,50")},
        {SummaryKind::Max,
         "",
         {QStringLiteral("łódź"), QStringLiteral("Mielec"), QStringLiteral("zażółć")},
         QStringLiteral("zażółć")},
        {SummaryKind::Min, "", {QDate(2024, 3, 5), QDate(2023, 12, 31)}, QStringLiteral("2023-12-31")},
        {SummaryKind::Average, ",0.00", {null}, QString()},
        {SummaryKind::Sum, ",0.00", {}, QStringLiteral("0,00")},
        {SummaryKind::None, ",0.00", {1}, QString()},
    };
    // The formats hold letters such as "Ś", so they are read as UTF-8. The format is printed on a
    // failure to tell the cases apart.
    for (const Case &c : cases)
        EXPECT_EQ(summaryOf(c.kind, QString::fromUtf8(c.format), c.values), c.expected) << c.format;
}

// A summary under a column takes the column's cells' format and keeps its own words; a count stays
// a whole number under any column.
TEST(Summary, UnderAColumnInItsCellsFormat)
{
    // Two sections parted by a semicolon, the second one for negative numbers: -4.5 shows as
    // -4,50.
    const QString money = QStringLiteral(",0.00;-,0.00");
    struct Case
    {
        SummaryKind kind;
        const char *itemFormat;
        QString cellFormat;
        QVariant value;
        // The digits come from the cell format and the words from the item's: "Razem: # ##0.00"
        // over a 0.00 column gives "Razem: -4,50". Optional decimals are dropped too, so 1234.0
        // under ",0.####" has none although the item asks for four. With no cell format, "#" shows
        // 2.5 in full as 2,5. A count of 3 with ",0.00" stays 3.
        QString expected;
    } cases[] = {
        {SummaryKind::Sum, "# ##0.0000", QStringLiteral(",0.####;-,0.####"), 1234.0, u"1" + nbsp + u"234"},
        {SummaryKind::Sum, "# ##0.00", money, 1234.5, u"1" + nbsp + u"234,50"},
        {SummaryKind::Sum, "Razem: # ##0.00", money, -4.5, QStringLiteral("Razem: -4,50")},
        {SummaryKind::Sum, "Razem: # ##0.00", QStringLiteral("0.00"), -4.5, QStringLiteral("Razem: -4,50")},
        {SummaryKind::Average, "", QStringLiteral(",0.00##"), 2.125, QStringLiteral("2,125")},
        {SummaryKind::Sum, "\"Suma\" 0.00 zł", money, 3.0, QStringLiteral("Suma 3,00 zł")},
        {SummaryKind::Sum, "#", QString(), 1234.0, QStringLiteral("1234")},
        {SummaryKind::Sum, "#", QString(), 2.5, QStringLiteral("2,5")},
        {SummaryKind::Count, "# ##0 pozycji", money, qint64(1234), u"1" + nbsp + u"234 pozycje"},
        {SummaryKind::Count, "# kart", QString(), qint64(5), QStringLiteral("5 kart")},
        {SummaryKind::Count, ",0.00", money, qint64(3), QStringLiteral("3")},
        {SummaryKind::Count, "Pozycji: 0", money, qint64(2), QStringLiteral("Pozycji: 2")},
    };
    for (const Case &c : cases) {
        // The item starts with its own format, since columnSummaryFormat reads the words and the
        // kind from it. Only then is the format replaced by the merged one that summaryText uses.
        SummaryItem item{QStringLiteral("c"), c.kind, QString::fromUtf8(c.itemFormat), {}};
        item.format = columnSummaryFormat(item, c.cellFormat);
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(summaryText(item, c.value).toStdString(), c.expected.toStdString()) << c.itemFormat;
    }
}

TEST(Summary, SqlAggregates)
{
    // The spaces on both sides belong to the result, so it can be put between other SQL words as
    // it is. The kind None gives an empty text.
    EXPECT_EQ(summaryKindSql(SummaryKind::Sum), QStringLiteral(" SUM "));
    EXPECT_EQ(summaryKindSql(SummaryKind::Count), QStringLiteral(" COUNT "));
    EXPECT_EQ(summaryKindSql(SummaryKind::Average), QStringLiteral(" AVG "));
    EXPECT_EQ(summaryKindSql(SummaryKind::None), QString());
}

TEST(Grouping, NestedGroupsLayOutWithFootersAndKeepTheirExpansion)
{
    // Rows already sorted by (a, b).
    const std::vector<std::pair<int, int>> data = {{1, 1}, {1, 1}, {1, 2}, {2, 1}, {3, 1}, {3, 1}};
    // Compares the key of one level only. Rows 3 and 4, (2,1) and (3,1), are equal at level 1 yet
    // must not share a group, so build has to split by the outer level first.
    auto same = [&](int level, int x, int y) {
        return level == 0 ? data[size_t(x)].first == data[size_t(y)].first
                          : data[size_t(x)].second == data[size_t(y)].second;
    };
    // Gives the key a group is known by, read from one of its rows.
    auto value = [&](int level, int row) {
        return QVariant(level == 0 ? data[size_t(row)].first : data[size_t(row)].second);
    };
    GridGrouping g;
    // Groups are numbered parents first, each followed by its children: 0 is "1", 1 and 2 its
    // subgroups, 3 is "2", 4 its subgroup, 5 is "3" and 6 its subgroup. The indexes used below
    // rest on this order.
    g.build({0, 1, 2, 3, 4, 5}, 2, same, value);
    // Level 0: 1, 2, 3; level 1 under 1: 1, 2; under 2: 1; under 3: 1.
    ASSERT_EQ(g.groups().size(), 7u);
    EXPECT_EQ(g.layout(GroupFooterMode::Hidden).size(), 3u);   // collapsed
    // Three collapsed top groups and a footer for each, 3 + 3. The subgroups add nothing while
    // their parent is closed.
    EXPECT_EQ(g.layout(GroupFooterMode::AlwaysVisible).size(), 6u);
    EXPECT_EQ(g.layout(GroupFooterMode::VisibleWhenExpanded).size(), 3u);

    g.setExpanded(0, true);   // group "1"
    // The footer of "1" comes after its subgroups, at its parent's level 0. The subgroups are
    // still collapsed, so they bring neither rows nor footers.
    const auto rows = g.layout(GroupFooterMode::VisibleWhenExpanded);
    // 1, (1,1), (1,2), footer 1, 2, 3
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].kind, GridRowKind::Group);
    EXPECT_EQ(rows[1].level, 1);
    EXPECT_EQ(rows[3].kind, GridRowKind::GroupFooter);
    EXPECT_EQ(rows[3].level, 0);

    g.setAllExpanded(true);
    const auto all = g.layout(GroupFooterMode::Hidden);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const GridLayoutRow &r) { return r.kind == GridRowKind::Data; }),
              6);
    // 7 group rows and 6 data rows, with no footers in this mode.
    EXPECT_EQ(all.size(), 13u);

    // Group summaries hold each group's own rows.
    const std::vector<SummaryItem> items = {{QStringLiteral("b"), SummaryKind::Sum, {}, {}},
                                            {QStringLiteral("b"), SummaryKind::Count, {}, {}}};
    // The first callback turns an item into a column number, the second reads a cell. The column
    // is ignored here because only b is summed.
    g.computeSummaries(
        items, [](const SummaryItem &) { return 1; }, [&](int row, int) { return QVariant(data[size_t(row)].second); });
    // Group "1" holds b values 1, 1 and 2 across both its subgroups: sum 4, count 3.
    EXPECT_EQ(g.groups()[0].summaries[0].toDouble(), 4.0);
    EXPECT_EQ(g.groups()[0].summaries[1].toLongLong(), 3);
    EXPECT_EQ(g.groups()[5].summaries[0].toDouble(), 2.0);   // group "3"

    // A rebuild without row 3 (group "2") keeps "1" and "3" expanded.
    g.setAllExpanded(false);
    g.setExpanded(0, true);
    g.build({0, 1, 2, 4, 5}, 2, same, value);
    EXPECT_TRUE(g.isExpanded(0));
    // With "2" gone the group "3" moves from index 5 to index 3. It was collapsed before the
    // rebuild and still is.
    EXPECT_EQ(g.groups()[3].value.toInt(), 3);
    EXPECT_FALSE(g.isExpanded(3));
}

// A list whose groups are its sections shows each new group's rows; a group collapsed by hand stays
// collapsed over a rebuild, and one met later comes expanded.
TEST(Grouping, NewGroupsExpandedUnlessCollapsedByHand)
{
    const std::vector<int> data = {1, 1, 2, 3};
    auto same = [&](int, int x, int y) { return data[size_t(x)] == data[size_t(y)]; };
    auto value = [&](int, int row) { return QVariant(data[size_t(row)]); };
    GridGrouping g;
    // Set before the first build, so that the groups met there already come expanded.
    g.setNewGroupsExpanded(true);
    // Row 3 is held back, so that its group 3 first appears in the second build.
    g.build({0, 1, 2}, 1, same, value);
    ASSERT_EQ(g.groups().size(), 2u);
    EXPECT_TRUE(g.isExpanded(0));
    EXPECT_TRUE(g.isExpanded(1));
    // 2 groups and their 3 rows.
    EXPECT_EQ(g.layout(GroupFooterMode::Hidden).size(), 5u);
    g.setExpanded(0, false);
    g.build({0, 1, 2, 3}, 1, same, value);
    ASSERT_EQ(g.groups().size(), 3u);
    EXPECT_FALSE(g.isExpanded(0));
    EXPECT_TRUE(g.isExpanded(1));
    EXPECT_TRUE(g.isExpanded(2));
    // Expanding all forgets what was collapsed by hand.
    g.setAllExpanded(true);
    // The same groups again: without the reset, group 1 would come back collapsed as it did in the
    // build before.
    g.build({0, 1, 2, 3}, 1, same, value);
    EXPECT_TRUE(g.isExpanded(0));
}
