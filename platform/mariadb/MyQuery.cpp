// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyQuery.h"

#include "Convert.h"
#include "Cp1250.h"
#include "MasterParams.h"
#include "MyPrivate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace vyn::mariadb {

using vyn::rtl::FieldDef;
using vyn::rtl::FieldType;

namespace {

// Runs a prepared statement and serves its result as a data set, keeping each cell as bytes, or as
// an empty optional for SQL NULL. openData() executes the statement, binds one buffer per column
// and fetches a first block; fetchRows() appends further blocks until the result ends, and
// value(), text() and isNull() read only these stored rows. The statement, its buffers and the
// rows belong together, and reset() drops them as one. postRow() sends its UPDATE through the
// connection and then patches the stored cells, so the query need not be reopened.
constexpr unsigned int kBinaryCharset = 63;
// Floor for a column's buffer, in bytes: a column whose longest value has 10 bytes gets 64 + 1 =
// 65, one with 200 gets 201.
constexpr unsigned long kMinBuffer = 64;

// The character set, not the type code, tells bytes from text: the server reports BLOB and TEXT
// under the same code, so a TEXT column becomes Memo and a binary one Blob.
FieldType typeOf(const MYSQL_FIELD &f)
{
    const bool binary = f.charsetnr == kBinaryCharset;
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_YEAR: return FieldType::SmallInt;
    case MYSQL_TYPE_LONG:
    // An unsigned value such as 4294967295 does not fit the toInt() that value() uses for Integer,
    // so the column is widened.
    case MYSQL_TYPE_INT24: return (f.flags & UNSIGNED_FLAG) ? FieldType::LargeInt : FieldType::Integer;
    case MYSQL_TYPE_LONGLONG: return FieldType::LargeInt;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE: return FieldType::Float;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return FieldType::Decimal;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE: return FieldType::Date;
    case MYSQL_TYPE_TIME: return FieldType::Time;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return FieldType::DateTime;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB: return binary ? FieldType::Blob : FieldType::Memo;
    // VARCHAR ends up here as String and VARBINARY as Blob. A bare NULL column can carry the
    // binary set too, and the exception keeps it a String.
    default: return binary && f.type != MYSQL_TYPE_NULL ? FieldType::Blob : FieldType::String;
    }
}

// Types whose cells hold Windows-1250 text: storedForm() encodes them and value() decodes them.
bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo;
}

// A date or time the server sent as text; "0000-00-00" and the like are no date.
QVariant temporalOf(FieldType type, const QString &s)
{
    QVariant v;
    if (type == FieldType::Date) {
        v = QDate::fromString(s.left(10), Qt::ISODate);
    } else if (type == FieldType::Time) {
        v = QTime::fromString(s, s.contains(u'.') ? QStringLiteral("hh:mm:ss.zzz") : QStringLiteral("hh:mm:ss"));
    } else {
        QString iso = s;
        iso.replace(u' ', u'T');
        // 23 characters are the date, the T and a time down to milliseconds, so
        // 2024-05-01T10:20:30.123456 is cut after .123.
        v = QDateTime::fromString(iso.left(23), Qt::ISODate);
    }
    // Text that does not parse gives an invalid date inside a QVariant that itself counts as
    // valid, so the date or time has to be asked.
    const bool valid = (v.typeId() == QMetaType::QDate && v.toDate().isValid())
        || (v.typeId() == QMetaType::QTime && v.toTime().isValid())
        || (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid());
    return valid ? v : vyn::rtl::NullVariant();
}

// A written value in the form the server sends it back.
QByteArray storedForm(const QVariant &v, FieldType type)
{
    // The column's type decides before the value's: a number written to a text column is stored as
    // its string.
    if (isText(type))
        return vyn::rtl::toCp1250(v.toString());
    switch (v.typeId()) {
    case QMetaType::QByteArray: return v.toByteArray();
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss")).toLatin1();
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    case QMetaType::Bool: return v.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float: return QByteArray::number(v.toDouble(), 'g', 17);
    default: return v.toString().toUtf8();
    }
}

}   // namespace

struct MyQuery::Private
{
    MyConnection *connection = nullptr;
    QString sql;
    QString prepared;    // with "?" marks
    QStringList order;   // the parameters' names by mark
    QStringList names;   // each once
    vyn::rtl::MasterParams params;
    QVariantList bound;   // the values of the last execution, by mark

    QString table;
    QString keyField;
    QStringList editable;   // upper case

    MyError error;
    qint64 affected = 0;

    StmtPtr stmt;
    QList<FieldDef> fields;
    // bindResult() hands the client library addresses inside these vectors, so they must not be
    // resized while stmt is open.
    std::vector<MYSQL_BIND> binds;
    std::vector<QByteArray> buffers;
    std::vector<unsigned long> lengths;
    std::vector<my_bool> nulls;
    std::vector<my_bool> truncated;
    // By row, then column. An empty optional is SQL NULL; an empty byte array is a value of length
    // zero.
    QList<std::vector<std::optional<QByteArray>>> rows;
    bool fetchedAll = true;

    // For a text using :A, :B and :A again, order becomes A, B, A, one name for each mark, and
    // names becomes A, B.
    void parse()
    {
        order.clear();
        prepared = positionalSql(sql, &order);
        names.clear();
        for (const QString &n : std::as_const(order)) {
            if (!names.contains(n))
                names << n;
        }
    }
    QVariantList values() const;
    bool bindResult();
    // The statement goes first because it holds pointers into the buffers cleared after it. error
    // and affected stay, so lastError() still answers after a failed open().
    void reset()
    {
        stmt.reset();
        fields.clear();
        binds.clear();
        buffers.clear();
        lengths.clear();
        nulls.clear();
        truncated.clear();
        rows.clear();
        fetchedAll = true;
    }
    // Null for a position outside the fetched rows, which spares callers a range check. The
    // pointer leads into rows and must not be held across reset().
    const std::optional<QByteArray> *cell(int row, int column) const
    {
        if (row < 0 || row >= rows.size() || column < 0 || column >= fields.size())
            return nullptr;
        return &rows[row][size_t(column)];
    }
};

QVariantList MyQuery::Private::values() const
{
    return params.values(order);
}

// Describes the columns and binds a buffer to each. It must run after mysql_stmt_store_result(),
// since only then does max_length hold the longest value of a column.
bool MyQuery::Private::bindResult()
{
    MYSQL_RES *meta = mysql_stmt_result_metadata(stmt.get());
    if (!meta)
        return true;   // no result: an UPDATE, INSERT or DELETE
    const unsigned int count = mysql_num_fields(meta);
    const MYSQL_FIELD *f = mysql_fetch_fields(meta);
    // The vectors get their final size before the loop takes addresses of their elements.
    binds.resize(count);
    buffers.resize(count);
    lengths.assign(count, 0);
    nulls.assign(count, 0);
    truncated.assign(count, 0);
    for (unsigned int i = 0; i < count; ++i) {
        FieldDef def;
        def.name = vyn::rtl::fromCp1250(QByteArrayView(f[i].name, qsizetype(f[i].name_length)));
        def.type = typeOf(f[i]);
        def.size = isText(def.type) ? int(f[i].length) : int(f[i].length);
        def.scale = def.type == FieldType::Decimal ? int(f[i].decimals) : 0;
        def.required = (f[i].flags & NOT_NULL_FLAG) != 0;
        fields << def;
        buffers[i].resize(qsizetype(qMax<unsigned long>(kMinBuffer, f[i].max_length) + 1));
        MYSQL_BIND &b = binds[i];
        std::memset(&b, 0, sizeof b);
        // Numbers and dates are requested as text too, so one cell format serves all types and
        // value() does the parsing.
        b.buffer_type =
            def.type == FieldType::Blob || def.type == FieldType::Memo ? MYSQL_TYPE_BLOB : MYSQL_TYPE_STRING;
        b.buffer = buffers[i].data();
        b.buffer_length = static_cast<unsigned long>(buffers[i].size());
        b.length = &lengths[i];
        b.is_null = &nulls[i];
        b.error = &truncated[i];
    }
    mysql_free_result(meta);
    if (mysql_stmt_bind_result(stmt.get(), binds.data()) != 0) {
        error = errorOf(stmt.get());
        return false;
    }
    fetchedAll = false;
    return true;
}

MyQuery::MyQuery(QObject *parent) : DataSet(parent), d(std::make_unique<Private>())
{}

MyQuery::MyQuery(MyConnection *connection, const QString &sql, QObject *parent) : MyQuery(parent)
{
    d->connection = connection;
    setSql(sql);
}

MyQuery::~MyQuery()
{
    // closeData() is virtual: once this destructor has ended, the base class can no longer reach
    // this class's version.
    close();
}

void MyQuery::setConnection(MyConnection *connection)
{
    close();
    d->connection = connection;
}

MyConnection *MyQuery::connection() const
{
    return d->connection;
}

void MyQuery::setSql(const QString &sql)
{
    close();
    d->sql = sql;
    d->parse();
}

QString MyQuery::sql() const
{
    return d->sql;
}

QStringList MyQuery::paramNames() const
{
    return d->names;
}

// An open result keeps its rows; openData() collects the values at the next execution.
void MyQuery::setParam(const QString &name, const QVariant &value)
{
    d->params.set(name, value);
}

QVariant MyQuery::param(const QString &name) const
{
    return d->params.get(name);
}

void MyQuery::clearParams()
{
    d->params.clear();
}

void MyQuery::setMasterSource(vyn::rtl::DataSource *master)
{
    d->params.setMaster(this, master, [this] { followMaster(); });
}

vyn::rtl::DataSource *MyQuery::masterSource() const
{
    return d->params.master();
}

// Reopens only when the values differ from those last executed, so moving between master rows with
// the same linked value costs no round trip. A closed query stays closed.
void MyQuery::followMaster()
{
    if (isActive() && !vyn::rtl::MasterParams::sameValues(d->values(), d->bound))
        open();
}

// Set by openData() alone: a SELECT leaves it 0 and postRow() does not touch it.
qint64 MyQuery::affectedRows() const
{
    return d->affected;
}

void MyQuery::setUpdateTable(const QString &table, const QString &keyField)
{
    d->table = table;
    d->keyField = keyField;
}

// Names are folded to upper case here and in isEditable(), so case does not matter. With an empty
// list no column may be changed.
void MyQuery::setEditableFields(const QStringList &fields)
{
    d->editable.clear();
    for (const QString &f : fields)
        d->editable << f.toUpper();
}

bool MyQuery::isEditable(const QString &field) const
{
    return d->editable.contains(field.toUpper());
}

// All columns are checked before anything is sent, and cells change only after the UPDATE
// succeeded. Changes to NAME and QTY with the key ID bind the new name, the new quantity and the
// row's ID, in that order.
bool MyQuery::postRow(int row, const QMap<QString, QVariant> &changes)
{
    d->error = MyError();
    const int keyColumn = fieldIndex(d->keyField);
    // Identifiers cannot be bound like values; they go into the text itself and so must pass
    // quotedIdentifier().
    const QString table = quotedIdentifier(d->table);
    const QString key = quotedIdentifier(d->keyField);
    if (!d->connection || table.isEmpty() || key.isEmpty() || keyColumn < 0 || row < 0 || row >= recordCount()) {
        d->error = clientError(QStringLiteral("the row cannot be written back"));
        return false;
    }
    QStringList sets;
    QVariantList values;
    QList<int> columns;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        const QString name = quotedIdentifier(it.key());
        const int column = fieldIndex(it.key());
        if (name.isEmpty() || column < 0 || !isEditable(it.key())) {
            d->error = clientError(QStringLiteral("the column %1 may not be changed").arg(it.key()));
            return false;
        }
        sets << name + QStringLiteral(" = ?");
        values << it.value();
        columns << column;
    }
    // No changes count as success; an UPDATE with an empty SET list would be a syntax error.
    if (sets.isEmpty())
        return true;
    // Last, to match the mark in WHERE. It is read before the cells change, so an edit of the key
    // column itself still finds the row by its old key.
    values << value(row, keyColumn);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), key);
    if (d->connection->execute(sql, values) < 0) {
        d->error = d->connection->lastError();
        return false;
    }
    // Runs over columns, not values, because values has the key as an extra last entry.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QVariant &v = values[i];
        const FieldType type = d->fields[columns[i]].type;
        std::optional<QByteArray> &cell = d->rows[row][size_t(columns[i])];
        if (v.isNull()) {
            cell.reset();
        } else {
            cell = storedForm(v, type);
        }
    }
    return true;
}

const MyError &MyQuery::lastError() const
{
    return d->error;
}

QString MyQuery::errorText() const
{
    return d->error.text;
}

int MyQuery::fieldCount() const
{
    return int(d->fields.size());
}

FieldDef MyQuery::fieldDef(int column) const
{
    return column >= 0 && column < d->fields.size() ? d->fields[column] : FieldDef();
}

int MyQuery::recordCount() const
{
    return int(d->rows.size());
}

// Also true after a failed read, which lastError() tells from a normal end.
bool MyQuery::isFullyFetched() const
{
    return d->fetchedAll;
}

// A position outside the fetched rows gives a plain QVariant and SQL NULL gives NullVariant();
// other cells are parsed from their bytes on each call.
QVariant MyQuery::value(int row, int column) const
{
    const std::optional<QByteArray> *c = d->cell(row, column);
    if (!c)
        return QVariant();
    if (!c->has_value())
        return vyn::rtl::NullVariant();
    const QByteArray &b = **c;
    switch (d->fields[column].type) {
    case FieldType::SmallInt:
    case FieldType::Integer: return b.toInt();
    case FieldType::LargeInt: return b.toLongLong();
    case FieldType::Float:
    case FieldType::Decimal: return b.toDouble();
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: return temporalOf(d->fields[column].type, QString::fromLatin1(b));
    case FieldType::Blob: return b;
    default: return vyn::rtl::fromCp1250(b);
    }
}

QString MyQuery::text(int row, int column) const
{
    const std::optional<QByteArray> *c = d->cell(row, column);
    if (!c || !c->has_value())
        return QString();
    const FieldType type = d->fields[column].type;
    // These keep the server's digits: a DECIMAL of 12.50 stays 12.50, while the double from
    // value() would lose the trailing zero.
    if (type == FieldType::Decimal || type == FieldType::SmallInt || type == FieldType::Integer
        || type == FieldType::LargeInt)
        return QString::fromLatin1(**c);
    return DataSet::text(row, column);
}

// A position outside the fetched rows counts as null as well.
bool MyQuery::isNull(int row, int column) const
{
    const std::optional<QByteArray> *c = d->cell(row, column);
    return !c || !c->has_value();
}

bool MyQuery::openData()
{
    d->reset();
    d->error = MyError();
    d->affected = 0;
    if (!d->connection || !d->connection->isConnected()) {
        d->error = clientError(QStringLiteral("not connected"));
        return false;
    }
    d->bound = d->values();
    d->stmt = executeStatement(d->connection->d->mysql, d->prepared, d->bound, d->error);
    if (!d->stmt)
        return false;
    const my_bool update = 1;
    // Has to precede storing the result: it makes the client library compute the max_length by
    // which bindResult() sizes the buffers.
    mysql_stmt_attr_set(d->stmt.get(), STMT_ATTR_UPDATE_MAX_LENGTH, &update);
    // A statement without columns, such as an UPDATE, opens successfully with no rows and only the
    // affected count filled in.
    if (mysql_stmt_field_count(d->stmt.get()) == 0) {
        d->affected = qint64(mysql_stmt_affected_rows(d->stmt.get()));
        d->stmt.reset();
        return true;
    }
    // Brings the whole result to the client, so later blocks come from memory and the connection
    // is free for other statements, postRow()'s UPDATE among them.
    if (mysql_stmt_store_result(d->stmt.get()) != 0) {
        // Taken before reset(), which closes the statement that holds the error.
        d->error = errorOf(d->stmt.get());
        d->reset();
        return false;
    }
    if (!d->bindResult()) {
        d->reset();
        return false;
    }
    return fetchRows(fetchBlockSize()) >= 0;
}

void MyQuery::closeData()
{
    d->reset();
}

// Zero or a negative maxRows fetches all that is left. With 120 rows and blocks of 50, successive
// calls return 50, 50, 20 and 0.
int MyQuery::fetchRows(int maxRows)
{
    if (d->fetchedAll || !d->stmt)
        return 0;
    int fetched = 0;
    const size_t count = d->fields.size();
    while (maxRows <= 0 || fetched < maxRows) {
        const int rc = mysql_stmt_fetch(d->stmt.get());
        // Only the end and an error stop the loop. MYSQL_DATA_TRUNCATED passes on to the code
        // below, which reads a long column again.
        if (rc == MYSQL_NO_DATA || rc == 1) {
            if (rc == 1)
                d->error = errorOf(d->stmt.get());
            d->fetchedAll = true;
            d->stmt.reset();
            break;
        }
        std::vector<std::optional<QByteArray>> row(count);
        for (size_t i = 0; i < count; ++i) {
            if (d->nulls[i])
                continue;
            const unsigned long length = d->lengths[i];
            // lengths holds the value's full length even when the buffer took less: 65 bytes fit a
            // buffer of 65, 66 do not.
            if (length <= static_cast<unsigned long>(d->buffers[i].size())) {
                row[i] = QByteArray(d->buffers[i].constData(), qsizetype(length));
                continue;
            }
            QByteArray whole(qsizetype(length), '\0');   // longer than the column's buffer
            MYSQL_BIND b;
            std::memset(&b, 0, sizeof b);
            b.buffer_type = d->binds[i].buffer_type;
            b.buffer = whole.data();
            b.buffer_length = length;
            mysql_stmt_fetch_column(d->stmt.get(), &b, unsigned(i), 0);
            row[i] = whole;
        }
        d->rows << std::move(row);
        ++fetched;
    }
    return fetched;
}

int MyDoQuery(const QString &sql, MyQuery &query, const QMap<QString, QVariant> &params)
{
    query.close();
    query.setSql(sql);
    // Otherwise a value left from an earlier statement could bind to a parameter of the same name.
    query.clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    if (!query.open()) {
        query.close();
        return -1;
    }
    // open() fetches just the first block, and recordCount() counts only fetched rows.
    query.fetchAll();
    // A read that breaks off part-way ends the fetching without making open() fail, so the error
    // is checked before the count is returned.
    if (query.lastError()) {
        query.close();
        return -1;
    }
    return query.recordCount();
}

}   // namespace vyn::mariadb
