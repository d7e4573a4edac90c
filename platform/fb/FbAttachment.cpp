// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbAttachment.h"

#include "FbConnectTimeout.h"
#include "FbPrivate.h"
#include "FbService.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "WholeMatch.h"

#include <QRegularExpression>

#include <atomic>

using namespace Firebird;

namespace vyn::fb {

using detail::guarded;
using detail::Ref;
using detail::Status;

namespace {

// Passed to the server only when a database is created; an attach adds no dialect item.
constexpr int kDialect = 3;

// Process-wide and atomic, so a connection being opened on one thread may read it while another
// thread sets it.
std::atomic<int> g_connectTimeout{kDefaultConnectTimeout};

// Connection parameters of attach and create.
class Dpb
{
public:
    // The builder keeps a reference to st, so the Status must be declared before the Dpb and
    // outlive it. Errors met while building are raised through that same Status, which is why both
    // are created inside a guarded block.
    Dpb(Status &st, const FbConnectParams &p) : m_st(st), m_b(detail::newXpbBuilder(st, IXpbBuilder::DPB))
    {
        // Declares the strings of the block to be UTF-8, matching the toUtf8() conversions in
        // addString and of the database name.
        m_b->insertTag(&st, isc_dpb_utf8_filename);
        addString(isc_dpb_user_name, p.user);
        addString(isc_dpb_password, p.password);
        addString(isc_dpb_lc_ctype, p.charset);
        addString(isc_dpb_sql_role_name, p.role);
        // The timeout is always written: a value of 0 or less in the parameters takes the process
        // default, so the client's own longer wait never applies.
        m_b->insertInt(&st, isc_dpb_connect_timeout, p.connectTimeout > 0 ? p.connectTimeout : defaultConnectTimeout());
    }

    void addString(unsigned char tag, const QString &value)
    {
        // An empty value leaves its tag out altogether instead of sending an empty string, so an
        // unset role or character set is simply not requested.
        if (!value.isEmpty())
            m_b->insertString(&m_st, tag, value.toUtf8().constData());
    }
    void addInt(unsigned char tag, int value) { m_b->insertInt(&m_st, tag, value); }
    unsigned length() const { return m_b->getBufferLength(&m_st); }
    const unsigned char *buffer() const { return m_b->getBuffer(&m_st); }

private:
    Status &m_st;
    detail::XpbBuilder m_b;
};

// One item of an information answer (tag, 2-byte length, data), or empty when absent.
QByteArray infoItem(const QByteArray &answer, unsigned char tag)
{
    // Three bytes must remain for a tag and its length, so a cut-off header ends the loop instead
    // of being read past the end.
    for (qsizetype i = 0; i + 3 <= answer.size();) {
        const auto item = static_cast<unsigned char>(answer[i]);
        if (item == isc_info_end || item == isc_info_truncated)
            break;
        // The length is little-endian whatever the machine: bytes 04 01 give 4 | (1 << 8) = 260,
        // and the next item then starts 263 bytes further on.
        const int length = static_cast<unsigned char>(answer[i + 1]) | (static_cast<unsigned char>(answer[i + 2]) << 8);
        if (item == tag)
            return answer.mid(i + 3, length);
        i += 3 + length;
    }
    return QByteArray();
}

// Reads a little-endian number by walking from the last byte to the first: bytes 0C 00 give 12.
// Empty data, as infoItem returns for an absent item, gives 0.
int infoInt(const QByteArray &data)
{
    int value = 0;
    for (qsizetype i = data.size() - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[i]);
    return value;
}

// "LI-V3.0.11.33703 Firebird 3.0": numbers after the platform and "V".
FbVersion parseVersion(const QString &text)
{
    // The text is kept even when the pattern does not match; the numbers then stay at their
    // defaults. The sample above gives major 3, minor 0, release 11 and build 33703.
    FbVersion v;
    v.text = text;
    static const QRegularExpression re(QStringLiteral("[A-Z]{2}-[A-Z](\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt();
        v.minor = m.captured(2).toInt();
        v.release = m.captured(3).toInt();
        v.build = m.captured(4).toInt();
    }
    return v;
}

// Translates the type codes stored in RDB$FIELDS to the SQL_ codes that a prepared statement
// reports, so that declared columns and result columns can share the detail helpers. A type not
// listed gives 0.
unsigned sqlTypeOfBlr(int blr)
{
    switch (blr) {
    case blr_short: return SQL_SHORT;
    case blr_long: return SQL_LONG;
    case blr_int64: return SQL_INT64;
    case blr_float: return SQL_FLOAT;
    case blr_double: return SQL_DOUBLE;
    case blr_sql_date: return SQL_TYPE_DATE;
    case blr_sql_time: return SQL_TYPE_TIME;
    case blr_timestamp: return SQL_TIMESTAMP;
    case blr_text: return SQL_TEXT;
    case blr_varying: return SQL_VARYING;
    case blr_blob: return SQL_BLOB;
    case blr_bool: return SQL_BOOLEAN;
    default: return 0;
    }
}

// Declarations read from RDB$FIELDS, in the order the metadata queries select them:
// name, type, sub-type, scale, length, character length, precision, NOT NULL flag.
FbColumn declaredColumn(const FbStatement &st)
{
    FbColumn c;
    c.name = st.value(0).toString().trimmed();
    c.sqlType = int(sqlTypeOfBlr(st.value(1).toInt()));
    c.subType = st.value(2).toInt();
    // The system tables store the scale as a negative power of ten: NUMERIC(15,2) has -2, kept
    // here as 2. The helpers below expect the stored sign, hence -c.scale in their calls.
    c.scale = -st.value(3).toInt();
    const bool text = c.sqlType == SQL_TEXT || c.sqlType == SQL_VARYING;
    // Field length counts bytes and character length counts characters: a VARCHAR(10) in UTF8 has
    // 40 and 10, and 10 is wanted. When the character length is NULL the byte length is used.
    c.length = text && !st.isNull(5) ? st.value(5).toInt() : st.value(4).toInt();
    c.precision = st.value(6).toInt();
    c.nullable = st.value(7).toInt() == 0;
    c.type = detail::fieldTypeOf(unsigned(c.sqlType), c.subType, -c.scale);
    c.typeName = detail::typeName(unsigned(c.sqlType), text ? 0 : c.subType, -c.scale, c.length, c.precision);
    return c;
}

// Fills result columns 1 to 6 of declaredColumn, so the order here and the indexes there must
// change together. It ends with a comma because each query appends its own NOT NULL expression as
// column 7.
const char *const kDeclarationColumns =
    "f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, f.RDB$FIELD_SCALE, f.RDB$FIELD_LENGTH, "
    "f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_PRECISION, ";

}   // namespace

FbAttachment::FbAttachment() : d(std::make_shared<detail::AttachmentData>())
{}

FbAttachment::~FbAttachment() = default;
// Copying shares d, so an attach, a detach, an error or a lost connection on one copy is seen by
// the others.
FbAttachment::FbAttachment(const FbAttachment &) = default;
FbAttachment &FbAttachment::operator=(const FbAttachment &) = default;

// The data block made by the default constructor is replaced by the given one. That must not be
// null, since the methods dereference d without a check.
FbAttachment FbAttachment::fromData(std::shared_ptr<detail::AttachmentData> data)
{
    FbAttachment a;
    a.d = std::move(data);
    return a;
}

bool FbAttachment::attach(const FbConnectParams &params)
{
    return connect(params, nullptr);
}

bool FbAttachment::create(const FbConnectParams &params, const FbCreateOptions &options)
{
    return connect(params, &options);
}

// Opens a short-lived attachment of its own: the setting travels in the connection parameters and
// is stored in the database, so nothing remains to be done but detach.
bool detail::setForcedWrites(const FbConnectParams &params, bool on, FbError &error)
{
    return guarded(error, QString(), [&] {
        Status st;
        Dpb dpb(st, params);
        dpb.addInt(isc_dpb_force_write, on ? 1 : 0);
        Ref<IProvider> provider(detail::master()->getDispatcher());
        const QByteArray database = params.database.toUtf8();
        Ref<IAttachment> att(provider->attachDatabase(&st, database.constData(), dpb.length(), dpb.buffer()));
        att->detach(&st);
        // A successful detach has already released the interface; forget() drops the pointer so
        // that Ref does not release it a second time. If detach throws, this line is skipped and
        // Ref still owns it.
        att.forget();
    });
}

bool FbAttachment::connect(const FbConnectParams &params, const FbCreateOptions *create)
{
    // One data block holds one connection, so a previous one is ended before its parameters are
    // overwritten.
    if (d->att)
        detach();
    d->params = params;
    // A database without a server part gets 0, which keeps CallWatch from watching its calls and
    // forgetLostConnection from aborting it. Otherwise the connect timeout also bounds silence
    // during calls: 0 in the parameters becomes 15 unless the default was changed.
    d->silenceTimeout = FbService::serverOf(params.database).isEmpty()
        ? 0
        : (params.connectTimeout > 0 ? params.connectTimeout : defaultConnectTimeout());
    const bool ok = guarded(d->error, QString(), [&] {
        Status st;
        Dpb dpb(st, params);
        if (create) {
            dpb.addInt(isc_dpb_page_size, create->pageSize);
            dpb.addInt(isc_dpb_sql_dialect, kDialect);
            dpb.addString(isc_dpb_set_db_charset, create->defaultCharset);
            dpb.addInt(isc_dpb_force_write, create->forcedWrites ? 1 : 0);
        }
        Ref<IProvider> provider(detail::master()->getDispatcher());
        const QByteArray database = params.database.toUtf8();
        // Counted before the call, so a failed attempt changes the number too.
        ++d->generation;
        d->att.reset(create ? provider->createDatabase(&st, database.constData(), dpb.length(), dpb.buffer())
                            : provider->attachDatabase(&st, database.constData(), dpb.length(), dpb.buffer()));
    });
    // A failed attempt after a lost connection leaves it lost: the next one may still succeed.
    if (ok)
        d->lost = false;
    return ok;
}

bool FbAttachment::detach()
{
    const bool detached = guarded(d->error, QString(), [this] {
        d->lost = false;
        if (!d->att)
            return;
        // Must come before the detach, because Firebird refuses to detach while transactions are
        // active.
        d->endTransactions();
        Status st;
        d->att->detach(&st);
        d->att.forget();
    });
    // Any other failure is reported as false and the handle is kept, so the attachment still
    // counts as attached.
    if (detached || !d->error.isConnectionLost())
        return detached;
    // The server is gone: only the client's side of the attachment is left to release.
    d->att.reset();
    // Set after the guarded block, which cleared it at its start. The result is true, yet
    // lastError() still holds the connection error.
    d->lost = true;
    return true;
}

bool FbAttachment::dropDatabase()
{
    return guarded(d->error, QString(), [this] {
        IAttachment *att = d->handle();
        d->endTransactions();
        Status st;
        att->dropDatabase(&st);
        // As with detach, a successful drop releases the interface, so the pointer is only
        // forgotten. After a failure the handle stays, but the transactions have already been
        // ended.
        d->att.forget();
    });
}

bool FbAttachment::isAttached() const
{
    return bool(d->att);
}

void FbAttachment::forgetLostConnection()
{
    // A server's connection is closed on the client's side first: nothing below then waits for a
    // server that may have stopped answering.
    if (d->att && d->silenceTimeout > 0) {
        Status st;
        try {
            d->att->cancelOperation(&st, fb_cancel_abort);
        } catch (const Firebird::FbException &) {
            // The connection is going away in any case.
        }
    }
    // Transactions go before the attachment they belong to.
    d->endTransactions();
    d->att.reset();
    d->lost = true;
}

bool FbAttachment::wasLost() const
{
    return d->lost;
}

FbConnectParams FbAttachment::params() const
{
    return d->params;
}

const FbError &FbAttachment::lastError() const
{
    return d->error;
}

bool FbAttachment::execute(FbTransaction &transaction, const QString &sql, const QVariantList &params)
{
    FbStatement st(*this);
    // The chain stops at the first step that fails, so the error copied below is that step's. It
    // has to be copied because the statement is local and ends with this call.
    const bool ok = st.prepare(transaction, sql) && st.bindAll(params) && st.execute(transaction);
    d->error = st.lastError();
    return ok;
}

QVariant FbAttachment::selectValue(FbTransaction &transaction, const QString &sql, const QVariantList &params)
{
    FbStatement st(*this);
    QVariant result;
    // A statement such as INSERT ... RETURNING delivers its values on execution without a cursor,
    // so fetch() is called only when there is one. A statement with no columns leaves the result
    // invalid.
    if (st.prepare(transaction, sql) && st.bindAll(params) && st.execute(transaction) && (!st.hasCursor() || st.fetch())
        && st.columnCount() > 0)
        result = st.value(0);
    d->error = st.lastError();
    return result;
}

qint64 FbAttachment::generatorValue(FbTransaction &transaction, const QString &generator, qint64 step)
{
    // An identifier cannot be a bound parameter, so the name goes into the text through
    // quoteIdentifier. With the generator at 41, step 1 returns 42 and step 0 returns 41
    // unchanged. Generators stand outside transactions: a rollback does not give the number back.
    const QString sql =
        QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(quoteIdentifier(generator)).arg(step);
    return selectValue(transaction, sql).toLongLong();
}

bool FbAttachment::exists(FbTransaction &transaction, FbObjectKind kind, const QString &name)
{
    // Indexed by the numeric value of FbObjectKind, so the order of the queries must follow the
    // enum, and a new kind needs its query at the same position.
    static const char *const queries[] = {
        "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NULL",
        "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL",
        "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?",
        "SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ? AND RDB$PACKAGE_NAME IS NULL",
        "SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?",
    };
    // A found row yields the constant 1, hence a valid value. False means either no such object or
    // a failed query; lastError() tells them apart.
    return selectValue(transaction, QLatin1String(queries[int(kind)]), {storedName(name)}).isValid();
}

QList<FbColumn> FbAttachment::relationColumns(FbTransaction &transaction, const QString &relation)
{
    // The column's own NOT NULL flag wins, then that of its domain, then 0 for nullable.
    const QString sql = QLatin1String("SELECT rf.RDB$FIELD_NAME, ") + QLatin1String(kDeclarationColumns)
        + QLatin1String("COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) "
                        "FROM RDB$RELATION_FIELDS rf "
                        "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                        "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION");
    QList<FbColumn> columns;
    FbStatement st(*this);
    if (st.prepare(transaction, sql) && st.bind(0, storedName(relation)) && st.execute(transaction)) {
        while (st.fetch())
            columns << declaredColumn(st);
    }
    // An unknown relation gives an empty list without a query error, and a fetch that fails midway
    // leaves the columns read so far, so callers needing certainty check lastError().
    d->error = st.lastError();
    return columns;
}

QList<FbProcedureParameter> FbAttachment::procedureParameters(FbTransaction &transaction, const QString &procedure)
{
    // Appends two columns after the eight that declaredColumn reads, at indexes 8 and 9.
    // Procedures inside packages are excluded, since they may share a name with a standalone one.
    const QString sql = QLatin1String("SELECT pp.RDB$PARAMETER_NAME, ") + QLatin1String(kDeclarationColumns)
        + QLatin1String("COALESCE(pp.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0), "
                        "pp.RDB$PARAMETER_TYPE, pp.RDB$PARAMETER_NUMBER "
                        "FROM RDB$PROCEDURE_PARAMETERS pp "
                        "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = pp.RDB$FIELD_SOURCE "
                        "WHERE pp.RDB$PROCEDURE_NAME = ? AND pp.RDB$PACKAGE_NAME IS NULL "
                        "ORDER BY pp.RDB$PARAMETER_TYPE, pp.RDB$PARAMETER_NUMBER");
    QList<FbProcedureParameter> params;
    FbStatement st(*this);
    if (st.prepare(transaction, sql) && st.bind(0, storedName(procedure)) && st.execute(transaction)) {
        while (st.fetch()) {
            FbProcedureParameter p;
            p.column = declaredColumn(st);
            // RDB$PARAMETER_TYPE is 0 for input and 1 for output, so the ordering lists inputs
            // first. Positions start at 0 again for the outputs.
            p.direction = st.value(8).toInt() == 0 ? FbParamDirection::Input : FbParamDirection::Output;
            p.position = st.value(9).toInt();
            params << p;
        }
    }
    d->error = st.lastError();
    return params;
}

FbVersion FbAttachment::clientVersion()
{
    char text[256] = {};
    isc_get_client_version(text);
    FbVersion v = parseVersion(QString::fromLatin1(text));
    // The text carries the old InterBase-compatible major number (6.3); the library knows its own.
    const unsigned own = detail::util()->getClientVersion();
    // The library packs its version as major in the high byte and minor in the low one: 0x0300
    // gives 3 and 0. Release and build still come from the text.
    v.major = int(own >> 8);
    v.minor = int(own & 0xFF);
    return v;
}

FbVersion FbAttachment::serverVersion()
{
    FbVersion v;
    guarded(d->error, QString(), [&] {
        Status st;
        const unsigned char items[] = {isc_info_firebird_version, isc_info_end};
        QByteArray answer(1024, '\0');
        d->handle()->getInfo(&st, sizeof items, items, unsigned(answer.size()),
                             reinterpret_cast<unsigned char *>(answer.data()));
        // A count of texts, then each as a length byte and its characters; the first is the server's.
        const QByteArray item = infoItem(answer, isc_info_firebird_version);
        // Byte 0 is the count, byte 1 the length of the first text, and the text starts at byte 2.
        // An absent or shorter item leaves the version at its defaults.
        if (item.size() >= 2)
            v = parseVersion(QString::fromLatin1(item.mid(2, static_cast<unsigned char>(item[1]))));
    });
    return v;
}

FbOds FbAttachment::ods()
{
    FbOds ods;
    guarded(d->error, QString(), [&] {
        Status st;
        const unsigned char items[] = {isc_info_ods_version, isc_info_ods_minor_version, isc_info_end};
        QByteArray answer(64, '\0');
        d->handle()->getInfo(&st, sizeof items, items, unsigned(answer.size()),
                             reinterpret_cast<unsigned char *>(answer.data()));
        // An item missing from the answer reads as 0, through infoItem's empty result.
        ods.major = infoInt(infoItem(answer, isc_info_ods_version));
        ods.minor = infoInt(infoItem(answer, isc_info_ods_minor_version));
    });
    return ods;
}

QString storedName(const QString &name)
{
    // The size check keeps a lone quote, which both starts and ends with one, from being taken as
    // a quoted name. Inside the quotes spaces and case are kept and doubled quotes become single:
    // "My""Tab" is stored as My"Tab.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.trimmed().toUpper();
}

// Normalises through storedName first, so quoted and unquoted input both work: klient gives
// KLIENT, while "My Tab" comes back quoted. The pattern has to match the whole name; a partial
// match would let My Tab through unquoted.
QString quoteIdentifier(const QString &name)
{
    static const QRegularExpression plain = vyn::rtl::wholeTextPattern(QStringLiteral("[A-Z][A-Z0-9_$]*"));
    const QString stored = storedName(name);
    if (plain.match(stored).hasMatch())
        return stored;
    // Works on a copy because replace() changes the string in place and stored is const.
    return u'"' + QString(stored).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Affects later connections only: an open attachment keeps the silence limit computed when it
// connected.
void setDefaultConnectTimeout(int seconds)
{
    g_connectTimeout = seconds > 0 ? seconds : kDefaultConnectTimeout;
}

int defaultConnectTimeout()
{
    return g_connectTimeout;
}

}   // namespace vyn::fb
