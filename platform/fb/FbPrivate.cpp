// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbPrivate.h"

#include "FbStatementsRun.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>

using namespace Firebird;

namespace vyn::fb {

namespace {
std::atomic<quint64> s_statementsRun{0};
}   // namespace

quint64 statementsRun()
{
    return s_statementsRun.load(std::memory_order_relaxed);
}

}   // namespace vyn::fb

namespace vyn::fb::detail {

void countStatementRun()
{
    s_statementsRun.fetch_add(1, std::memory_order_relaxed);
}

namespace {

// The embedded engine reads its settings from the folder "firebird" beside the program, unless
// FIREBIRD already names a folder. Must run before the client library is first used.
void useProgramEngineSettings()
{
    if (qEnvironmentVariableIsSet("FIREBIRD"))
        return;
    const QString folder = vyn::rtl::programFolder() + QStringLiteral("/firebird");
    if (QFileInfo::exists(folder + QStringLiteral("/firebird.conf")))
        qputenv("FIREBIRD", QFile::encodeName(folder));
}

// The engine reads the clock in the local zone for every statement it starts (each subquery of
// each row too); with TZ unset the C library looks at /etc/localtime on every such read. Naming that
// same file once in TZ keeps the zone and lets the library keep what it read.
void keepSystemTimeZone()
{
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

}   // namespace

IMaster *master()
{
    static IMaster *const m = [] {
        useProgramEngineSettings();
        keepSystemTimeZone();
        return fb_get_master_interface();
    }();
    return m;
}

IUtil *util()
{
    static IUtil *const u = master()->getUtilInterface();
    return u;
}

Status::Status() : ThrowStatusWrapper(master()->getStatus())
{}

Status::~Status()
{
    dispose();
}

XpbBuilder newXpbBuilder(Status &st, unsigned kind)
{
    return XpbBuilder(util()->getXpbBuilder(&st, kind, nullptr, 0));
}

void throwClientError(int sqlCode, qint64 gdsCode, const QString &text)
{
    throw ClientError{FbError::client(sqlCode, gdsCode, text)};
}

void throwNotAttached()
{
    throwClientError(-904, gds::Unavailable, QStringLiteral("unavailable database: not attached"));
}

FbError toError(const IStatus *status)
{
    FbError e;
    const intptr_t *v = status->getErrors();
    e.sqlCode = int(isc_sqlcode(v));
    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, v);
    e.sqlState = QString::fromLatin1(state);
    for (const intptr_t *p = v; *p != isc_arg_end;) {
        switch (*p) {
        case isc_arg_gds:
            e.gdsCodes << qint64(p[1]);
            p += 2;
            break;
        case isc_arg_cstring: p += 3; break;
        case isc_arg_unix:
        case isc_arg_win32:
            if (e.osError == 0) {
                e.osError = int(p[1]);
                e.osErrorOnWindows = *p == isc_arg_win32;
            }
            p += 2;
            break;
        default: p += 2;
        }
    }
    e.gdsCode = e.gdsCodes.value(0);
    e.kind = FbError::classify(e.sqlCode, e.gdsCodes);
    char buffer[4096];
    util()->formatStatus(buffer, sizeof buffer, const_cast<IStatus *>(status));
    e.text = QString::fromUtf8(buffer).trimmed();
    return e;
}

// ---- attachment -----------------------------------------------------------------------------

AttachmentData::~AttachmentData()
{
    closeQuietly(att, [](IAttachment *a, Status &st) { a->detach(&st); });
}

IAttachment *AttachmentData::handle() const
{
    if (!att)
        throwNotAttached();
    return att.get();
}

void AttachmentData::endTransactions()
{
    const std::vector<TransactionData *> list = transactions;
    for (TransactionData *t : list)
        t->abandon();
}

// ---- transaction ----------------------------------------------------------------------------

TransactionData::TransactionData(std::shared_ptr<AttachmentData> a, FbTransactionMode m)
    : attachment(std::move(a)),
      mode(m)
{
    attachment->transactions.push_back(this);
}

TransactionData::~TransactionData()
{
    abandon();
    auto &list = attachment->transactions;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

ITransaction *TransactionData::handle()
{
    if (tra)
        return tra.get();
    IAttachment *att = attachment->handle();
    const CallWatch watch(*attachment);
    Status st;
    const XpbBuilder tpb = newXpbBuilder(st, IXpbBuilder::TPB);
    tpb->insertTag(&st, mode == FbTransactionMode::ReadOnly ? isc_tpb_read : isc_tpb_write);
    if (isolation == FbIsolation::Snapshot) {
        tpb->insertTag(&st, isc_tpb_concurrency);
    } else {
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
    }
    // A write waits briefly for a row another transaction holds (the kind's row of the numbering
    // above all) instead of failing at once; Firebird 3 sets the wait per transaction only.
    const int wait = lockTimeout < 0 ? defaultLockTimeout() : lockTimeout;
    if (mode == FbTransactionMode::ReadWrite && wait > 0) {
        tpb->insertTag(&st, isc_tpb_wait);
        tpb->insertInt(&st, isc_tpb_lock_timeout, wait);
    } else {
        tpb->insertTag(&st, isc_tpb_nowait);
    }
    tra.reset(att->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st)));
    return tra.get();
}

void TransactionData::notifyCursors()
{
    const std::vector<CursorClient *> list = cursors;
    for (CursorClient *c : list) {
        if (std::find(cursors.begin(), cursors.end(), c) != cursors.end())
            c->transactionEnding();
    }
}

void TransactionData::finish(bool commit, bool retaining)
{
    if (!tra)
        return;
    if (!retaining)
        notifyCursors();
    const CallWatch watch(*attachment);
    Status st;
    if (commit && retaining)
        tra->commitRetaining(&st);
    else if (commit)
        tra->commit(&st);
    else if (retaining)
        tra->rollbackRetaining(&st);
    else
        tra->rollback(&st);
    if (!retaining)
        tra.forget();   // released by a successful commit or rollback
}

void TransactionData::abandon()
{
    if (!tra)
        return;
    notifyCursors();
    const CallWatch watch(*attachment);
    closeQuietly(tra, [](ITransaction *t, Status &st) { t->rollback(&st); });
}

void TransactionData::addCursor(CursorClient *c)
{
    if (std::find(cursors.begin(), cursors.end(), c) == cursors.end())
        cursors.push_back(c);
}

void TransactionData::removeCursor(CursorClient *c)
{
    cursors.erase(std::remove(cursors.begin(), cursors.end(), c), cursors.end());
}

}   // namespace vyn::fb::detail
