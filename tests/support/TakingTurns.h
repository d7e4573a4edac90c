// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two threads that take turns instead of racing: each waits for its turn's number and passes the
// turn on when its step is done, so neither waits on the other's database lock however slow the
// machine is.

#include <condition_variable>
#include <mutex>

namespace vyn::test {

class TakingTurns
{
public:
    // Waits until the turn count has reached `turn`.
    void waitFor(int turn)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_turn >= turn; });
    }
    // Moves the count on by one.
    void pass()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_turn;
        }
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_turn = 0;
};

}   // namespace vyn::test
