// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A barrier on a real lock wait, with no timing: the database's own monitoring tables say when an
// attachment runs a statement that takes a row lock (… WITH LOCK) in a transaction that waits for
// a held row. While another transaction holds that row the statement cannot finish, so seeing it
// running proves the wait; the holder lets go only then.

#include "FbAttachment.h"
#include "FbTransaction.h"

#include <QString>

#include <atomic>

namespace vyn::test {

// Polls on `monitor` (an attachment of its own, each look in a fresh read-only transaction, as
// the monitoring tables keep one snapshot per transaction) until an attachment other than
// `holder` (the one holding the row) waits on a row lock; that attachment's id. 0 when the
// monitoring tables cannot be read, or once `givenUp` is set (the waiter went on without
// waiting: the barrier then fails instead of hanging).
inline qint64 waitForRowLockWait(fb::FbAttachment &monitor, qint64 holder, const std::atomic<bool> &givenUp)
{
    const QString sql = QStringLiteral(
        "SELECT FIRST 1 S.MON$ATTACHMENT_ID FROM MON$STATEMENTS S JOIN MON$TRANSACTIONS T ON "
        "T.MON$TRANSACTION_ID = S.MON$TRANSACTION_ID WHERE S.MON$ATTACHMENT_ID NOT IN (?, CURRENT_CONNECTION) "
        "AND S.MON$STATE = 1 AND T.MON$LOCK_TIMEOUT <> 0 AND S.MON$SQL_TEXT CONTAINING 'WITH LOCK'");
    while (!givenUp) {
        fb::FbTransaction look(monitor, fb::FbTransactionMode::ReadOnly);
        const QVariant waiter = monitor.selectValue(look, sql, {holder});
        const bool failed = !waiter.isValid() && monitor.lastError().isError();
        look.commit();
        if (failed)
            return 0;
        if (waiter.isValid() && waiter.toLongLong() > 0)
            return waiter.toLongLong();
    }
    return 0;
}

// While it lives, a read-write transaction started meanwhile waits for a held row until it is
// let go (the test's own barrier ends the wait, not a clock).
class UnboundedLockWait
{
public:
    UnboundedLockWait() { fb::setDefaultLockTimeout(kLong); }
    ~UnboundedLockWait() { fb::setDefaultLockTimeout(m_previous); }
    UnboundedLockWait(const UnboundedLockWait &) = delete;
    UnboundedLockWait &operator=(const UnboundedLockWait &) = delete;

private:
    static constexpr int kLong = 3600;   // seconds: past any test's timeout
    const int m_previous = fb::defaultLockTimeout();
};

}   // namespace vyn::test
