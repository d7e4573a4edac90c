// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using vyn::rtl::roundHalfAway;

// Each expectation is what the database's ROUND gives for the decimal value.
TEST(Rounding, HalvesAwayFromZeroOnTheDecimalValue)
{
    struct Case
    {
        double value;
        int places;
        double expected;
    };
    // The nearest double to 1.005 lies slightly below it, so scaling by 100 and rounding the
    // binary value would give 1.0, while 1.01 is expected. Negative places leave the value as it
    // is: 42.0 to -3 stays 42.0 and does not become 0.
    const Case cases[] = {
        {1.005, 2, 1.01},
        {2.675, 2, 2.68},
        {-0.125, 2, -0.13},
        {0.125, 2, 0.13},
        {-2.5, 0, -3.0},
        {2.5, 0, 3.0},
        {2.4999, 0, 2.0},
        {1.0049, 2, 1.0},
        {0.0833333, 4, 0.0833},
        {12345.678, 2, 12345.68},
        {12345.678, 0, 12346.0},
        {3.5098455, 6, 3.509846},
        {-3.5098455, 6, -3.509846},
        {0.00004, 4, 0.0},
        {0.00005, 4, 0.0001},
        {0.4, 0, 0.0},
        {999999.995, 2, 1000000.0},
        {123.0, 2, 123.0},
        {1e20, 2, 1e20},
        {42.0, -3, 42.0},
    };
    // The comparison allows four units in the last place and treats -0.0 and 0.0 as equal, so the
    // sign of a zero result needs its own check in the next test.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

TEST(Rounding, ResultsOfArithmeticAndSpecialValues)
{
    // 0.1 * 3 is 0.30000000000000004 and 1.15 * 100 is 114.99999999999999: the decimal value counts.
    EXPECT_DOUBLE_EQ(roundHalfAway(0.1 * 3, 2), 0.3);
    EXPECT_DOUBLE_EQ(roundHalfAway(1.15 * 100, 0), 115.0);
    EXPECT_DOUBLE_EQ(roundHalfAway(23.0 * 0.01 * 90.0, 2), 20.7);
    EXPECT_DOUBLE_EQ(roundHalfAway(4.2135 * 10.0, 6), 42.135);
    EXPECT_EQ(roundHalfAway(0.0, 2), 0.0);
    // -0.001 rounds to zero but keeps its minus sign, which a comparison with 0.0 could not show.
    EXPECT_TRUE(std::signbit(roundHalfAway(-0.001, 2)));
    // NaN is unequal even to itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(roundHalfAway(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(roundHalfAway(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}
