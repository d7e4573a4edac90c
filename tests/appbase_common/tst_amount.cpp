// SPDX-License-Identifier: GPL-3.0-or-later
// The amount in words.
#include "uLogCommon.h"

#include <gtest/gtest.h>

namespace {

// Checks the Polish wording that LogCommon::KwotaSlownie gives whole amounts, from zero to both
// ends of the int range. Spacing is compared exactly: zero stands bare, positive amounts have a
// space on both sides, and negative ones open directly with "minus".
TEST(KwotaSlownie, Table)
{
    struct Case
    {
        int amount;
        const char *text;
    };
    // Groups equal to zero are left out, so 1000005 goes straight from "mln" to "pięć". The lowest
    // int is written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {0, "zero"},
        {7, " siedem "},
        {10, " dziesięć "},
        {15, " piętnaście "},
        {21, " dwadzieścia jeden "},
        {110, " sto dziesięć "},
        {1000, " jeden tys. "},
        {2000000, " dwa mln "},
        {1005000, " jeden mln pięć tys. "},
        {1000005, " jeden mln pięć "},
        {-3, "minus trzy "},
        {-1010, "minus jeden tys. dziesięć "},
        {999, " dziewięćset dziewięćdziesiąt dziewięć "},
        {2147483647,
         " dwa mld. sto czterdzieści siedem mln czterysta osiemdziesiąt trzy tys. sześćset "
         "czterdzieści siedem "},
        {-2147483647 - 1,
         "minus dwa mld. sto czterdzieści siedem mln czterysta osiemdziesiąt trzy tys. "
         "sześćset czterdzieści osiem "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogCommon::KwotaSlownie(c.amount), QString::fromUtf8(c.text)) << c.amount;
}

}   // namespace
