// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transaction on an attachment. Copies share one transaction. It starts on start() or on the
// first statement run in it; commit() and rollback() end it and it may start again.
// Open FbQuery cursors in it read their remaining rows before it ends.
// A read-write transaction waits for a row another transaction holds up to its lock timeout
// (defaultLockTimeout unless set), then fails with the lock conflict; read-only ones never wait.

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTypes.h"
#include "vynfb_export.h"

#include <memory>

namespace vyn::fb {

namespace detail {
struct TransactionData;
}

inline constexpr int kDefaultLockTimeout = 5;

VYNFB_EXPORT void setDefaultLockTimeout(int seconds);   // below 0: kDefaultLockTimeout; 0: no wait
VYNFB_EXPORT int defaultLockTimeout();

class VYNFB_EXPORT FbTransaction
{
public:
    FbTransaction();
    explicit FbTransaction(const FbAttachment &attachment, FbTransactionMode mode = FbTransactionMode::ReadWrite);
    ~FbTransaction();
    FbTransaction(const FbTransaction &);
    FbTransaction &operator=(const FbTransaction &);

    bool isValid() const { return bool(d); }
    FbAttachment attachment() const;
    FbTransactionMode mode() const;

    // Seconds a read-write transaction waits for a held row (0: it fails at once); takes effect
    // at its next start.
    void setLockTimeout(int seconds);
    int lockTimeout() const;
    // Read committed unless set; takes effect at its next start.
    void setIsolation(FbIsolation isolation);
    FbIsolation isolation() const;

    bool start();    // does nothing when already active
    bool commit();   // true also when nothing was active
    bool commitRetaining();
    bool rollback();   // true also when nothing was active
    bool isActive() const;
    const FbError &lastError() const;

    std::shared_ptr<detail::TransactionData> data() const { return d; }

private:
    std::shared_ptr<detail::TransactionData> d;
};

}   // namespace vyn::fb
