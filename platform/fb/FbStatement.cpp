// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbStatement.h"

#include "Convert.h"
#include "FbAttachment.h"
#include "FbPrivate.h"
#include "FbTransaction.h"

#include <cstring>

using namespace Firebird;

namespace vyn::fb {

using detail::FieldMeta;
using detail::guarded;
using detail::Ref;
using detail::Status;

namespace {

// Types without a case of their own become Other, and so does the 0 that release() sets, so kind()
// is Other before a successful prepare().
FbStatementKind kindOf(unsigned type)
{
    switch (type) {
    case isc_info_sql_stmt_select: return FbStatementKind::Select;
    case isc_info_sql_stmt_select_for_upd: return FbStatementKind::SelectForUpdate;
    case isc_info_sql_stmt_insert: return FbStatementKind::Insert;
    case isc_info_sql_stmt_update: return FbStatementKind::Update;
    case isc_info_sql_stmt_delete: return FbStatementKind::Delete;
    case isc_info_sql_stmt_ddl: return FbStatementKind::Ddl;
    case isc_info_sql_stmt_exec_procedure: return FbStatementKind::ExecProcedure;
    case isc_info_sql_stmt_set_generator: return FbStatementKind::SetGenerator;
    default: return FbStatementKind::Other;
    }
}

// execute() refuses these types, because FbTransaction would not know that its transaction had
// been ended or another started.
bool endsTransaction(unsigned type)
{
    return type == isc_info_sql_stmt_commit || type == isc_info_sql_stmt_rollback
        || type == isc_info_sql_stmt_start_trans;
}

}   // namespace

// The transaction is given this object's address as a cursor client, so it must not move. Being
// held by pointer, it stays in place when the FbStatement around it is moved.
struct FbStatement::Private final : detail::CursorClient
{
    std::shared_ptr<detail::AttachmentData> attachment;
    Ref<IStatement> stmt;
    Ref<IMessageMetadata> inMeta;
    Ref<IMessageMetadata> outMeta;
    std::vector<FieldMeta> inFields;
    std::vector<FieldMeta> outFields;
    std::vector<FbColumn> inColumns;   // described once, when prepared
    std::vector<FbColumn> outColumns;
    std::vector<unsigned char> inBuffer;
    // Holds one row at a time, laid out as outMeta describes; the next fetch writes over it.
    std::vector<unsigned char> outBuffer;
    QVariantList values;
    QString sql;
    unsigned type = 0;
    bool hasCursor = false;
    // Tells whether outBuffer holds a row that may be read. The bytes stay in the buffer after the
    // cursor closes, so the readers go by this flag.
    bool rowValid = false;
    // Stays -1 while no count is known: before a run, after a failed one, and for statements that
    // open a cursor.
    qint64 affected = -1;
    Ref<IResultSet> cursor;
    std::shared_ptr<detail::TransactionData> transaction;   // of the last execution
    FbError error;

    ~Private() { closeCursor(); }

    // Afterwards fetch() finds no cursor and returns false without an error.
    void transactionEnding() override { closeCursor(); }

    void closeCursor()
    {
        rowValid = false;
        detail::closeQuietly(cursor, [](IResultSet *r, Status &st) { r->close(&st); });
        if (transaction)
            transaction->removeCursor(this);
    }

    // Empties everything that depends on the prepared text, cursor first. If the next prepare()
    // fails, the statement has no parameters or columns instead of those of the old text.
    void release()
    {
        closeCursor();
        stmt.reset();
        inMeta.reset();
        outMeta.reset();
        inFields.clear();
        outFields.clear();
        inColumns.clear();
        outColumns.clear();
        values.clear();
        type = 0;
        hasCursor = false;
    }

    // The transaction's handle, checking that it runs on this statement's attachment.
    ITransaction *transactionHandle(FbTransaction &tr)
    {
        // Compares the shared attachment object, so a second attachment to the same database does
        // not match. It throws, so it is to be called inside guarded().
        if (!tr.isValid() || tr.data()->attachment != attachment)
            detail::throwClientError(-901, 0, QStringLiteral("the transaction belongs to another attachment"));
        return tr.data()->handle();
    }

    bool valueReady(int index) const { return rowValid && index >= 0 && index < int(outFields.size()); }
};

namespace {

std::vector<FbColumn> described(const std::vector<FieldMeta> &fields)
{
    std::vector<FbColumn> columns;
    columns.reserve(fields.size());
    for (const FieldMeta &f : fields)
        columns.push_back(detail::describe(f));
    return columns;
}

}   // namespace

FbStatement::FbStatement(const FbAttachment &attachment) : d(std::make_unique<Private>())
{
    d->attachment = attachment.data();
}

// Defined here, where Private is complete, as destroying it requires. A moved-from statement has
// no Private and can only be assigned to or destroyed.
FbStatement::~FbStatement() = default;
FbStatement::FbStatement(FbStatement &&) noexcept = default;
FbStatement &FbStatement::operator=(FbStatement &&) noexcept = default;

bool FbStatement::prepare(FbTransaction &transaction, const QString &sql)
{
    d->release();
    d->sql = sql;
    return guarded(d->error, sql, [&] {
        ITransaction *tra = d->transactionHandle(transaction);
        const detail::CallWatch watch(*d->attachment);
        Status st;
        const QByteArray text = sql.toUtf8();
        // The length is counted in UTF-8 bytes, not characters: "é" is one character but two
        // bytes.
        d->stmt.reset(d->attachment->handle()->prepare(&st, tra, unsigned(text.size()), text.constData(), 3,
                                                       IStatement::PREPARE_PREFETCH_METADATA));
        d->type = d->stmt->getType(&st);
        // This flag, not the statement's kind, decides in execute() between opening a cursor and
        // running directly.
        d->hasCursor = (d->stmt->getFlags(&st) & IStatement::FLAG_HAS_CURSOR) != 0;
        d->inMeta.reset(detail::inputMetadata(d->stmt.get(), st));
        d->outMeta.reset(d->stmt->getOutputMetadata(&st));
        d->inFields = detail::readMetadata(d->inMeta.get(), st);
        d->inColumns = described(d->inFields);
        d->outFields = detail::readMetadata(d->outMeta.get(), st);
        d->outColumns = described(d->outFields);
        d->inBuffer.assign(d->inMeta->getMessageLength(&st), 0);
        d->outBuffer.assign(d->outMeta->getMessageLength(&st), 0);
        // One unset value per parameter. execute() indexes this list by parameter, so its size
        // must equal that of inFields.
        d->values = QVariantList(qsizetype(d->inFields.size()));
    });
}

bool FbStatement::isPrepared() const
{
    return bool(d->stmt);
}

QString FbStatement::sql() const
{
    return d->sql;
}

FbStatementKind FbStatement::kind() const
{
    return kindOf(d->type);
}

bool FbStatement::hasCursor() const
{
    return d->hasCursor;
}

int FbStatement::paramCount() const
{
    return int(d->inFields.size());
}

FbColumn FbStatement::param(int index) const
{
    return index >= 0 && size_t(index) < d->inColumns.size() ? d->inColumns[size_t(index)] : FbColumn();
}

// Only stores the value; it is encoded in execute(), which is where a value that does not fit its
// parameter can fail. Stored values serve later runs too, until replaced or cleared.
bool FbStatement::bind(int index, const QVariant &value)
{
    if (index < 0 || index >= paramCount()) {
        d->error = FbError();
        d->error.text = QStringLiteral("no parameter %1").arg(index);
        d->error.statement = d->sql;
        return false;
    }
    d->values[index] = value;
    return true;
}

// Too few values leave the remaining parameters unset. Too many fail at the first extra one: with
// three parameters, a fourth value gives "no parameter 3", and the first three stay bound.
bool FbStatement::bindAll(const QVariantList &values)
{
    clearBindings();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!bind(int(i), values[i]))
            return false;
    }
    return true;
}

void FbStatement::clearBindings()
{
    d->values = QVariantList(qsizetype(d->inFields.size()));
}

bool FbStatement::execute(FbTransaction &transaction)
{
    // Must come before d->transaction is replaced below, since closing takes the cursor off the
    // list of the transaction it ran in.
    d->closeCursor();
    d->affected = -1;
    return guarded(d->error, d->sql, [&] {
        if (!d->stmt)
            detail::throwClientError(-901, 0, QStringLiteral("the statement is not prepared"));
        if (endsTransaction(d->type))
            detail::throwClientError(-901, 0, QStringLiteral("transactions are ended through FbTransaction"));
        ITransaction *tra = d->transactionHandle(transaction);
        IAttachment *att = d->attachment->handle();
        const detail::CallWatch watch(*d->attachment);
        Status st;
        // A blob's content is written while the parameters are encoded, in the same transaction
        // that then runs the statement.
        const detail::BlobMaker makeBlob = [&](const QByteArray &content) {
            return detail::writeBlob(att, tra, content, st);
        };
        for (size_t i = 0; i < d->inFields.size(); ++i)
            detail::encodeValue(d->inFields[i], d->values[qsizetype(i)], d->inBuffer.data(), makeBlob);
        d->transaction = transaction.data();
        detail::countStatementRun();
        if (d->hasCursor) {
            d->cursor.reset(d->stmt->openCursor(&st, tra, d->inMeta.get(), d->inBuffer.data(), d->outMeta.get(), 0));
            // Registered so that the transaction can have the cursor closed through
            // transactionEnding(). No row is readable until the first fetch().
            d->transaction->addCursor(d.get());
            return;
        }
        const bool outputs = !d->outFields.empty();
        d->stmt->execute(&st, tra, d->inMeta.get(), d->inBuffer.data(), outputs ? d->outMeta.get() : nullptr,
                         outputs ? d->outBuffer.data() : nullptr);
        // The output row is already in the buffer, so value() works without a fetch(); calling
        // fetch() would discard it.
        d->rowValid = outputs;
        d->affected = qint64(d->stmt->getAffectedRecords(&st));
    });
}

bool FbStatement::fetch()
{
    d->rowValid = false;
    // Lets callers loop on fetch() after any statement, with or without a cursor. It also clears
    // the error, so a failed fetch must be examined before fetching again.
    if (!d->cursor) {
        d->error = FbError();
        return false;
    }
    // Stays false when the call below fails, so a failure closes the cursor just as the end of the
    // rows does.
    bool more = false;
    guarded(d->error, d->sql, [&] {
        const detail::CallWatch watch(*d->attachment);
        Status st;
        more = d->cursor->fetchNext(&st, d->outBuffer.data()) == IStatus::RESULT_OK;
    });
    if (more)
        d->rowValid = true;
    else
        d->closeCursor();
    return more;
}

void FbStatement::closeCursor()
{
    d->closeCursor();
}

qint64 FbStatement::affectedRows() const
{
    return d->affected;
}

int FbStatement::columnCount() const
{
    return int(d->outFields.size());
}

FbColumn FbStatement::column(int index) const
{
    return index >= 0 && size_t(index) < d->outColumns.size() ? d->outColumns[size_t(index)] : FbColumn();
}

// Ignores letter case. When several columns share a name, the first one is found.
int FbStatement::columnIndex(const QString &name) const
{
    for (size_t i = 0; i < d->outFields.size(); ++i) {
        if (d->outFields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Also true when there is no current row or the index is out of range.
bool FbStatement::isNull(int index) const
{
    return !d->valueReady(index) || detail::isNullIn(d->outFields[size_t(index)], d->outBuffer.data());
}

// Without a readable row the result is an invalid QVariant; a database NULL gives NullVariant()
// instead. A blob that cannot be read also gives an invalid one, with the reason in lastError().
QVariant FbStatement::value(int index) const
{
    if (!d->valueReady(index))
        return QVariant();
    const FieldMeta &f = d->outFields[size_t(index)];
    if (detail::isNullIn(f, d->outBuffer.data()))
        return vyn::rtl::NullVariant();
    const auto [data, length] = detail::cellBytes(f, d->outBuffer.data());
    if (!f.isBlob())
        return detail::decodeValue(f, data, length);
    QVariant result;
    // The pointer is captured as a copy under its own name, because a structured binding cannot be
    // captured by reference before C++20.
    guarded(d->error, d->sql, [&, data = data] {
        Status st;
        ISC_QUAD id;
        // A blob's cell holds only its id. It is copied out because the buffer need not be aligned
        // for ISC_QUAD.
        std::memcpy(&id, data, sizeof id);
        // A row returned without a cursor stays readable after its transaction ends, but its blobs
        // do not, since their content is fetched only now.
        if (!d->transaction || !d->transaction->tra)
            detail::throwClientError(-901, 0, QStringLiteral("the blob's transaction has ended"));
        const detail::CallWatch watch(*d->attachment);
        result = detail::blobValue(f, detail::readBlob(d->attachment->handle(), d->transaction->tra.get(), id, st));
    });
    return result;
}

// NULL, an empty text and a missing row all give an empty string; isNull() tells NULL from an
// empty text. Blobs go through value() and so need the transaction still open.
QString FbStatement::text(int index) const
{
    if (!d->valueReady(index) || isNull(index))
        return QString();
    const FieldMeta &f = d->outFields[size_t(index)];
    if (f.isBlob())
        return detail::blobText(value(index));
    const auto [data, length] = detail::cellBytes(f, d->outBuffer.data());
    return detail::decodeText(f, data, length);
}

const FbError &FbStatement::lastError() const
{
    return d->error;
}

}   // namespace vyn::fb
