// SPDX-License-Identifier: GPL-3.0-or-later
// The period table: netting, order sizing and lead-time offsets checked on every value of every
// column, its setters, clearing and its debug text.
#include "Umrpproducttable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Inputs of one planned table. The defaults mean no stock, no safety level, no order sizing and no
// lead time. The length of pb sets the number of periods, and pd must be empty or just as long.
struct TableParams
{
    double szInit = 0, zz = 0, moq = 0, foq = 0;
    int lt = 0;
    std::vector<double> pb, pd;
};

// Builds a table as long as p.pb, loads it and plans it. The checks are EXPECT because a fatal
// gtest assertion can't be used in a function that returns a value.
TMRPProductTable processedTable(const TableParams &p)
{
    TMRPProductTable table(1, 0, true, static_cast<int>(p.pb.size()), p.szInit, p.zz, p.moq, p.foq, p.lt);
    EXPECT_TRUE(table.SetPB(p.pb));
    if (!p.pd.empty()) {
        EXPECT_TRUE(table.SetPD(p.pd));
    }
    table.Process();
    return table;
}

// Six values per column in the order PB, PD, SZ, PN, PP, PU: lead columns first, then the horizon.
using ColumnValues = std::vector<double>;

// Compares the combined columns one by one, then checks that GetResults is exactly their PU row.
// The size checks are fatal because the loop indexes into both lists; they end only this helper,
// not the calling test.
void expectColumns(const TMRPProductTable &table, const std::vector<ColumnValues> &expected)
{
    const std::vector<TMRPProductTableColumn> columns = table.GetResults2();
    ASSERT_EQ(columns.size(), expected.size());
    std::vector<double> releases;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE("combined column " + std::to_string(i));
        const TMRPProductTableColumn &c = columns[i];
        const ColumnValues &e = expected[i];
        ASSERT_EQ(e.size(), 6u);
        EXPECT_DOUBLE_EQ(c.PB, e[0]) << "PB";
        EXPECT_DOUBLE_EQ(c.PD, e[1]) << "PD";
        EXPECT_DOUBLE_EQ(c.SZ, e[2]) << "SZ";
        EXPECT_DOUBLE_EQ(c.PN, e[3]) << "PN";
        EXPECT_DOUBLE_EQ(c.PP, e[4]) << "PP";
        EXPECT_DOUBLE_EQ(c.PU, e[5]) << "PU";
        releases.push_back(e[5]);
    }
    EXPECT_EQ(table.GetResults(), releases);
}

struct NettingCase
{
    const char *name;
    TableParams params;
    std::vector<ColumnValues> expected;
};

TEST(MrpTable, NetsSizesAndOffsetsEveryPeriod)
{
    // Demand and incoming deliveries shared by the first two cases. With stock 10 and safety level
    // 5, period 0 leaves 7 and period 1 would leave 3, so 2 are missing there and the first order
    // arises.
    const std::vector<double> pb{3, 4, 10, 0, 8};
    const std::vector<double> pd{0, 0, 0, 5, 0};
    // In the first case the missing 2 become the minimum 20, and stock is 3 + 20 = 23, then 23 -
    // 10 = 13, 13 + 5 = 18 and 18 - 8 = 10. The receipt is in combined column 3, so with lead time
    // 2 the release is in column 1. With the multiple 12 instead, period 4 falls to 2, needs 3 and
    // orders 12, released in column 4.
    const NettingCase cases[] = {
        {"minimum order, released before the horizon",
         {10, 5, 20, 0, 2, pb, pd},
         {{0, 0, 10, 0, 0, 0},
          {0, 0, 10, 0, 0, 20},
          {3, 0, 7, 0, 0, 0},
          {4, 0, 23, 2, 20, 0},
          {10, 0, 13, 0, 0, 0},
          {0, 5, 18, 0, 0, 0},
          {8, 0, 10, 0, 0, 0}}},
        // Period 2 ends exactly at the safety level and orders nothing.
        {"order multiple, one release inside the horizon",
         {10, 5, 0, 12, 2, pb, pd},
         {{0, 0, 10, 0, 0, 0},
          {0, 0, 10, 0, 0, 12},
          {3, 0, 7, 0, 0, 0},
          {4, 0, 15, 2, 12, 0},
          {10, 0, 5, 0, 0, 12},
          {0, 5, 10, 0, 0, 0},
          {8, 0, 14, 3, 12, 0}}},
        {"lead time beyond the horizon: the release in the lead column of its receipt period",
         {0, 0, 0, 0, 10, {0, 0, 0, 7, 0}, {}},
         {{0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 7},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0},
          {7, 0, 0, 7, 7, 0},
          {0, 0, 0, 0, 0, 0}}},
        {"lead time 0: release and receipt in the same period",
         {0, 0, 0, 0, 0, {5, 0, 2}, {0, 0, 1}},
         {{5, 0, 0, 5, 5, 5}, {0, 0, 0, 0, 0, 0}, {2, 1, 0, 1, 1, 1}}},
        // Four-decimal figures must net exactly: binary residue would order 0.00000000000000003.
        {"decimal figures net to exactly zero",
         {0.3, 0, 0, 0, 0, {0.1, 0.2}, {}},
         {{0.1, 0, 0.2, 0, 0, 0}, {0.2, 0, 0, 0, 0, 0}}},
        {"stock below the safety level before any demand",
         {4, 5, 20, 12, 0, {0, 10}, {}},
         {{0, 0, 28, 1, 24, 24}, {10, 0, 18, 0, 0, 0}}},
        {"empty horizon: only the lead columns are reset",
         {4, 0, 0, 0, 2, {}, {}},
         {{0, 0, 4, 0, 0, 0}, {0, 0, 4, 0, 0, 0}}},
    };
    for (const NettingCase &c : cases) {
        SCOPED_TRACE(c.name);
        expectColumns(processedTable(c.params), c.expected);
    }
}

TEST(MrpTable, SizesOrdersToTheMinimumThenTheMultiple)
{
    // The minimum applies first and the result is rounded up to the multiple: 3 becomes 20, then
    // 24. An exact multiple stays, while 12.0001 goes to 24. The sum 0.1 + 0.2 lies just above 0.3
    // in binary and must not become 0.4. A net of 0 still gives the minimum 5, so skipping periods
    // without a need is up to Process.
    const struct
    {
        double moq, foq, net, order;
    } cases[] = {
        {20, 12, 3, 24},       {0, 0, 2.5, 2.5}, {0, 12, 12, 12}, {0, 12, 12.0001, 24},
        {20, 0, 25, 25},       {20, 0, 20, 20},  {20, 0, 3, 20},  {0, 0.1, 0.1 + 0.2, 0.3},
        {0, 0.25, 0.75, 0.75}, {0, 12, 0, 0},    {5, 0, 0, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("MOQ " + std::to_string(c.moq) + " FOQ " + std::to_string(c.foq) + " net "
                     + std::to_string(c.net));
        // The sizing works on the table's MOQ and FOQ alone, so one period without demand or a
        // call to Process is enough.
        const TMRPProductTable table(1, 0, true, 1, 0, 0, c.moq, c.foq, 0);
        EXPECT_DOUBLE_EQ(table.CalculateOrderQuantity(c.net), c.order);
    }
}

TEST(MrpTable, ClampsNegativeParametersAndKeepsLeadColumnsAtTheLeadTime)
{
    // A negative period count or lead time becomes 0 as well, so the table has no columns at all.
    const TMRPProductTable negative(1, 0, false, -3, -3, -3, -3, -3, -3);
    EXPECT_EQ(negative.PeriodCount(), 0);
    EXPECT_EQ(negative.GetSZInitial(), 0);
    EXPECT_EQ(negative.GetZZ(), 0);
    EXPECT_EQ(negative.GetMOQ(), 0);
    EXPECT_EQ(negative.GetFOQ(), 0);
    EXPECT_EQ(negative.GetLT(), 0);
    EXPECT_TRUE(negative.GetResults().empty());
    EXPECT_FALSE(negative.IsRawMaterial());

    TMRPProductTable table(TMRPProductId(4, 1), true, 3, 1, 1, 1, 1, 2);
    // GetResults covers the lead columns and the horizon: 2 + 3 = 5.
    EXPECT_EQ(table.GetResults().size(), 5u);
    table.SetSZInitial(-3);
    table.SetZZ(-3);
    table.SetMOQ(-3);
    table.SetFOQ(-3);
    // The lead columns follow at once, without Process: lead time 0 leaves the 3 periods, and 4
    // gives 7 columns.
    table.SetLT(-3);
    EXPECT_EQ(table.GetSZInitial(), 0);
    EXPECT_EQ(table.GetZZ(), 0);
    EXPECT_EQ(table.GetMOQ(), 0);
    EXPECT_EQ(table.GetFOQ(), 0);
    EXPECT_EQ(table.GetLT(), 0);
    EXPECT_EQ(table.GetResults().size(), 3u);
    table.SetLT(4);
    EXPECT_EQ(table.GetResults().size(), 7u);
    EXPECT_EQ(table.SZ(-1), 0);
    EXPECT_EQ(table.GetProductId(), 4);
}

TEST(MrpTable, SettersRefuseOtherPeriodsAndOtherLengthsAndChangeNothing)
{
    TMRPProductTable table(1, 0, true, 3, 0, 0, 0, 0, 0);
    ASSERT_TRUE(table.SetPB({1, 2, 3}));
    ASSERT_TRUE(table.SetPD({4, 5, 6}));
    // A snapshot of the loaded figures. The comparison looks at PB and PD, the two rows the
    // refused calls would write.
    const auto before = table.GetResults2();
    const auto unchanged = [&] {
        const auto now = table.GetResults2();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].PB != before[i].PB || now[i].PD != before[i].PD)
                return false;
        return true;
    };
    const struct
    {
        const char *name;
        // Lambdas without captures convert to plain function pointers, so vector and single-period
        // calls fit in one list. With 3 periods, -1 and 3 lie just outside the range.
        bool (*call)(TMRPProductTable &);
    } refused[] = {
        {"SetPB vector one short",
         [](TMRPProductTable &t) {
             return t.SetPB({9, 9});
         }},
        {"SetPB vector one long",
         [](TMRPProductTable &t) {
             return t.SetPB({9, 9, 9, 9});
         }},
        {"SetPD vector one short",
         [](TMRPProductTable &t) {
             return t.SetPD({9, 9});
         }},
        {"UpdatePD vector one short",
         [](TMRPProductTable &t) {
             return t.UpdatePD({9, 9});
         }},
        {"SetPB period -1", [](TMRPProductTable &t) { return t.SetPB(9, -1); }},
        {"SetPB period 3", [](TMRPProductTable &t) { return t.SetPB(9, 3); }},
        {"SetPD period 3", [](TMRPProductTable &t) { return t.SetPD(9, 3); }},
        {"UpdatePD period -1", [](TMRPProductTable &t) { return t.UpdatePD(9, -1); }},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(r.call(table));
        EXPECT_TRUE(unchanged());
    }

    // UpdatePD adds where SetPD and SetPB replace: period 1 grows from 5 to 15, and period 0 from
    // 4 to 4.3. The lead time is 0, so column and period numbers agree below.
    EXPECT_TRUE(table.UpdatePD(5, 1));
    EXPECT_TRUE(table.UpdatePD(5, 1));
    EXPECT_TRUE(table.UpdatePD({0.1, 0, 0}));
    EXPECT_TRUE(table.UpdatePD({0.2, 0, 0}));
    EXPECT_TRUE(table.SetPB(7, 2));
    const auto after = table.GetResults2();
    EXPECT_EQ(after[1].PD, 15);
    EXPECT_EQ(after[0].PD, 4.3);
    EXPECT_EQ(after[2].PB, 7);
}

TEST(MrpTable, ClearAllKeepsTheLeadColumnsItHad)
{
    // Safety level 2, minimum 5, lead time 3. Period 0 lacks 3 and orders 5, leaving 4. Period 3
    // uses those 4, lacks 2 and orders 5 again. The releases fall in combined columns 0 and 3, the
    // latter being period 0.
    TMRPProductTable table(1, 0, true, 4, 0, 2, 5, 0, 3);
    ASSERT_TRUE(table.SetPB({1, 0, 0, 4}));
    table.Process();
    ASSERT_EQ(table.GetResults(), (std::vector<double>{5, 0, 0, 5, 0, 0, 0}));

    table.ClearAll();
    // The lead time is now 0 but the three lead columns remain, so the column count is no longer
    // lead time plus periods.
    EXPECT_EQ(table.GetLT(), 0);
    EXPECT_EQ(table.GetZZ(), 0);
    EXPECT_EQ(table.GetMOQ(), 0);
    // The horizon is cleared, the lead columns keep their releases until the next Process.
    EXPECT_EQ(table.GetResults(), (std::vector<double>{5, 0, 0, 0, 0, 0, 0}));

    // Process resets the kept lead columns. With lead time 0 and no minimum, the demand of 2 in
    // period 1 is released in its own period, which is combined column 3 + 1 = 4.
    ASSERT_TRUE(table.SetPB({0, 2, 0, 0}));
    table.Process();
    EXPECT_EQ(table.GetResults(), (std::vector<double>{0, 0, 0, 0, 2, 0, 0}));
}

TEST(MrpTable, ProcessAgainKeepsOrdersOfPeriodsThatNoLongerNeedOne)
{
    // The first pass orders 3 for period 0. A delivery of 3 then covers the demand, so the second
    // pass needs no order and leaves the old PP standing. Stock still comes out as 0 - 3 + 3 = 0,
    // without that order.
    TMRPProductTable table(1, 0, true, 2, 0, 0, 0, 0, 0);
    ASSERT_TRUE(table.SetPB({3, 0}));
    table.Process();
    ASSERT_TRUE(table.SetPD({3, 0}));
    table.Process();
    const auto columns = table.GetResults2();
    EXPECT_EQ(columns[0].PP, 3);
    EXPECT_EQ(columns[0].SZ, 0);
    // Clearing the table drops the earlier order, so the same demand and delivery, entered again,
    // now plan with PP 0. Call it before replanning a table whose figures have changed.
    table.ClearTable();
    ASSERT_TRUE(table.SetPB({3, 0}));
    ASSERT_TRUE(table.SetPD({3, 0}));
    table.Process();
    EXPECT_EQ(table.GetResults2()[0].PP, 0);
}

TEST(MrpTable, DebugTextHoldsTheParametersAndSixLinesOfValues)
{
    TMRPProductTable table(42, 3, true, 5, 10, 5, 20, 0, 2);
    ASSERT_TRUE(table.SetPB({3, 4, 10, 0, 8.25}));
    ASSERT_TRUE(table.SetPD({0, 0, 0, 5, 0}));
    // The new stock applies because it is set before Process. It gives 7.5, then 3.5, which is 1.5
    // short of the safety level; the order of 20 lifts it to 23.5.
    table.SetSZInitial(10.5);
    table.Process();

    QStringList lines{QStringLiteral("stale")};
    table.DebugPrint(&lines);
    // The bar separates the two lead columns, which show the initial stock in SZ, from the five
    // periods. The order received in period 1 is released in the second lead column.
    const QStringList expected{
        QStringLiteral("PRD: -- 42 -- BOM: -- 3 -- RawMaterial: -- true -- LEVEL: -- 0 -- SZInit: -- 10,5 -- "
                       "ZZ: -- 5 -- MOQ: -- 20 -- FOQ: -- 0 -- LT: -- 2 -- "),
        QStringLiteral("PB:\t0\t0\t|\t3\t4\t10\t0\t8,25\t"),
        QStringLiteral("PD:\t0\t0\t|\t0\t0\t0\t5\t0\t"),
        QStringLiteral("SZ:\t10,5\t10,5\t|\t7,5\t23,5\t13,5\t18,5\t10,25\t"),
        QStringLiteral("PN:\t0\t0\t|\t0\t1,5\t0\t0\t0\t"),
        QStringLiteral("PP:\t0\t0\t|\t0\t20\t0\t0\t0\t"),
        QStringLiteral("PU:\t0\t20\t|\t0\t0\t0\t0\t0\t"),
    };
    EXPECT_EQ(lines, expected);

    // Extreme values show the number format: at most 15 significant digits, a decimal comma and an
    // exponent without padding zeros. Reusing the list also shows that the earlier text is
    // replaced, as its first line now belongs to this table.
    const TMRPProductTable tiny(1, 0, false, 1, 0.000000001234567890123456, 0, 1e20, 0, 0);
    tiny.DebugPrint(&lines);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("RawMaterial: -- false")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SZInit: -- 1,23456789012346E-9"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("MOQ: -- 1E20")));
    // A null list is accepted and nothing is printed.
    tiny.DebugPrint(nullptr);
}

}   // namespace
