// SPDX-License-Identifier: GPL-3.0-or-later
// The master production schedule: keys, lengths, accumulation and its debug text.
#include "Umrpmps.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two keys with different products and the same bill 0. They must stay different: tests use the
// second as an absent key, or as a neighbour whose row must survive what is done to the first.
const TMRPProductId kP(7, 0);
const TMRPProductId kQ(9, 0);

// Copies the row between Begin(key) and End(key). An absent key has Begin equal to End, so it
// yields an empty vector, the same as a stored row in a schedule of length 0.
std::vector<double> demandOf(const TMRPMPS &mps, const TMRPProductId &key)
{
    return {mps.Begin(key), mps.End(key)};
}

TEST(MrpSchedule, AnswersAbsentKeysAndInvalidPeriodsWithZeroOrFalse)
{
    TMRPMPS mps(3);
    ASSERT_TRUE(mps.AddProduct(kP, {1, 2, 3}));
    // With length 3 the valid periods are 0 to 2, so the cases are an absent key, one period below
    // the range and one past its end.
    const struct
    {
        TMRPProductId key;
        int period;
    } zero[] = {{kQ, 0}, {kP, -1}, {kP, 3}};
    for (const auto &z : zero)
        EXPECT_EQ(mps.GetProductDemand(z.key, z.period), 0.0);
    EXPECT_EQ(mps.GetProductDemand(kP, 2), 3.0);
    EXPECT_FALSE(mps.SetProductDemand(kQ, 0, 1));
    EXPECT_FALSE(mps.SetProductDemand(kP, 3, 1));
    EXPECT_TRUE(mps.SetProductDemand(kP, 0, 8));
    // Only the accepted write shows: 1 became 8 in period 0, and the two refused writes left no
    // trace.
    EXPECT_EQ(demandOf(mps, kP), (std::vector<double>{8, 2, 3}));
    EXPECT_EQ(mps.Begin(kQ), mps.End(kQ));
    EXPECT_FALSE(mps.DeleteProduct(kQ));
    EXPECT_TRUE(mps.DeleteProduct(kP));
    EXPECT_EQ(mps.Begin(), mps.End());
}

TEST(MrpSchedule, AddsAndUpdatesOnlyVectorsOfItsLength)
{
    TMRPMPS mps(3);
    // A vector of the wrong length is refused before a row is made, so the schedule still has no
    // entries afterwards.
    EXPECT_FALSE(mps.AddProduct(kP, {1, 2, 3, 4}));
    EXPECT_FALSE(mps.UpdateProduct(kP, {1, 2}));
    EXPECT_EQ(mps.Begin(), mps.End());

    // UpdateProduct creates the missing row. AddProduct then refuses the existing key, even with
    // zeros of the right length, so it can't be used to reset a row.
    EXPECT_TRUE(mps.UpdateProduct(kP, {1, 2, 3}));
    EXPECT_FALSE(mps.AddProduct(kP));
    EXPECT_FALSE(mps.AddProduct(kP, {0, 0, 0}));
    EXPECT_FALSE(mps.UpdateProduct(kP, {1, 1}));
    // Updates add period by period: 1 + 0.1 + 0.2 = 1.3, 2 + 1 + 0 = 3 and 3 + 1 + 0 = 4. The
    // refused {1, 1} adds nothing.
    EXPECT_TRUE(mps.UpdateProduct(kP, {0.1, 1, 1}));
    EXPECT_TRUE(mps.UpdateProduct(kP, {0.2, 0, 0}));
    EXPECT_EQ(demandOf(mps, kP), (std::vector<double>{1.3, 3, 4}));
}

TEST(MrpSchedule, UpdateProductDemandMakesTheRowAndAccumulates)
{
    TMRPMPS mps(2);
    EXPECT_TRUE(mps.UpdateProductDemand(kP, 1, 5));
    EXPECT_TRUE(mps.UpdateProductDemand(kP, 1, 2.5));
    EXPECT_EQ(demandOf(mps, kP), (std::vector<double>{0, 7.5}));

    // Period 2 is past the end of length 2, so the answer is false, yet the row for the key now
    // exists, filled with zeros. A false answer here does not mean an unchanged schedule.
    EXPECT_FALSE(mps.UpdateProductDemand(kQ, 2, 1));
    EXPECT_EQ(demandOf(mps, kQ), (std::vector<double>{0, 0}));
    EXPECT_FALSE(mps.UpdateProductDemand(kQ, -1, 1));
}

TEST(MrpSchedule, SetLengthWipesEveryDemandAndKeepsTheKeys)
{
    TMRPMPS mps(2);
    ASSERT_TRUE(mps.AddProduct(kP, {1, 2}));
    ASSERT_TRUE(mps.AddProduct(kQ, {3, 4}));
    // The lengths are applied in turn to one schedule: the same length, a longer one, a shorter
    // one and none. Even the unchanged length 2 must wipe the figures.
    const struct
    {
        int length;
        std::vector<double> demand;
    } lengths[] = {{2, {0, 0}}, {4, {0, 0, 0, 0}}, {1, {0}}, {0, {}}};
    for (const auto &l : lengths) {
        // Puts fresh demand into the first row so that each wipe has something to erase. The
        // vector takes the current length, since any other would be refused. The second key is
        // never refilled, so its rows of zeros show that the key itself survived.
        ASSERT_TRUE(mps.UpdateProduct(kP, std::vector<double>(static_cast<std::size_t>(mps.GetLength()), 1.0)));
        mps.SetLength(l.length);
        EXPECT_EQ(mps.GetLength(), l.length);
        EXPECT_EQ(demandOf(mps, kP), l.demand);
        EXPECT_EQ(demandOf(mps, kQ), l.demand);
    }
    // At length 0 a key can still be added, but its row is empty and even period 0 is out of
    // range.
    const TMRPProductId added(11, 0);
    EXPECT_TRUE(mps.AddProduct(added));
    EXPECT_EQ(mps.Begin(added), mps.End(added));
    EXPECT_FALSE(mps.SetProductDemand(added, 0, 1));
    EXPECT_FALSE(mps.UpdateProductDemand(added, 0, 1));
}

TEST(MrpSchedule, ClearsOneOrEveryProduct)
{
    TMRPMPS mps(2);
    ASSERT_TRUE(mps.AddProduct(kP, {1, 2}));
    ASSERT_TRUE(mps.AddProduct(kQ, {3, 4}));
    mps.ClearProduct(kP);
    // Clearing a key that was never added must leave the other rows alone.
    mps.ClearProduct(TMRPProductId(1, 1));
    EXPECT_EQ(demandOf(mps, kP), (std::vector<double>{0, 0}));
    EXPECT_EQ(demandOf(mps, kQ), (std::vector<double>{3, 4}));
    mps.ClearAllProducts();
    EXPECT_EQ(demandOf(mps, kQ), (std::vector<double>{0, 0}));
}

TEST(MrpSchedule, KeepsKeysInProductThenBillOrder)
{
    // Keys go in unsorted, and iteration sorts them by product first and bill second, with the
    // negative product in front.
    TMRPMPS mps(1);
    for (const TMRPProductId &key :
         {TMRPProductId(5, 2), TMRPProductId(-1, 0), TMRPProductId(5, 1), TMRPProductId(3, 9)})
        ASSERT_TRUE(mps.AddProduct(key));
    std::vector<TMRPProductId> order;
    for (auto it = mps.Begin(); it != mps.End(); ++it)
        order.push_back(it->first);
    EXPECT_EQ(order, (std::vector<TMRPProductId>{{-1, 0}, {3, 9}, {5, 1}, {5, 2}}));
}

TEST(MrpSchedule, DebugTextHasTwoLinesPerEntry)
{
    TMRPMPS mps(3);
    // Product 9 is added before 7 but printed after it. The old list content is replaced,
    // fractions use a comma, and each value is followed by a tab, the last one too.
    ASSERT_TRUE(mps.AddProduct(TMRPProductId(9, 1), {0, 2.5, 10}));
    ASSERT_TRUE(mps.AddProduct(TMRPProductId(7, 0), {1, 0, 0}));
    QStringList lines{QStringLiteral("stale")};
    mps.DebugPrint(&lines);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("PRD: -- 7 -- BOM: -- 0 --"), QStringLiteral("1\t0\t0\t"),
                           QStringLiteral("PRD: -- 9 -- BOM: -- 1 --"), QStringLiteral("0\t2,5\t10\t")}));
    mps.DebugPrint(nullptr);
}

}   // namespace
