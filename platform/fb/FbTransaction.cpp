// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbTransaction.h"

#include "FbPrivate.h"

#include <atomic>

namespace vyn::fb {

using detail::guarded;

namespace {
// Stands in for the error of an object that has no transaction data; being static, it can be
// returned by reference.
const FbError &noTransaction()
{
    static const FbError e = [] {
        FbError error;
        error.text = QStringLiteral("no transaction");
        return error;
    }();
    return e;
}


// One value for the whole process, atomic because one thread may set it while another reads it.
std::atomic<int> g_lockTimeout{kDefaultLockTimeout};

}   // namespace

void setDefaultLockTimeout(int seconds)
{
    g_lockTimeout = seconds < 0 ? kDefaultLockTimeout : seconds;
}

int defaultLockTimeout()
{
    return g_lockTimeout;
}

FbTransaction::FbTransaction() = default;

FbTransaction::FbTransaction(const FbAttachment &attachment, FbTransactionMode mode)
    : d(std::make_shared<detail::TransactionData>(attachment.data(), mode))
{}

FbTransaction::~FbTransaction() = default;
FbTransaction::FbTransaction(const FbTransaction &) = default;
FbTransaction &FbTransaction::operator=(const FbTransaction &) = default;

FbAttachment FbTransaction::attachment() const
{
    return d ? FbAttachment::fromData(d->attachment) : FbAttachment();
}

FbTransactionMode FbTransaction::mode() const
{
    return d ? d->mode : FbTransactionMode::ReadWrite;
}

// Clamped at 0 because a negative stored value means "not set" to lockTimeout(): -3 becomes 0, no
// wait, and not the default.
void FbTransaction::setLockTimeout(int seconds)
{
    if (d)
        d->lockTimeout = qMax(0, seconds);
}

int FbTransaction::lockTimeout() const
{
    // The default is looked up at each call, so a later setDefaultLockTimeout() also shows here
    // for a transaction without a timeout of its own.
    return d && d->lockTimeout >= 0 ? d->lockTimeout : defaultLockTimeout();
}

void FbTransaction::setIsolation(FbIsolation isolation)
{
    if (d)
        d->isolation = isolation;
}

FbIsolation FbTransaction::isolation() const
{
    return d ? d->isolation : FbIsolation::ReadCommitted;
}

bool FbTransaction::start()
{
    return d && guarded(d->error, QString(), [this] { d->handle(); });
}

bool FbTransaction::commit()
{
    // The first flag of finish() chooses commit or rollback, the second keeps the transaction
    // going. Without data the result is false and lastError() says "no transaction".
    return d && guarded(d->error, QString(), [this] { d->finish(true, false); });
}

bool FbTransaction::commitRetaining()
{
    return d && guarded(d->error, QString(), [this] { d->finish(true, true); });
}

bool FbTransaction::rollback()
{
    return d && guarded(d->error, QString(), [this] { d->finish(false, false); });
}

bool FbTransaction::isActive() const
{
    return d && d->tra;
}

const FbError &FbTransaction::lastError() const
{
    return d ? d->error : noTransaction();
}

}   // namespace vyn::fb
