// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbQuery.h"

#include "Convert.h"
#include "FbNamedParams.h"
#include "FbPrivate.h"
#include "MasterParams.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <numeric>
#include <utility>

using namespace Firebird;

namespace vyn::fb {

using detail::FieldMeta;
using detail::guarded;
using detail::Ref;
using detail::Status;

namespace {

// Bytes appended at the end. Grown by realloc, which moves a large block by remapping its pages
// instead of copying them, and without zeroing what is about to be written.
class ByteStore
{
public:
    ByteStore() = default;
    ByteStore(ByteStore &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {}
    ByteStore &operator=(ByteStore &&other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ByteStore(const ByteStore &) = delete;
    ByteStore &operator=(const ByteStore &) = delete;
    ~ByteStore() { std::free(data_); }

    void append(const char *p, size_t n)
    {
        if (n > capacity_ - size_)
            grow(size_ + n);
        if (n > 0)
            std::memcpy(data_ + size_, p, n);
        size_ += n;
    }
    void shrink(size_t n) { size_ = std::min(size_, n); }
    void release() { *this = ByteStore(); }
    const char *data() const { return data_; }
    size_t size() const { return size_; }

private:
    void grow(size_t needed)
    {
        const size_t capacity = std::max({needed, capacity_ * 2, size_t(4096)});
        void *grown = std::realloc(data_, capacity);
        if (!grown)
            throw std::bad_alloc();
        data_ = static_cast<char *>(grown);
        capacity_ = capacity;
    }

    char *data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// One result column, its rows kept as the server sent them: fixed-size values in a row-strided
// array, texts as their bytes one after another with the end of each row's bytes.
struct Column
{
    FieldMeta meta;
    FbColumn info;
    bool varying = false;
    unsigned stride = 0;
    ByteStore bytes;
    std::vector<quint32> ends;
    std::vector<bool> nulls;

    explicit Column(FieldMeta m)
        : meta(std::move(m)),
          info(detail::describe(meta)),
          varying(meta.isText()),
          stride(meta.length)
    {}

    void append(const unsigned char *msg)
    {
        const bool null = detail::isNullIn(meta, msg);
        nulls.push_back(null);
        if (!varying) {
            const char *p = reinterpret_cast<const char *>(msg + meta.offset);
            bytes.append(p, stride);
            return;
        }
        if (!null) {
            const auto [p, n] = detail::cellBytes(meta, msg);
            bytes.append(p, n);
        }
        if (bytes.size() > std::numeric_limits<quint32>::max())
            detail::throwClientError(-904, 0, QStringLiteral("the result is too large to keep"));
        ends.push_back(quint32(bytes.size()));
    }

    // Drops the rows (and their memory), keeping the description.
    void clearRows()
    {
        bytes.release();
        ends = std::vector<quint32>();
        nulls = std::vector<bool>();
    }

    // Keeps the first `count` rows: drops what a failed fetch left of a row.
    void keepRows(int count)
    {
        nulls.resize(size_t(count));
        if (varying) {
            ends.resize(size_t(count));
            bytes.shrink(count > 0 ? ends.back() : 0);
        } else {
            bytes.shrink(size_t(count) * stride);
        }
    }

    // The rows in the order of `rows` (each row once).
    void permute(const std::vector<int> &rows)
    {
        ByteStore sorted;
        std::vector<quint32> sortedEnds;
        std::vector<bool> sortedNulls;
        sortedEnds.reserve(varying ? rows.size() : 0);
        sortedNulls.reserve(rows.size());
        for (const int row : rows) {
            const auto [p, n] = cell(row);
            sorted.append(p, n);
            if (varying)
                sortedEnds.push_back(quint32(sorted.size()));
            sortedNulls.push_back(nulls[size_t(row)]);
        }
        bytes = std::move(sorted);
        ends = std::move(sortedEnds);
        nulls = std::move(sortedNulls);
    }

    std::pair<const char *, unsigned> cell(int row) const
    {
        if (!varying)
            return {bytes.data() + size_t(row) * stride, stride};
        const quint32 begin = row > 0 ? ends[size_t(row) - 1] : 0;
        return {bytes.data() + begin, ends[size_t(row)] - begin};
    }
};

qint64 blobKey(int row, int column)
{
    return (qint64(row) << 16) | qint64(column);
}

}   // namespace

struct FbQuery::Private final : detail::CursorClient
{
    explicit Private(FbQuery *query) : q(query) {}
    ~Private() { unprepare(); }

    FbQuery *q;
    FbTransaction transaction;
    QString sql;
    bool paramCheck = true;
    vyn::rtl::MasterParams params;

    // Prepared statement, kept while the text and the attachment stay the same.
    FbNamedSql named;
    std::shared_ptr<detail::AttachmentData> preparedOn;
    quint64 preparedGeneration = 0;
    Ref<IStatement> stmt;
    Ref<IMessageMetadata> inMeta;
    Ref<IMessageMetadata> outMeta;
    std::vector<FieldMeta> inFields;
    std::vector<unsigned char> inBuffer;
    std::vector<unsigned char> rowBuffer;
    bool hasCursor = false;
    QVariantList bound;   // values of the last execution, by position

    // Result
    std::vector<Column> columns;
    int rows = 0;
    Ref<IResultSet> cursor;
    std::shared_ptr<detail::TransactionData> registeredWith;
    mutable QHash<qint64, QVariant> blobs;
    mutable FbError error;

    // Lookup: its statement, its rows while open (key text -> row) and the key's column.
    QString lookupKey;
    QString lookupSql;
    std::unique_ptr<FbQuery> lookup;
    QHash<QString, int> lookupRows;
    int lookupKeyColumn = -1;
    int lookupColumns = 0;   // the columns it adds (kept while closed, as the query's own)

    QStringList order;   // the columns the rows are sorted by in the program, empty for none

    void transactionEnding() override;

    void prepare(ITransaction *tra, Status &st);
    void unprepare();
    QVariantList currentValues() const;
    void execute(Status &st);
    int fetch(int maxRows);
    void closeCursor();
    void unregister();
    void clearResult();
    bool hasBlobColumns() const;
    QVariant readBlobCell(int row, int column) const;
    bool openLookup();
    bool lookedUp(int row, int column, int &lookupRow, int &lookupColumn) const;
    bool orderKeys(std::vector<quint64> &keys, int &width);
    bool sortRows();
};

void FbQuery::Private::prepare(ITransaction *tra, Status &st)
{
    unprepare();
    named = paramCheck ? parseNamedParameters(sql) : FbNamedSql{sql, {}};
    const QByteArray text = named.sql.toUtf8();
    preparedOn = transaction.data()->attachment;
    preparedGeneration = preparedOn->generation;
    stmt.reset(preparedOn->handle()->prepare(&st, tra, unsigned(text.size()), text.constData(), 3,
                                             IStatement::PREPARE_PREFETCH_METADATA));
    hasCursor = (stmt->getFlags(&st) & IStatement::FLAG_HAS_CURSOR) != 0;
    inMeta.reset(detail::inputMetadata(stmt.get(), st));
    outMeta.reset(stmt->getOutputMetadata(&st));
    inFields = detail::readMetadata(inMeta.get(), st);
    inBuffer.assign(inMeta->getMessageLength(&st), 0);
    rowBuffer.assign(outMeta->getMessageLength(&st), 0);
    // A text without :NAME may still hold bare "?": those stay NULL.
    while (named.names.size() < qsizetype(inFields.size()))
        named.names << QString();
    for (FieldMeta &f : detail::readMetadata(outMeta.get(), st))
        columns.emplace_back(std::move(f));
}

void FbQuery::Private::unprepare()
{
    clearResult();
    columns.clear();
    stmt.reset();
    inMeta.reset();
    outMeta.reset();
    inFields.clear();
    preparedOn.reset();
    bound.clear();
    lookupColumns = 0;
}

// The value of each parameter position: the master's column of that name, else the set value.
QVariantList FbQuery::Private::currentValues() const
{
    QStringList names;
    names.reserve(qsizetype(inFields.size()));
    for (qsizetype i = 0; i < qsizetype(inFields.size()); ++i)
        names << named.names.value(i);
    return params.values(names);
}

void FbQuery::Private::execute(Status &st)
{
    ITransaction *tra = transaction.data()->handle();
    if (!stmt || preparedOn != transaction.data()->attachment || preparedGeneration != preparedOn->generation)
        prepare(tra, st);
    IAttachment *att = preparedOn->handle();
    bound = currentValues();
    const detail::BlobMaker makeBlob = [&](const QByteArray &content) {
        return detail::writeBlob(att, tra, content, st);
    };
    for (size_t i = 0; i < inFields.size(); ++i)
        detail::encodeValue(inFields[i], bound[qsizetype(i)], inBuffer.data(), makeBlob);
    detail::countStatementRun();
    if (hasCursor) {
        cursor.reset(stmt->openCursor(&st, tra, inMeta.get(), inBuffer.data(), outMeta.get(), 0));
    } else {
        const bool outputs = !columns.empty();
        stmt->execute(&st, tra, inMeta.get(), inBuffer.data(), outputs ? outMeta.get() : nullptr,
                      outputs ? rowBuffer.data() : nullptr);
        if (outputs) {
            for (Column &c : columns)
                c.append(rowBuffer.data());
            rows = 1;
        }
    }
    // Told before the transaction ends: rows still on the server and blobs are read then.
    if (cursor || hasBlobColumns()) {
        registeredWith = transaction.data();
        registeredWith->addCursor(this);
    }
}

int FbQuery::Private::fetch(int maxRows)
{
    if (!cursor)
        return 0;
    int fetched = 0;
    const bool ok = guarded(error, sql, [&] {
        Status st;
        unsigned char *buffer = rowBuffer.data();
        while (maxRows <= 0 || fetched < maxRows) {
            if (cursor->fetchNext(&st, buffer) != IStatus::RESULT_OK) {
                closeCursor();
                break;
            }
            for (Column &c : columns)
                c.append(buffer);
            ++rows;
            ++fetched;
        }
    });
    if (!ok) {
        qWarning().noquote() << "FbQuery:" << error.toString();
        // Columns may hold part of the failing row: drop it.
        for (Column &c : columns)
            c.keepRows(rows);
        closeCursor();
    }
    return fetched;
}

void FbQuery::Private::closeCursor()
{
    detail::closeQuietly(cursor, [](IResultSet *r, Status &st) { r->close(&st); });
}

void FbQuery::Private::unregister()
{
    if (registeredWith) {
        registeredWith->removeCursor(this);
        registeredWith.reset();
    }
}

// Ends reading and drops the rows; the prepared statement and its columns stay.
void FbQuery::Private::clearResult()
{
    closeCursor();
    unregister();
    for (Column &c : columns)
        c.clearRows();
    rows = 0;
    blobs.clear();
}

bool FbQuery::Private::hasBlobColumns() const
{
    for (const Column &c : columns) {
        if (c.meta.isBlob())
            return true;
    }
    return false;
}

void FbQuery::Private::transactionEnding()
{
    q->fetchAll();
    for (int c = 0; c < int(columns.size()); ++c) {
        if (!columns[size_t(c)].meta.isBlob())
            continue;
        for (int row = 0; row < rows; ++row) {
            if (!columns[size_t(c)].nulls[size_t(row)] && !blobs.contains(blobKey(row, c)))
                blobs.insert(blobKey(row, c), readBlobCell(row, c));
        }
    }
    unregister();
}

QVariant FbQuery::Private::readBlobCell(int row, int column) const
{
    const Column &c = columns[size_t(column)];
    QVariant result;
    guarded(error, sql, [&] {
        ITransaction *tra = registeredWith ? registeredWith->tra.get() : nullptr;
        if (!tra)
            detail::throwClientError(-901, 0, QStringLiteral("the blob's transaction has ended"));
        ISC_QUAD id;
        std::memcpy(&id, c.cell(row).first, sizeof id);
        Status st;
        result = detail::blobValue(c.meta, detail::readBlob(preparedOn->handle(), tra, id, st));
    });
    return result;
}

// Runs the lookup and keeps its rows by key; false (the error kept) when it fails.
bool FbQuery::Private::openLookup()
{
    lookupRows.clear();
    lookupKeyColumn = -1;
    lookupColumns = 0;
    if (lookupSql.isEmpty())
        return true;
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[size_t(c)].info.name.compare(lookupKey, Qt::CaseInsensitive) == 0) {
            lookupKeyColumn = c;
            break;
        }
    }
    if (lookupKeyColumn < 0) {
        error =
            FbError::client(-206, 0, QStringLiteral("the lookup's key %1 is not a column of the query").arg(lookupKey));
        return false;
    }
    if (!lookup)
        lookup = std::make_unique<FbQuery>(transaction, lookupSql);
    if (!lookup->open() || lookup->fieldCount() < 2) {
        error = lookup->isActive()
            ? FbError::client(-206, 0, QStringLiteral("the lookup gives no column besides its key"))
            : lookup->lastError();
        return false;
    }
    // Keys are matched by their text, so both columns must write one key alike: integers of one
    // scale (of any width), or one type and scale.
    const FieldMeta &mine = columns[size_t(lookupKeyColumn)].meta;
    const FieldMeta &its = lookup->d->columns[0].meta;
    const auto integer = [](const FieldMeta &m) {
        return m.type == SQL_SHORT || m.type == SQL_LONG || m.type == SQL_INT64;
    };
    const bool alike = mine.scale == its.scale
        && ((integer(mine) && integer(its)) || (mine.isText() && its.isText()) || mine.type == its.type);
    if (!alike) {
        error = FbError::client(-206, 0,
                                QStringLiteral("the lookup's key is not of the type of the query's %1").arg(lookupKey));
        return false;
    }
    lookupColumns = lookup->fieldCount() - 1;
    const int n = lookup->totalCount();
    lookupRows.reserve(n);
    for (int row = 0; row < n; ++row) {
        if (!lookup->isNull(row, 0))
            lookupRows.insert(lookup->text(row, 0), row);
    }
    return true;
}

// The lookup's row (-1: the key has none) and column of a looked-up column; false for the query's own.
bool FbQuery::Private::lookedUp(int row, int column, int &lookupRow, int &lookupColumn) const
{
    if (!lookup || column < int(columns.size()))
        return false;
    lookupColumn = column - int(columns.size()) + 1;
    lookupRow = lookupKeyColumn >= 0 && !q->isNull(row, lookupKeyColumn)
        ? lookupRows.value(q->text(row, lookupKeyColumn), -1)
        : -1;
    return true;
}

// The order's keys of every row, `width` a row (a NULL first, then the value's key); false (the
// error kept) for a column that is missing or cannot be ordered in the program.
bool FbQuery::Private::orderKeys(std::vector<quint64> &keys, int &width)
{
    width = 2 * int(order.size());
    keys.assign(size_t(rows) * size_t(width), 0);
    for (int k = 0; k < int(order.size()); ++k) {
        const int column = q->fieldIndex(order[k]);
        int lookupRow = 0;
        int lookupColumn = 0;
        const bool looked = column >= 0 && lookedUp(-1, column, lookupRow, lookupColumn);
        const Column *c = column < 0 ? nullptr
            : looked                 ? &lookup->d->columns[size_t(lookupColumn)]
                                     : &columns[size_t(column)];
        quint64 none = 0;
        if (!c || !detail::orderKey(c->meta, nullptr, none)) {
            error = FbError::client(-206, 0,
                                    QStringLiteral("the rows cannot be ordered by %1 in the program").arg(order[k]));
            return false;
        }
        for (int row = 0; row < rows; ++row) {
            int at = row;
            if (looked)
                lookedUp(row, column, at, lookupColumn);
            quint64 *key = keys.data() + size_t(row) * size_t(width) + size_t(2 * k);
            if (at < 0 || c->nulls[size_t(at)])
                continue;   // NULL: 0, 0 comes first
            key[0] = 1;
            detail::orderKey(c->meta, c->cell(at).first, key[1]);
        }
    }
    return true;
}

// Reads every row and sorts them by the order's columns; false (the error kept) when that fails.
bool FbQuery::Private::sortRows()
{
    if (order.isEmpty())
        return true;
    fetch(0);
    if (cursor || !error.text.isEmpty())
        return false;
    std::vector<quint64> keys;
    int width = 0;
    if (!orderKeys(keys, width))
        return false;
    std::vector<int> sorted(static_cast<size_t>(rows));
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto key = [&](int row) { return keys.data() + size_t(row) * size_t(width); };
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return std::lexicographical_compare(key(a), key(a) + width, key(b), key(b) + width);
    });
    for (Column &c : columns)
        c.permute(sorted);
    return true;
}

// ---------------------------------------------------------------------------------------------

FbQuery::FbQuery(QObject *parent) : DataSet(parent), d(std::make_unique<Private>(this))
{}

FbQuery::FbQuery(const FbTransaction &transaction, const QString &sql, QObject *parent) : FbQuery(parent)
{
    d->transaction = transaction;
    d->sql = sql;
}

FbQuery::~FbQuery() = default;

void FbQuery::setTransaction(const FbTransaction &transaction)
{
    close();
    d->unprepare();
    d->lookup.reset();
    d->lookupColumns = 0;
    d->transaction = transaction;
}

FbTransaction FbQuery::transaction() const
{
    return d->transaction;
}

void FbQuery::setSql(const QString &sql)
{
    close();
    d->unprepare();
    d->sql = sql;
}

QString FbQuery::sql() const
{
    return d->sql;
}

void FbQuery::setParamCheck(bool check)
{
    if (check == d->paramCheck)
        return;
    close();
    d->unprepare();
    d->paramCheck = check;
}

bool FbQuery::paramCheck() const
{
    return d->paramCheck;
}

QStringList FbQuery::paramNames() const
{
    if (!d->paramCheck)
        return {};
    QStringList names = parseNamedParameters(d->sql).names;
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

void FbQuery::setParam(const QString &name, const QVariant &value)
{
    d->params.set(name, value);
}

QVariant FbQuery::param(const QString &name) const
{
    return d->params.get(name);
}

void FbQuery::clearParams()
{
    d->params.clear();
}

void FbQuery::setLookup(const QString &keyField, const QString &sql)
{
    close();
    d->lookup.reset();
    d->lookupColumns = 0;
    d->lookupKey = keyField;
    d->lookupSql = sql;
}

void FbQuery::setOrder(const QStringList &columns)
{
    close();
    d->order = columns;
}

void FbQuery::setMasterSource(vyn::rtl::DataSource *master)
{
    d->params.setMaster(this, master, [this] { followMaster(); });
}

vyn::rtl::DataSource *FbQuery::masterSource() const
{
    return d->params.master();
}

void FbQuery::followMaster()
{
    if (isActive() && !vyn::rtl::MasterParams::sameValues(d->currentValues(), d->bound))
        open();
}

const FbError &FbQuery::lastError() const
{
    return d->error;
}

QString FbQuery::errorText() const
{
    return d->error.text;
}

bool FbQuery::openData()
{
    const bool ok = guarded(d->error, d->sql, [this] {
        if (!d->transaction.isValid())
            detail::throwClientError(-901, 0, QStringLiteral("the query has no transaction"));
        Status st;
        d->execute(st);
    });
    if (!ok || !d->openLookup() || !d->sortRows()) {
        d->clearResult();
        return false;
    }
    d->fetch(fetchBlockSize());
    return true;
}

void FbQuery::closeData()
{
    d->clearResult();
    d->lookupRows.clear();
    if (d->lookup)
        d->lookup->close();
}

int FbQuery::fetchRows(int maxRows)
{
    return d->fetch(maxRows);
}

int FbQuery::fieldCount() const
{
    return int(d->columns.size()) + d->lookupColumns;
}

vyn::rtl::FieldDef FbQuery::fieldDef(int column) const
{
    return this->column(column).fieldDef();
}

FbColumn FbQuery::column(int column) const
{
    if (column < 0 || column >= fieldCount())
        return FbColumn();
    int row = 0;
    int looked = 0;
    if (d->lookedUp(-1, column, row, looked))
        return d->lookup->column(looked);
    return d->columns[size_t(column)].info;
}

int FbQuery::recordCount() const
{
    return d->rows;
}

bool FbQuery::isFullyFetched() const
{
    return !d->cursor;
}

bool FbQuery::isNull(int row, int column) const
{
    if (row < 0 || row >= d->rows || column < 0 || column >= fieldCount())
        return true;
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->isNull(lookupRow, lookupColumn);
    return d->columns[size_t(column)].nulls[size_t(row)];
}

QVariant FbQuery::value(int row, int column) const
{
    if (row < 0 || row >= d->rows || column < 0 || column >= fieldCount())
        return QVariant();
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return lookupRow < 0 ? vyn::rtl::NullVariant() : d->lookup->value(lookupRow, lookupColumn);
    const Column &c = d->columns[size_t(column)];
    if (c.nulls[size_t(row)])
        return vyn::rtl::NullVariant();
    if (!c.meta.isBlob()) {
        const auto [data, length] = c.cell(row);
        return detail::decodeValue(c.meta, data, length);
    }
    const qint64 key = blobKey(row, column);
    const auto it = d->blobs.constFind(key);
    if (it != d->blobs.constEnd())
        return it.value();
    const QVariant content = d->readBlobCell(row, column);
    if (content.isValid())
        d->blobs.insert(key, content);
    return content;
}

bool FbQuery::storedBytes(int row, int column, QByteArrayView &bytes) const
{
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->storedBytes(lookupRow, lookupColumn, bytes);
    if (isNull(row, column) || d->columns[size_t(column)].meta.isBlob())
        return false;
    const auto [data, length] = d->columns[size_t(column)].cell(row);
    bytes = QByteArrayView(data, qsizetype(length));
    return true;
}

bool FbQuery::number(int row, int column, double &number) const
{
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->number(lookupRow, lookupColumn, number);
    if (isNull(row, column) || d->columns[size_t(column)].meta.isBlob())
        return false;
    const Column &c = d->columns[size_t(column)];
    return detail::decodeNumber(c.meta, c.cell(row).first, number);
}

QString FbQuery::text(int row, int column) const
{
    if (isNull(row, column))
        return QString();
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->text(lookupRow, lookupColumn);
    const Column &c = d->columns[size_t(column)];
    if (c.meta.isBlob())
        return detail::blobText(value(row, column));
    const auto [data, length] = c.cell(row);
    return detail::decodeText(c.meta, data, length);
}

}   // namespace vyn::fb
