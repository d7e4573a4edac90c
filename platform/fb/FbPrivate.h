// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internals shared by the units of vynfb; the only place that includes the Firebird API.

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "FbTypes.h"

#include <firebird/Interface.h>

#include <QByteArray>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vyn::fb::detail {

Firebird::IMaster *master();
Firebird::IUtil *util();

// One statement run (opened or executed) by this process: statementsRun() counts them.
void countStatementRun();

// A status whose failures throw Firebird::FbException; disposed with the object.
class Status : public Firebird::ThrowStatusWrapper
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
};

// One reference to a Firebird interface, released with the object.
template <class T>
class Ref
{
public:
    Ref() = default;
    explicit Ref(T *p) : m_p(p) {}
    ~Ref() { reset(); }
    Ref(Ref &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = std::exchange(o.m_p, nullptr);
        }
        return *this;
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;

    void reset(T *p = nullptr)
    {
        if (m_p)
            m_p->release();
        m_p = p;
    }
    // Forgets the interface without releasing it (after close/commit/detach released it).
    void forget() { m_p = nullptr; }
    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

// A parameter-block builder (DPB, TPB, SPB), disposed with the object.
struct XpbDisposer
{
    void operator()(Firebird::IXpbBuilder *b) const { b->dispose(); }
};
using XpbBuilder = std::unique_ptr<Firebird::IXpbBuilder, XpbDisposer>;
XpbBuilder newXpbBuilder(Status &st, unsigned kind);

// Ends an interface with its closing call (close, detach, rollback), which releases it on
// success; on failure the reference is only released.
template <class T, class Close>
void closeQuietly(Ref<T> &ref, Close close)
{
    if (!ref)
        return;
    Status st;
    try {
        close(ref.get(), st);
        ref.forget();
    } catch (const Firebird::FbException &) {
        ref.reset();
    }
}

// An error found by the wrapper itself, thrown inside the library only.
struct ClientError
{
    FbError error;
};
[[noreturn]] void throwClientError(int sqlCode, qint64 gdsCode, const QString &text);
[[noreturn]] void throwNotAttached();

FbError toError(const Firebird::IStatus *status);

// Runs f; an exception becomes `error` (with the statement text). True when none was raised.
template <class F>
bool guarded(FbError &error, const QString &statement, F &&f)
{
    try {
        f();
        error = FbError();
        return true;
    } catch (const Firebird::FbException &e) {
        error = toError(e.getStatus());
    } catch (const ClientError &e) {
        error = e.error;
    } catch (const std::exception &e) {
        error = FbError();
        error.text = QString::fromLocal8Bit(e.what());
    }
    error.statement = statement;
    return false;
}

// ---- attachments and transactions -----------------------------------------------------------

// Sets a database's forced writes (the disk waited for at each commit) by an attachment of its own;
// the database's owner or SYSDBA.
bool setForcedWrites(const FbConnectParams &params, bool on, FbError &error);

struct TransactionData;
struct AttachmentData;

// Held around each call that may wait for a server: a server that leaves the call unanswered for
// the connection's timeout has the attachment aborted, and the call returns a lost connection
// (FbCallWatch.cpp). Nothing for the embedded engine.
class CallWatch
{
public:
    explicit CallWatch(const AttachmentData &attachment);
    ~CallWatch();
    CallWatch(const CallWatch &) = delete;
    CallWatch &operator=(const CallWatch &) = delete;

private:
    quint64 m_id = 0;
};

struct AttachmentData
{
    Ref<Firebird::IAttachment> att;
    FbConnectParams params;
    FbError error;
    quint64 generation = 0;                        // counts attaches: statements of an older one are gone
    bool lost = false;                             // ended because the connection was lost
    int silenceTimeout = 0;                        // seconds a server may leave a call unanswered; 0 embedded
    std::vector<TransactionData *> transactions;   // alive, registered by their constructors

    ~AttachmentData();
    Firebird::IAttachment *handle() const;   // throws when not attached
    void endTransactions();
};

// Told before its transaction ends, so that it can read what it still needs.
class CursorClient
{
public:
    virtual void transactionEnding() = 0;

protected:
    ~CursorClient() = default;
};

struct TransactionData
{
    TransactionData(std::shared_ptr<AttachmentData> attachment, FbTransactionMode mode);
    ~TransactionData();

    Firebird::ITransaction *handle();           // starts the transaction when needed; throws
    void finish(bool commit, bool retaining);   // throws
    void abandon();                             // rollback, errors ignored
    void addCursor(CursorClient *c);
    void removeCursor(CursorClient *c);

    std::shared_ptr<AttachmentData> attachment;
    FbTransactionMode mode;
    FbIsolation isolation = FbIsolation::ReadCommitted;
    int lockTimeout = -1;   // seconds a read-write transaction waits for a held row; 0 none, -1 the default
    Ref<Firebird::ITransaction> tra;
    FbError error;
    std::vector<CursorClient *> cursors;

private:
    void notifyCursors();
};

// ---- messages and values ---------------------------------------------------------------------

struct FieldMeta
{
    unsigned type = 0;   // SQL_* without the nullable bit
    int subType = 0;
    int scale = 0;         // as Firebird gives it (negative)
    unsigned length = 0;   // bytes in the message
    unsigned charset = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    QString name;
    QString field;
    QString relation;

    bool isText() const;   // CHAR / VARCHAR: stored as bytes of varying length
    bool isBlob() const;
};

std::vector<FieldMeta> readMetadata(Firebird::IMessageMetadata *meta, Status &st);
FbColumn describe(const FieldMeta &f);
vyn::rtl::FieldType fieldTypeOf(unsigned sqlType, int subType, int scale);
QString typeName(unsigned sqlType, int subType, int scale, int length, int precision);

inline bool isNullIn(const FieldMeta &f, const unsigned char *msg)
{
    return *reinterpret_cast<const short *>(msg + f.nullOffset) != 0;
}
// The bytes of a value in a message: texts without their length word or trailing blanks.
std::pair<const char *, unsigned> cellBytes(const FieldMeta &f, const unsigned char *msg);

// A value from its bytes (as cellBytes gives them); not for blobs.
QVariant decodeValue(const FieldMeta &f, const char *data, unsigned length);
// A numeric value's number (decodeValue's, as a double); false for other types.
bool decodeNumber(const FieldMeta &f, const char *data, double &number);
// A value's key for ordering rows in the program, compared as unsigned: integers (scaled ones by their
// stored digits: one column has one scale), dates, times, timestamps, booleans and floating-point
// numbers; false for texts, blobs and other types (their order needs the database's collation). With
// `data` null only whether the type has a key.
bool orderKey(const FieldMeta &f, const char *data, quint64 &key);
// Exact, locale-neutral text of the same.
QString decodeText(const FieldMeta &f, const char *data, unsigned length);
QVariant blobValue(const FieldMeta &f, const QByteArray &content);
// Exact text of a blob's value (as blobValue gives it): binary content byte for byte.
QString blobText(const QVariant &value);

using BlobMaker = std::function<ISC_QUAD(const QByteArray &)>;
// Writes `value` (NULL when invalid or null) into field f of `msg`; throws ClientError.
void encodeValue(const FieldMeta &f, const QVariant &value, unsigned char *msg, const BlobMaker &makeBlob);

QByteArray readBlob(Firebird::IAttachment *att, Firebird::ITransaction *tra, ISC_QUAD id, Status &st);
ISC_QUAD writeBlob(Firebird::IAttachment *att, Firebird::ITransaction *tra, const QByteArray &content, Status &st);

// The input metadata of a statement with CHAR parameters turned into VARCHAR, so texts need no
// padding.
Firebird::IMessageMetadata *inputMetadata(Firebird::IStatement *stmt, Status &st);

}   // namespace vyn::fb::detail
