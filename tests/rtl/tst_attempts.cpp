// SPDX-License-Identifier: GPL-3.0-or-later
// Repeated attempts: how many calls, which pauses, and the result.
#include "Attempts.h"

#include <QElapsedTimer>
#include <QList>
#include <gtest/gtest.h>

using namespace vyn::rtl;

// The attempt succeeds on call number successAt and the pause function only records its argument,
// so nothing waits here. With count 3 and success on call 3 the pauses are 9 and 9; with no
// success a third pause follows the last failure. A count of 0 or -1 makes no call and gives
// false.
TEST(Attempts, StopsAtTheFirstSuccessAndPausesAfterEveryFailure)
{
    const struct
    {
        int count;
        int successAt;   // the call that succeeds (1-based); 0: none
        bool result;
        int calls;
        QList<int> pauses;
    } cases[] = {
        {3, 1, true, 1, {}},  {3, 3, true, 3, {9, 9}}, {3, 0, false, 3, {9, 9, 9}},
        {0, 1, false, 0, {}}, {-1, 1, false, 0, {}},
    };
    for (const auto &c : cases) {
        int calls = 0;
        QList<int> pauses;
        const bool result = repeatAttempts(
            c.count, 9, [&] { return ++calls == c.successAt; }, [&](int ms) { pauses << ms; });
        EXPECT_EQ(result, c.result) << c.count << ' ' << c.successAt;
        EXPECT_EQ(calls, c.calls) << c.count << ' ' << c.successAt;
        EXPECT_EQ(pauses, c.pauses) << c.count << ' ' << c.successAt;
    }
}

TEST(Attempts, WithoutAPauseFunctionItSleeps)
{
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    // The incremented counter is never below zero, so both attempts fail, and each failure sleeps
    // 20 ms.
    EXPECT_FALSE(repeatAttempts(2, 20, [&] { return ++calls < 0; }));
    EXPECT_EQ(calls, 2);
    EXPECT_GE(timer.elapsed(), 40);
}
