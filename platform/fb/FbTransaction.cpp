// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbTransaction.h"

#include "FbPrivate.h"

namespace vyn::fb {

using detail::guarded;

namespace {
const FbError &noTransaction()
{
    static const FbError e = [] {
        FbError error;
        error.text = QStringLiteral("no transaction");
        return error;
    }();
    return e;
}
}   // namespace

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

bool FbTransaction::start()
{
    return d && guarded(d->error, QString(), [this] { d->handle(); });
}

bool FbTransaction::commit()
{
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
