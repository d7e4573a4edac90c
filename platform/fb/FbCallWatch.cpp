// SPDX-License-Identifier: GPL-3.0-or-later
// The watch over calls on a server's attachments. A call blocked on a server that stopped answering
// (a paused or hung process, a network that drops packets without a reset) would hold its thread
// until TCP gives up, hours later. A call still running after half the connection's timeout makes
// the watch ask the server, on a service connection of its own, whether it answers; one that stays
// silent for the rest of the timeout gets the attachment aborted (fb_cancel_abort closes the
// client's side of it, from another thread), so that the blocked call returns a lost connection.
// A server that answers lets the call run on: a long statement, a backup or a wait for a lock are
// work the server is doing, never cut.
#include "FbPrivate.h"
#include "FbService.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

using namespace Firebird;

namespace vyn::fb::detail {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTick{200};

struct WatchedCall
{
    quint64 id = 0;
    IAttachment *attachment = nullptr;
    FbConnectParams params;
    int timeout = 0;           // seconds the server may stay silent
    Clock::time_point askAt;   // when the server is next asked whether it answers
};

int askAfter(int timeout)
{
    return std::max(1, timeout / 2);
}

// Whether the server of `params` answers a new connection within `seconds`. A refusal of the user
// or of a right is an answer too.
bool serverAnswers(FbConnectParams params, int seconds)
{
    params.connectTimeout = std::max(1, seconds);
    FbService service;
    if (service.attach(params))
        return true;
    return !service.lastError().isConnectionLost();
}

class Watchdog
{
public:
    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    quint64 add(IAttachment *attachment, const FbConnectParams &params, int timeout)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
        WatchedCall call{++m_lastId, attachment, params, timeout,
                         Clock::now() + std::chrono::seconds(askAfter(timeout))};
        m_calls.push_back(std::move(call));
        return m_lastId;
    }

    void remove(quint64 id)
    {
        const std::lock_guard lock(m_mutex);
        m_calls.erase(std::remove_if(m_calls.begin(), m_calls.end(), [id](const WatchedCall &c) { return c.id == id; }),
                      m_calls.end());
    }

private:
    Watchdog() = default;

    WatchedCall *find(quint64 id)
    {
        const auto it = std::find_if(m_calls.begin(), m_calls.end(), [id](const WatchedCall &c) { return c.id == id; });
        return it == m_calls.end() ? nullptr : &*it;
    }

    void run(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested()) {
            m_wake.wait_for(lock, stop, kTick, [] { return false; });
            const auto now = Clock::now();
            const auto due =
                std::find_if(m_calls.begin(), m_calls.end(), [now](const WatchedCall &c) { return c.askAt <= now; });
            if (due == m_calls.end())
                continue;
            const quint64 id = due->id;
            const FbConnectParams params = due->params;
            const int timeout = due->timeout;
            lock.unlock();
            const bool answers = serverAnswers(params, timeout - askAfter(timeout));
            lock.lock();
            WatchedCall *call = find(id);
            if (!call)
                continue;   // it returned meanwhile
            if (answers) {
                call->askAt = Clock::now() + std::chrono::seconds(askAfter(timeout));
                continue;
            }
            call->askAt = Clock::time_point::max();
            Status st;
            try {
                call->attachment->cancelOperation(&st, fb_cancel_abort);
            } catch (const FbException &) {
                // The connection is going away in any case.
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::vector<WatchedCall> m_calls;
    quint64 m_lastId = 0;
    std::jthread m_thread;   // last: stopped and joined before the rest goes
};

}   // namespace

CallWatch::CallWatch(const AttachmentData &attachment)
{
    if (attachment.att && attachment.silenceTimeout > 0)
        m_id = Watchdog::instance().add(attachment.att.get(), attachment.params, attachment.silenceTimeout);
}

CallWatch::~CallWatch()
{
    if (m_id)
        Watchdog::instance().remove(m_id);
}

}   // namespace vyn::fb::detail
