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
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <numeric>
#include <type_traits>
#include <utility>

using namespace Firebird;

namespace vyn::fb {

using detail::FieldMeta;
using detail::guarded;
using detail::Ref;
using detail::Status;

namespace {

// Kept rows live in chunks of one size (a store's first one smaller, for short results). Chunks a
// query lets go are kept for the next one, up to 32 MB: a list read again writes into memory that
// is mapped already instead of faulting fresh pages in and unmapping them afterwards.
constexpr size_t kChunkBytes = size_t(256) << 10;
constexpr size_t kFirstChunkBytes = size_t(16) << 10;
constexpr int kKeptChunks = 128;

struct ChunkPool
{
    std::mutex mutex;
    int count = 0;
    std::array<char *, kKeptChunks> chunks{};
};
// Never destroyed (trivially), so that a query ending at the program's exit still finds it.
static_assert(std::is_trivially_destructible_v<ChunkPool>);
constinit ChunkPool s_chunkPool;

char *takeChunk(size_t bytes)
{
    if (bytes == kChunkBytes) {
        const std::lock_guard lock(s_chunkPool.mutex);
        if (s_chunkPool.count > 0)
            return s_chunkPool.chunks[size_t(--s_chunkPool.count)];
    }
    void *chunk = std::malloc(bytes);
    if (!chunk)
        throw std::bad_alloc();
    return static_cast<char *>(chunk);
}

void giveChunk(char *chunk, size_t bytes)
{
    if (bytes == kChunkBytes) {
        const std::lock_guard lock(s_chunkPool.mutex);
        if (s_chunkPool.count < kKeptChunks) {
            s_chunkPool.chunks[size_t(s_chunkPool.count++)] = chunk;
            return;
        }
    }
    std::free(chunk);
}

// Bytes appended at the end, in chunks: chunk k holds the offsets from k * kChunkBytes on, so a piece
// that does not fit in its chunk's rest starts the next chunk. No growth moves what is kept.
class ChunkStore
{
public:
    ChunkStore() = default;
    ChunkStore(ChunkStore &&other) noexcept
        : chunks_(std::exchange(other.chunks_, {})),
          size_(std::exchange(other.size_, 0))
    {}
    ChunkStore &operator=(ChunkStore &&other) noexcept
    {
        std::swap(chunks_, other.chunks_);
        std::swap(size_, other.size_);
        return *this;
    }
    ChunkStore(const ChunkStore &) = delete;
    ChunkStore &operator=(const ChunkStore &) = delete;
    ~ChunkStore() { shrink(0); }

    // Room for `n` bytes (at most kChunkBytes) in one piece, for the caller to write; its offset is
    // size() before the call.
    char *extend(size_t n)
    {
        const size_t within = size_ % kChunkBytes;
        const size_t k = size_ / kChunkBytes;
        if (within + n > chunkBytes(k) || k >= chunks_.size())
            return startChunk(n);
        size_ += n;
        return chunks_[k] + within;
    }
    // `n` bytes of `p`, which may be read up to `readable` bytes: a short text is copied in 16-byte
    // pieces inline instead of by a call, where the chunk has room for the pieces' overshoot.
    void append(const char *p, size_t n, size_t readable)
    {
        const size_t rounded = (n + 15) & ~size_t(15);
        char *to = extend(n);
        const size_t from = size_ - n;
        const size_t room = chunkBytes(from / kChunkBytes) - from % kChunkBytes;
        if (rounded <= readable && rounded <= 64 && rounded <= room) {
            for (size_t i = 0; i < rounded; i += 16)
                std::memcpy(to + i, p + i, 16);
        } else if (n > 0) {
            std::memcpy(to, p, n);
        }
    }
    void append(const char *p, size_t n) { append(p, n, 0); }

    const char *at(size_t offset) const { return chunks_[offset / kChunkBytes] + offset % kChunkBytes; }
    // The `n` bytes from `offset`: an empty piece may lie past the last chunk.
    const char *at(size_t offset, size_t n) const { return n > 0 ? at(offset) : ""; }
    size_t size() const { return size_; }

    // Keeps the first `n` offsets, giving back the chunks after them.
    void shrink(size_t n)
    {
        size_ = std::min(size_, n);
        const size_t used = (size_ + kChunkBytes - 1) / kChunkBytes;
        while (chunks_.size() > used) {
            if (chunks_.back())
                giveChunk(chunks_.back(), chunkBytes(chunks_.size() - 1));
            chunks_.pop_back();
        }
    }

    // extend() where the piece needs a chunk not taken yet.
    Q_DECL_COLD_FUNCTION char *startChunk(size_t n)
    {
        size_t within = size_ % kChunkBytes;
        if (within + n > chunkBytes(size_ / kChunkBytes)) {
            if (n > kChunkBytes)
                detail::throwClientError(-904, 0, QStringLiteral("a row is too large to keep"));
            size_ += kChunkBytes - within;
            within = 0;
        }
        const size_t k = size_ / kChunkBytes;
        while (chunks_.size() <= k)
            chunks_.push_back(chunks_.size() == k ? takeChunk(chunkBytes(k)) : nullptr);
        size_ += n;
        return chunks_[k] + within;
    }

    // The chunks' room: the first one is smaller.
    static size_t chunkBytes(size_t k) { return k == 0 ? kFirstChunkBytes : kChunkBytes; }

private:
    std::vector<char *> chunks_;   // null for a first chunk skipped by a piece larger than it
    size_t size_ = 0;
};

// How a column's value is copied from the message, decided once from its type.
enum class CellCopy : quint8 {
    Fixed2,
    Fixed4,
    Fixed8,
    Fixed16,
    FixedOther,
    Varying,   // VARCHAR: its length word, then its bytes
    Padded,    // CHAR: its trailing blanks dropped
};

CellCopy cellCopyOf(const FieldMeta &meta)
{
    if (meta.type == SQL_VARYING)
        return CellCopy::Varying;
    if (meta.type == SQL_TEXT)
        return CellCopy::Padded;
    switch (meta.length) {
    case 2: return CellCopy::Fixed2;
    case 4: return CellCopy::Fixed4;
    case 8: return CellCopy::Fixed8;
    case 16: return CellCopy::Fixed16;
    default: return CellCopy::FixedOther;
    }
}

// One result column's description and its place in a kept row.
struct Column
{
    FieldMeta meta;
    FbColumn info;
    CellCopy copy;
    unsigned place = 0;   // a fixed-size value's offset in its row, a text's index among the row's texts

    explicit Column(FieldMeta m) : meta(std::move(m)), info(detail::describe(meta)), copy(cellCopyOf(meta)) {}
    bool textual() const { return copy == CellCopy::Varying || copy == CellCopy::Padded; }
};

// Where the pieces of one size of a store are: a division by their count in a chunk made a multiply,
// as a grid reads rows at random.
class PieceLayout
{
public:
    explicit PieceLayout(size_t bytes = 1)
        : bytes_(bytes),
          first_(kFirstChunkBytes / bytes),
          perChunk_(kChunkBytes / bytes),
          reciprocal_(~quint64(0) / perChunk_ + 1)
    {}

    // The offset of piece `index` (below 2^32: a row's).
    size_t offset(size_t index) const
    {
        if (index < first_)
            return index * bytes_;
        index -= first_;
        const auto chunk = size_t((unsigned __int128)reciprocal_ * index >> 64);   // index / perChunk_
        return (1 + chunk) * kChunkBytes + (index - chunk * perChunk_) * bytes_;
    }

private:
    size_t bytes_;
    size_t first_;
    size_t perChunk_;
    quint64 reciprocal_;
};

// The same for pieces of a size known when compiling: the division is a shift.
template <size_t Bytes>
constexpr size_t pieceOffset(size_t index)
{
    constexpr size_t first = kFirstChunkBytes / Bytes;
    constexpr size_t perChunk = kChunkBytes / Bytes;
    if (index < first)
        return index * Bytes;
    index -= first;
    return (1 + index / perChunk) * kChunkBytes + index % perChunk * Bytes;
}

// The rows kept as the server sent them, in three stores written row after row: each row's NULL
// flags and fixed-size values, its texts' bytes one after another, and the end of each text. A row
// is copied by steps laid out once from the columns.
class RowStore
{
public:
    // Lays out the rows of `columns` (kept by the caller while the store is used) and sets their places.
    void layOut(std::vector<Column> &columns)
    {
        *this = RowStore();
        width_ = unsigned(columns.size() + 7) / 8;
        for (Column &c : columns) {
            c.place = c.textual() ? texts_++ : std::exchange(width_, width_ + c.meta.length);
            steps_.push_back({c.meta.offset, c.meta.nullOffset, c.place, c.meta.length, c.copy, &c.meta});
        }
        rows_ = PieceLayout(std::max(width_, 1u));
    }

    // Keeps the message's row after the others.
    void append(const unsigned char *msg)
    {
        if (steps_.empty())
            return;
        char *row = fixed_.extend(width_);
        const size_t count = steps_.size();
        unsigned flags = 0;   // the NULL flags of the current 8 columns
        for (size_t i = 0; i < count; ++i) {
            const Step &s = steps_[i];
            const bool null = *reinterpret_cast<const short *>(msg + s.nullFrom) != 0;
            flags |= unsigned(null) << (i & 7);
            if ((i & 7) == 7 || i + 1 == count) {
                row[i >> 3] = char(flags);
                flags = 0;
            }
            const char *p = reinterpret_cast<const char *>(msg + s.from);
            switch (s.copy) {
            case CellCopy::Fixed2: std::memcpy(row + s.place, p, 2); continue;
            case CellCopy::Fixed4: std::memcpy(row + s.place, p, 4); continue;
            case CellCopy::Fixed8: std::memcpy(row + s.place, p, 8); continue;
            case CellCopy::Fixed16: std::memcpy(row + s.place, p, 16); continue;
            case CellCopy::FixedOther: std::memcpy(row + s.place, p, s.length); continue;
            case CellCopy::Varying:
                if (!null) {
                    ISC_USHORT n = 0;
                    std::memcpy(&n, p, sizeof n);
                    textBytes_.append(p + sizeof n, n, s.length);
                }
                break;
            case CellCopy::Padded:
                if (!null) {
                    const auto [text, n] = detail::cellBytes(*s.meta, msg);
                    textBytes_.append(text, n);
                }
                break;
            }
            if (textBytes_.size() > std::numeric_limits<quint32>::max())
                detail::throwClientError(-904, 0, QStringLiteral("the result is too large to keep"));
            const auto end = quint32(textBytes_.size());
            std::memcpy(ends_.extend(sizeof end), &end, sizeof end);
        }
    }

    bool isNull(int row, int column) const { return (fixedRow(row)[unsigned(column) / 8] >> (column % 8)) & 1; }

    std::pair<const char *, unsigned> cell(const Column &c, int row) const
    {
        if (!c.textual())
            return {fixedRow(row) + c.place, c.meta.length};
        const auto [begin, end] = textSpan(size_t(row) * texts_ + c.place);
        return {textBytes_.at(begin, end - begin), unsigned(end - begin)};
    }

    // Keeps the first `count` rows: drops what a failed fetch left of a row.
    void keepRows(int count)
    {
        fixed_.shrink(rowOffset(size_t(count)));
        const size_t texts = size_t(count) * texts_;
        ends_.shrink(pieceOffset<sizeof(quint32)>(texts));
        textBytes_.shrink(texts > 0 ? end(texts - 1) : 0);
    }

    // Drops the rows, keeping the layout.
    void clearRows() { keepRows(0); }

    // The rows in the order of `rows` (each row once).
    void permute(const std::vector<int> &rows)
    {
        ChunkStore fixed;
        ChunkStore textBytes;
        ChunkStore ends;
        for (const int row : rows) {
            std::memcpy(fixed.extend(width_), fixedRow(row), width_);
            for (size_t k = size_t(row) * texts_; k < size_t(row + 1) * texts_; ++k) {
                const auto [begin, end] = textSpan(k);
                textBytes.append(textBytes_.at(begin, end - begin), end - begin);
                const auto moved = quint32(textBytes.size());
                std::memcpy(ends.extend(sizeof moved), &moved, sizeof moved);
            }
        }
        fixed_ = std::move(fixed);
        textBytes_ = std::move(textBytes);
        ends_ = std::move(ends);
    }

private:
    struct Step
    {
        unsigned from;       // the value's offset in the message
        unsigned nullFrom;   // its NULL flag's
        unsigned place;
        unsigned length;   // a fixed-size value's bytes, a text's most
        CellCopy copy;
        const FieldMeta *meta;
    };

    // Where row `row`'s fixed part starts in fixed_ (rows never straddle two chunks).
    size_t rowOffset(size_t row) const { return rows_.offset(row); }
    const char *fixedRow(int row) const { return fixed_.at(rowOffset(size_t(row))); }

    quint32 end(size_t text) const
    {
        quint32 e = 0;
        std::memcpy(&e, ends_.at(pieceOffset<sizeof e>(text)), sizeof e);
        return e;
    }
    // A text's offsets in textBytes_: it begins where the one before ends, or at its chunk's start
    // when it did not fit in the rest of the chunk before.
    std::pair<size_t, size_t> textSpan(size_t text) const
    {
        size_t begin = text > 0 ? end(text - 1) : 0;
        const size_t last = end(text);
        if (last > begin && (last - 1) / kChunkBytes != begin / kChunkBytes)
            begin = (last - 1) / kChunkBytes * kChunkBytes;
        return {begin, last};
    }

    std::vector<Step> steps_;
    unsigned width_ = 0;   // bytes of a row's fixed part: the NULL flags (a bit a column), then the values
    unsigned texts_ = 0;
    PieceLayout rows_;   // of fixed_
    ChunkStore fixed_;
    ChunkStore textBytes_;
    ChunkStore ends_;   // each text's end in textBytes_ (a quint32), a row's texts after the row before's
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
    RowStore kept;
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
    std::vector<FbQuery::Calculated> calculated;

    // The calculated column at a column number (null for the query's own and looked-up ones).
    const FbQuery::Calculated *calculatedAt(int column) const
    {
        const int first = int(columns.size()) + lookupColumns;
        return columns.empty() || column < first || column >= first + int(calculated.size())
            ? nullptr
            : &calculated[size_t(column - first)];
    }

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
    kept.layOut(columns);
}

void FbQuery::Private::unprepare()
{
    clearResult();
    kept = RowStore();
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
    const detail::CallWatch watch(*transaction.data()->attachment);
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
            kept.append(rowBuffer.data());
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
        const detail::CallWatch watch(*preparedOn);
        Status st;
        unsigned char *buffer = rowBuffer.data();
        while (maxRows <= 0 || fetched < maxRows) {
            if (cursor->fetchNext(&st, buffer) != IStatus::RESULT_OK) {
                closeCursor();
                break;
            }
            kept.append(buffer);
            ++rows;
            ++fetched;
        }
    });
    if (!ok) {
        qWarning().noquote() << "FbQuery:" << error.toString();
        // Columns may hold part of the failing row: drop it.
        kept.keepRows(rows);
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
    kept.clearRows();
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
            if (!kept.isNull(row, c) && !blobs.contains(blobKey(row, c)))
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
        std::memcpy(&id, kept.cell(c, row).first, sizeof id);
        const detail::CallWatch watch(*preparedOn);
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
    if (!lookup || column < int(columns.size()) || column >= int(columns.size()) + lookupColumns)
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
        const int column = calculatedAt(q->fieldIndex(order[k])) ? -1 : q->fieldIndex(order[k]);
        int lookupRow = 0;
        int lookupColumn = 0;
        const bool looked = column >= 0 && lookedUp(-1, column, lookupRow, lookupColumn);
        const Private *owner = looked ? lookup->d.get() : this;
        const int own = looked ? lookupColumn : column;
        const Column *c = column < 0 ? nullptr : &owner->columns[size_t(own)];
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
            if (at < 0 || owner->kept.isNull(at, own))
                continue;   // NULL: 0, 0 comes first
            key[0] = 1;
            detail::orderKey(c->meta, owner->kept.cell(*c, at).first, key[1]);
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
    kept.permute(sorted);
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

void FbQuery::setCalculated(std::vector<Calculated> columns)
{
    close();
    d->calculated = std::move(columns);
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
    return int(d->columns.size()) + d->lookupColumns + (d->columns.empty() ? 0 : int(d->calculated.size()));
}

vyn::rtl::FieldDef FbQuery::fieldDef(int column) const
{
    return this->column(column).fieldDef();
}

FbColumn FbQuery::column(int column) const
{
    if (column < 0 || column >= fieldCount())
        return FbColumn();
    if (const Calculated *c = d->calculatedAt(column)) {
        FbColumn text;
        text.name = c->name;
        text.type = vyn::rtl::FieldType::String;
        text.sqlType = SQL_VARYING;
        text.length = c->length;
        text.typeName = QStringLiteral("VARCHAR(%1)").arg(c->length);
        return text;
    }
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
    if (const Calculated *c = d->calculatedAt(column))
        return c->text(*this, row).isEmpty();
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->isNull(lookupRow, lookupColumn);
    return d->kept.isNull(row, column);
}

QVariant FbQuery::value(int row, int column) const
{
    if (row < 0 || row >= d->rows || column < 0 || column >= fieldCount())
        return QVariant();
    if (const Calculated *c = d->calculatedAt(column)) {
        const QString text = c->text(*this, row);
        return text.isEmpty() ? vyn::rtl::NullVariant() : QVariant(text);
    }
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return lookupRow < 0 ? vyn::rtl::NullVariant() : d->lookup->value(lookupRow, lookupColumn);
    const Column &c = d->columns[size_t(column)];
    if (d->kept.isNull(row, column))
        return vyn::rtl::NullVariant();
    if (!c.meta.isBlob()) {
        const auto [data, length] = d->kept.cell(c, row);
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
    if (d->calculatedAt(column))
        return false;
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->storedBytes(lookupRow, lookupColumn, bytes);
    if (isNull(row, column) || d->columns[size_t(column)].meta.isBlob())
        return false;
    const auto [data, length] = d->kept.cell(d->columns[size_t(column)], row);
    bytes = QByteArrayView(data, qsizetype(length));
    return true;
}

bool FbQuery::number(int row, int column, double &number) const
{
    if (d->calculatedAt(column))
        return false;
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->number(lookupRow, lookupColumn, number);
    if (isNull(row, column) || d->columns[size_t(column)].meta.isBlob())
        return false;
    const Column &c = d->columns[size_t(column)];
    return detail::decodeNumber(c.meta, d->kept.cell(c, row).first, number);
}

QString FbQuery::text(int row, int column) const
{
    if (const Calculated *c = d->calculatedAt(column); c && row >= 0 && row < d->rows)
        return c->text(*this, row);
    if (isNull(row, column))
        return QString();
    int lookupRow = 0;
    int lookupColumn = 0;
    if (d->lookedUp(row, column, lookupRow, lookupColumn))
        return d->lookup->text(lookupRow, lookupColumn);
    const Column &c = d->columns[size_t(column)];
    if (c.meta.isBlob())
        return detail::blobText(value(row, column));
    const auto [data, length] = d->kept.cell(c, row);
    return detail::decodeText(c.meta, data, length);
}

}   // namespace vyn::fb
