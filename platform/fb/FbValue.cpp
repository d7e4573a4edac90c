// SPDX-License-Identifier: GPL-3.0-or-later
// Message fields: their description, and values in and out of a message buffer.
#include "Convert.h"
#include "FbPrivate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Firebird;
using vyn::rtl::FieldType;

namespace vyn::fb::detail {

namespace {

// The Julian day of ISC_DATE 0. For example 1970-01-01 is Julian day 2440588, so its ISC_DATE is
// 40587.
constexpr int kJulianDayOfIscEpoch = 2400001;   // ISC_DATE 0 is 1858-11-17
constexpr unsigned kIscTimeUnitsPerMs = 10;     // ISC_TIME counts 1/10000 s
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
// The last index of kPow10: 10^18 is the largest power of ten a qint64 holds. Raising it needs a
// longer table.
constexpr int kMaxScaleDigits = 18;

// Indexed by the number of decimals: kPow10[2] is 100.
const qint64 kPow10[] = {1LL,
                         10LL,
                         100LL,
                         1000LL,
                         10000LL,
                         100000LL,
                         1000000LL,
                         10000000LL,
                         100000000LL,
                         1000000000LL,
                         10000000000LL,
                         100000000000LL,
                         1000000000000LL,
                         10000000000000LL,
                         100000000000000LL,
                         1000000000000000LL,
                         10000000000000000LL,
                         100000000000000000LL,
                         1000000000000000000LL};

QDate toDate(ISC_DATE d)
{
    return QDate::fromJulianDay(qint64(d) + kJulianDayOfIscEpoch);
}

// The division drops the part below a millisecond: 123456789 units become 12345678 ms, which is
// 03:25:45.678.
QTime toTime(ISC_TIME t)
{
    return QTime::fromMSecsSinceStartOfDay(int(t / kIscTimeUnitsPerMs));
}

ISC_DATE fromDate(const QDate &d)
{
    return ISC_DATE(d.toJulianDay() - kJulianDayOfIscEpoch);
}

ISC_TIME fromTime(const QTime &t)
{
    return ISC_TIME(t.msecsSinceStartOfDay()) * kIscTimeUnitsPerMs;
}

// Copies the bytes instead of casting the pointer, since a message buffer is plain bytes and a
// direct read could break the alignment and aliasing rules.
template <class T>
T load(const char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void store(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Any type other than SHORT and LONG is read as eight bytes, so callers must pass only the three
// integer types.
qint64 loadInteger(unsigned type, const char *p)
{
    switch (type) {
    case SQL_SHORT: return load<ISC_SHORT>(p);
    case SQL_LONG: return load<ISC_LONG>(p);
    default: return load<ISC_INT64>(p);
    }
}

// Every digit of a scaled integer: 123456789, scale -4 gives "12345.6789".
QString scaledText(qint64 v, int scale)
{
    const bool negative = v < 0;
    // The magnitude as unsigned, so that the smallest INT64 keeps its digits too.
    const quint64 magnitude = negative ? quint64(0) - quint64(v) : quint64(v);
    QString digits = QString::number(magnitude);
    const int decimals = -scale;
    if (decimals > 0) {
        // Pads with zeros until one digit stands before the point. For -5 with scale -2, "5"
        // becomes "005", then "0.05", and the sign makes it "-0.05".
        if (digits.size() <= decimals)
            digits = QString(decimals + 1 - digits.size(), u'0') + digits;
        digits.insert(digits.size() - decimals, u'.');
    }
    return negative ? u'-' + digits : digits;
}

QString timestampText(const QDate &d, const QTime &t)
{
    QString text = d.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + t.toString(QStringLiteral("hh:mm:ss"));
    // Milliseconds appear only when there are some, so a whole second gives "2024-05-01 10:00:00".
    if (t.msec() != 0)
        text += t.toString(QStringLiteral(".zzz"));
    return text;
}

// ---- encoding -------------------------------------------------------------------------------

[[noreturn]] void conversionError(const QVariant &value)
{
    throwClientError(-413, gds::ConversionError,
                     QStringLiteral("conversion error from string \"%1\"").arg(value.toString()));
}

[[noreturn]] void overflowError()
{
    throwClientError(-802, gds::ArithmeticException,
                     QStringLiteral("arithmetic exception, numeric overflow, or string truncation"));
}

// ULongLong is left out on purpose of the signed path: its upper half does not fit a qint64, so
// such values are converted through their text.
bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

bool isFloating(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// A decimal text ("-12,5", "1.25", " 7 ") scaled to 10^decimals, rounded half away from zero.
bool parseScaled(QString text, int decimals, qint64 &out)
{
    text = text.trimmed();
    bool negative = false;
    int i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Holds the magnitude only; the sign is applied at the end. Rounding the magnitude therefore
    // goes away from zero: "-1.25" with one decimal gives -13.
    quint64 value = 0;
    int fraction = -1;   // digits read after the point; -1 before the point
    bool any = false;
    bool roundUp = false;
    // 2^63, the magnitude of the smallest qint64. It is one more than a positive result may have,
    // which the last check sorts out.
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max()) + 1;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only the first point or comma is taken as the separator. A second one falls through to
        // the digit test and makes the text invalid, so "1.234,5" is refused.
        if ((c == u'.' || c == u',') && fraction < 0) {
            fraction = 0;
            continue;
        }
        // isDigit() also accepts digits of other scripts, for which the subtraction of '0' below
        // would give nonsense; hence the ASCII limit.
        if (!c.isDigit() || c.unicode() > 127)
            return false;
        any = true;
        const int digit = c.unicode() - '0';
        // With two decimals "2.675" has read 267 when the last 5 arrives; that digit sets roundUp
        // and the result is 268. In "2.6749" the 4 decides and the 9 is ignored.
        if (fraction >= decimals) {   // beyond the scale: only the first one rounds
            if (fraction == decimals)
                roundUp = digit >= 5;
            ++fraction;
            continue;
        }
        // Tested before multiplying, so that value * 10 + digit stays within the limit and cannot
        // wrap round.
        if (value > (limit - digit) / 10)
            overflowError();
        value = value * 10 + digit;
        if (fraction >= 0)
            ++fraction;
    }
    // A sign, a point or blanks alone are not a number. Invalid text returns false and leaves out
    // untouched, while a number too large throws.
    if (!any)
        return false;
    // Adds the zeros the text did not write. With two decimals "12,5" has read 125 and one
    // fraction digit, so one step gives 1250; "7" has no point and takes two steps to 700.
    for (int f = qMax(fraction, 0); f < decimals; ++f) {
        if (value > limit / 10)
            overflowError();
        value *= 10;
    }
    if (roundUp)
        ++value;
    // Has to follow the rounding, which may add the one that goes too far. Exactly 2^63 passes
    // only with a minus sign.
    if (value > limit || (!negative && value == limit))
        overflowError();
    // Negated while still unsigned, because 2^63 has no positive qint64 to negate.
    out = negative ? qint64(0 - value) : qint64(value);
    return true;
}

// Turns a value into the integer stored for the field: 12.5 in a NUMERIC(9,2) becomes 1250. The
// result is checked against 64 bits only; encodeValue() checks the narrower types.
qint64 scaledInteger(const FieldMeta &f, const QVariant &value)
{
    const int decimals = -f.scale;
    // Keeps the index into kPow10 in range and refuses a positive scale, which would make decimals
    // negative.
    if (decimals < 0 || decimals > kMaxScaleDigits)
        conversionError(value);
    qint64 v = 0;
    if (isIntegral(value)) {
        const qint64 whole = value.toLongLong();
        // Compares with the limit divided by the power, since the multiplication itself could
        // overflow. With two decimals the largest whole number is 92233720368547758.
        if (whole > std::numeric_limits<qint64>::max() / kPow10[decimals]
            || whole < std::numeric_limits<qint64>::min() / kPow10[decimals])
            overflowError();
        v = whole * kPow10[decimals];
    } else if (value.typeId() == QMetaType::ULongLong) {
        if (!parseScaled(value.toString(), decimals, v))
            conversionError(value);
    } else if (isFloating(value)) {
        // Works on the binary value of the double: 1.005 with two decimals multiplies to just
        // under 100.5 and gives 100, while the text "1.005" gives 101. Bind text where each
        // decimal digit counts.
        const double scaled = std::round(value.toDouble() * double(kPow10[decimals]));
        // 9.2e18 lies a little below 2^63, so the cast that follows is defined for each value that
        // passes. NaN and infinity are stopped by isfinite().
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
            overflowError();
        v = qint64(scaled);
    } else if (!parseScaled(value.toString(), decimals, v)) {
        conversionError(value);
    }
    return v;
}

double floatingValue(const QVariant &value)
{
    if (isIntegral(value) || isFloating(value))
        return value.toDouble();
    QString text = value.toString().trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        conversionError(value);
    return v;
}

// needDate tells whether the caller uses the date part. A time alone is accepted only without it
// and gets 2000-01-01 as a filler, which the caller drops by taking time().
QDateTime dateTimeValue(const QVariant &value, bool needDate)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime: return value.toDateTime();
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        if (!needDate)
            return QDateTime(QDate(2000, 1, 1), value.toTime());
        break;
    default: {
        const QString text = value.toString().trimmed();
        // Tried from top to bottom. A format has to match the whole text, so "2024-05-01 10:30"
        // fails the formats with seconds and is taken by the third.
        static const char *const formats[] = {
            "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",
            "yyyy-MM-ddTHH:mm:ss",     "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"};
        for (const char *format : formats) {
            const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
            if (dt.isValid())
                return dt;
        }
        if (!needDate) {
            for (const char *format : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
                const QTime t = QTime::fromString(text, QLatin1String(format));
                if (t.isValid())
                    return QDateTime(QDate(2000, 1, 1), t);
            }
        }
        break;
    }
    }
    // Reached by a time given where a date is needed and by text that matched no format.
    conversionError(value);
}

// Locale-neutral text of a value for a text parameter, as the server reads it back.
QByteArray textBytes(const FieldMeta &f, const QVariant &value)
{
    // Bytes go in as they are, with no change of character set.
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    QString text;
    switch (value.typeId()) {
    case QMetaType::QDate: text = value.toDate().toString(QStringLiteral("yyyy-MM-dd")); break;
    case QMetaType::QTime: text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")); break;
    case QMetaType::QDateTime: text = timestampText(value.toDateTime().date(), value.toDateTime().time()); break;
    case QMetaType::Bool: text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
    // 17 significant digits are enough to read back exactly the same double.
    case QMetaType::Double:
    case QMetaType::Float: text = QString::number(value.toDouble(), 'g', 17); break;
    default: text = value.toString();
    }
    // OCTETS holds raw bytes, so each character becomes one byte; other character sets are sent as
    // UTF-8.
    return f.charset == kCharsetOctets ? text.toLatin1() : text.toUtf8();
}

bool boolValue(const QVariant &value)
{
    if (isIntegral(value) || isFloating(value))
        return value.toDouble() != 0;
    // Only these words count, in any case and with outer blanks ignored. Other text, the empty one
    // included, is a conversion error rather than false.
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true" || text == u"1" || text == u"t" || text == u"yes")
        return true;
    if (text == u"false" || text == u"0" || text == u"f" || text == u"no")
        return false;
    conversionError(value);
}

}   // namespace

// ---- description ----------------------------------------------------------------------------

bool FieldMeta::isText() const
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

bool FieldMeta::isBlob() const
{
    return type == SQL_BLOB;
}

// Flattens the metadata into plain records. The offsets are those of a message laid out by this
// same metadata, so the fields must not be used with a buffer of another layout.
std::vector<FieldMeta> readMetadata(IMessageMetadata *meta, Status &st)
{
    std::vector<FieldMeta> fields;
    if (!meta)
        return fields;
    const unsigned n = meta->getCount(&st);
    fields.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        FieldMeta f;
        // Bit 0 of the type only says that the field may be NULL. It is cleared so that the type
        // can be compared directly with the SQL_* constants.
        f.type = meta->getType(&st, i) & ~1u;
        f.subType = meta->getSubType(&st, i);
        f.scale = meta->getScale(&st, i);
        f.length = meta->getLength(&st, i);
        f.charset = meta->getCharSet(&st, i) & 0xFFu;   // the high byte may carry a collation
        f.offset = meta->getOffset(&st, i);
        f.nullOffset = meta->getNullOffset(&st, i);
        f.name = QString::fromUtf8(meta->getAlias(&st, i));
        f.field = QString::fromUtf8(meta->getField(&st, i));
        f.relation = QString::fromUtf8(meta->getRelation(&st, i));
        // A field without an alias goes by its column name.
        if (f.name.isEmpty())
            f.name = f.field;
        fields.push_back(std::move(f));
    }
    return fields;
}

// A negative scale marks an integer as the storage of a NUMERIC or DECIMAL, so a SQL_LONG with
// scale -2 is a Decimal and not an Integer.
FieldType fieldTypeOf(unsigned sqlType, int subType, int scale)
{
    switch (sqlType) {
    case SQL_SHORT: return scale < 0 ? FieldType::Decimal : FieldType::SmallInt;
    case SQL_LONG: return scale < 0 ? FieldType::Decimal : FieldType::Integer;
    case SQL_INT64: return scale < 0 ? FieldType::Decimal : FieldType::LargeInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FieldType::Float;
    case SQL_TEXT:
    case SQL_VARYING: return FieldType::String;
    case SQL_BLOB: return subType == 1 ? FieldType::Memo : FieldType::Blob;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_TIMESTAMP: return FieldType::DateTime;
    case SQL_BOOLEAN: return FieldType::Boolean;
    default: return FieldType::Unknown;
    }
}

QString typeName(unsigned sqlType, int subType, int scale, int length, int precision)
{
    const auto numeric = [&](const char *integer) {
        // A sub-type other than 0 marks a declared NUMERIC or DECIMAL even with no decimals, so
        // NUMERIC(9,0) is not shown as INTEGER.
        if (scale >= 0 && subType == 0)
            return QString::fromLatin1(integer);
        // Without a declared precision the storage type's own digits are used: a NUMERIC(10,2)
        // kept in an INT64 then reads "NUMERIC(18,2)".
        const int digits = precision > 0 ? precision : (sqlType == SQL_INT64 ? 18 : sqlType == SQL_LONG ? 9 : 4);
        return QStringLiteral("%1(%2,%3)")
            .arg(subType == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC"))
            .arg(digits)
            .arg(-scale);
    };
    switch (sqlType) {
    case SQL_SHORT: return numeric("SMALLINT");
    case SQL_LONG: return numeric("INTEGER");
    case SQL_INT64: return numeric("BIGINT");
    case SQL_FLOAT: return QStringLiteral("FLOAT");
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QStringLiteral("DOUBLE PRECISION");
    case SQL_TEXT: return QStringLiteral("CHAR(%1)").arg(length);
    case SQL_VARYING: return QStringLiteral("VARCHAR(%1)").arg(length);
    case SQL_BLOB:
        return subType == 1 ? QStringLiteral("BLOB SUB_TYPE TEXT") : QStringLiteral("BLOB SUB_TYPE %1").arg(subType);
    case SQL_TYPE_DATE: return QStringLiteral("DATE");
    case SQL_TYPE_TIME: return QStringLiteral("TIME");
    case SQL_TIMESTAMP: return QStringLiteral("TIMESTAMP");
    case SQL_BOOLEAN: return QStringLiteral("BOOLEAN");
    default: return QStringLiteral("UNKNOWN");
    }
}

// The result keeps its defaults for nullable and precision, because a FieldMeta filled by
// readMetadata() carries neither.
FbColumn describe(const FieldMeta &f)
{
    FbColumn c;
    c.name = f.name;
    c.field = f.field;
    c.relation = f.relation;
    c.type = fieldTypeOf(f.type, f.subType, f.scale);
    c.sqlType = int(f.type);
    c.subType = f.subType;
    // The sign changes here: messages count decimals as a negative scale, FbColumn as a positive
    // number.
    c.scale = -f.scale;
    // UTF8 texts take up to 4 bytes a character in a message.
    const int bytesPerChar = f.isText() && f.charset == kCharsetUtf8 ? 4 : 1;
    // Message lengths are in bytes, so a UTF8 VARCHAR(40) arrives as 160 and is turned back into
    // 40.
    c.length = f.type == SQL_VARYING || f.type == SQL_TEXT ? int(f.length) / bytesPerChar : int(f.length);
    c.typeName = typeName(f.type, f.isText() ? 0 : f.subType, f.scale, c.length, 0);
    return c;
}

// The result points into msg, so it is valid only as long as that buffer keeps this row. The NULL
// flag is not looked at; the caller has to test it first.
std::pair<const char *, unsigned> cellBytes(const FieldMeta &f, const unsigned char *msg)
{
    const char *p = reinterpret_cast<const char *>(msg + f.offset);
    // A VARYING field starts with its length as an ISC_USHORT and the text follows. That length,
    // not the room reserved for the field, is what counts.
    if (f.type == SQL_VARYING)
        return {p + sizeof(ISC_USHORT), load<ISC_USHORT>(p)};
    if (f.type == SQL_TEXT) {
        unsigned n = f.length;
        // A CHAR comes padded with blanks to its full length. They are cut off except for OCTETS,
        // where a byte 0x20 may be data; a cell of blanks alone gives length 0.
        if (f.charset != kCharsetOctets) {
            while (n > 0 && p[n - 1] == ' ')
                --n;
        }
        return {p, n};
    }
    return {p, f.length};
}

// ---- decoding -------------------------------------------------------------------------------

namespace {

double scaledNumber(qint64 v, int scale)
{
    // Expects a scale of 0 or below; qMin() keeps the index within the table.
    return double(v) / double(kPow10[qMin(-scale, kMaxScaleDigits)]);
}

}   // namespace

// Returns false and leaves number alone for types that are not numeric. A double holds integers
// exactly only up to 2^53, so decodeText() is the one to use for long amounts.
bool decodeNumber(const FieldMeta &f, const char *data, double &number)
{
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = loadInteger(f.type, data);
        number = f.scale < 0 ? scaledNumber(v, f.scale) : double(v);
        return true;
    }
    case SQL_FLOAT: number = double(load<float>(data)); return true;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: number = load<double>(data); return true;
    default: return false;
    }
}

// Gives a cell a number whose unsigned order is the order of the values, so cells of one column
// can be compared without decoding them. The scale is not applied, so keys of columns with
// different scales do not compare.
bool orderKey(const FieldMeta &f, const char *data, quint64 &key)
{
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
    case SQL_BOOLEAN:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        // Without data the call only asks whether the type has a key at all; key is left unset.
        if (!data)
            return true;
        break;
    default: return false;
    }
    // Signed values with their sign bit flipped compare as unsigned in the same order.
    constexpr quint64 kSign = quint64(1) << 63;
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    // -1 becomes 0x7FFFFFFFFFFFFFFF, 0 becomes 0x8000000000000000 and 1 the next number, so
    // negative values come first.
    case SQL_INT64: key = quint64(loadInteger(f.type, data)) ^ kSign; return true;
    case SQL_TYPE_DATE: key = quint64(qint64(load<ISC_DATE>(data))) ^ kSign; return true;
    // ISC_TIME is unsigned and needs no flip.
    case SQL_TYPE_TIME: key = load<ISC_TIME>(data); return true;
    case SQL_TIMESTAMP: {
        // 864000000 units, more than any time of day, so a later date outweighs the time within
        // it.
        constexpr qint64 kUnitsPerDay = qint64(86400) * 1000 * kIscTimeUnitsPerMs;
        const auto t = load<ISC_TIMESTAMP>(data);
        key = quint64(qint64(t.timestamp_date) * kUnitsPerDay + qint64(t.timestamp_time)) ^ kSign;
        return true;
    }
    case SQL_BOOLEAN: key = quint64(*data != 0); return true;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        // Minus zero equals zero but has other bits; both are given the bits of 0.0 so that they
        // share one key.
        const double v = f.type == SQL_FLOAT ? double(load<float>(data)) : load<double>(data);
        // Negative numbers with every bit flipped, others with the sign bit set.
        const quint64 bits = std::bit_cast<quint64>(v == 0 ? 0.0 : v);
        // The bits of negative doubles grow with the magnitude, so -2.0 would sort after -1.0;
        // flipping them all reverses that and also puts them below the others.
        key = (bits & kSign) != 0 ? ~bits : bits | kSign;
        return true;
    }
    default: return false;
    }
}

// Takes the bytes of a cell that is not NULL, as cellBytes() returns them; length matters only for
// texts.
QVariant decodeValue(const FieldMeta &f, const char *data, unsigned length)
{
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = loadInteger(f.type, data);
        // A scaled value becomes a double here, while decodeText() keeps each digit of it.
        if (f.scale < 0)
            return scaledNumber(v, f.scale);
        if (f.type == SQL_INT64)
            return QVariant(qlonglong(v));
        return QVariant(int(v));
    }
    case SQL_FLOAT: return double(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return load<double>(data);
    case SQL_TEXT:
    case SQL_VARYING:
        if (f.charset == kCharsetOctets)
            return QByteArray(data, qsizetype(length));
        return QString::fromUtf8(data, qsizetype(length));
    case SQL_TYPE_DATE: return toDate(load<ISC_DATE>(data));
    case SQL_TYPE_TIME: return toTime(load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = load<ISC_TIMESTAMP>(data);
        return QDateTime(toDate(ts.timestamp_date), toTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN: return bool(*data);
    // A blob also ends here, since its cell holds only an id; its content takes the way through
    // readBlob() and blobValue().
    default: return vyn::rtl::NullVariant();
    }
}

QString decodeText(const FieldMeta &f, const char *data, unsigned length)
{
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return scaledText(loadInteger(f.type, data), f.scale);
    // Seven digits for a float and fifteen for a double keep binary noise out of the text: a
    // stored 0.1 reads "0.1".
    case SQL_FLOAT: return QString::number(load<float>(data), 'g', 7);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QString::number(load<double>(data), 'g', 15);
    case SQL_TEXT:
    case SQL_VARYING:
        return f.charset == kCharsetOctets ? QString::fromLatin1(data, qsizetype(length))
                                           : QString::fromUtf8(data, qsizetype(length));
    case SQL_TYPE_DATE: return toDate(load<ISC_DATE>(data)).toString(QStringLiteral("yyyy-MM-dd"));
    case SQL_TYPE_TIME: return toTime(load<ISC_TIME>(data)).toString(QStringLiteral("hh:mm:ss"));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = load<ISC_TIMESTAMP>(data);
        return timestampText(toDate(ts.timestamp_date), toTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN: return *data ? QStringLiteral("1") : QStringLiteral("0");
    default: return QString();
    }
}

QVariant blobValue(const FieldMeta &f, const QByteArray &content)
{
    // Sub-type 1 is text and read as UTF-8; other blobs stay bytes.
    if (f.subType == 1)
        return QString::fromUtf8(content);
    return content;
}

QString blobText(const QVariant &value)
{
    // Latin-1 maps each byte to one character, so the bytes can be recovered from the text.
    return value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray()) : value.toString();
}

// ---- encoding -------------------------------------------------------------------------------

void encodeValue(const FieldMeta &f, const QVariant &value, unsigned char *msg, const BlobMaker &makeBlob)
{
    short *nullFlag = reinterpret_cast<short *>(msg + f.nullOffset);
    // For NULL only the flag is written; the bytes of the field keep what they held, so they mean
    // nothing while the flag is -1.
    if (!value.isValid() || vyn::rtl::VarIsNull(value)) {
        *nullFlag = -1;
        return;
    }
    *nullFlag = 0;
    unsigned char *p = msg + f.offset;
    switch (f.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = scaledInteger(f, value);
        if (f.type == SQL_SHORT) {
            // The limit applies to the scaled integer: 400 in a NUMERIC(4,2) becomes 40000, which
            // is over the 32767 of a SHORT.
            if (v < std::numeric_limits<ISC_SHORT>::min() || v > std::numeric_limits<ISC_SHORT>::max())
                overflowError();
            store(p, ISC_SHORT(v));
        } else if (f.type == SQL_LONG) {
            if (v < std::numeric_limits<ISC_LONG>::min() || v > std::numeric_limits<ISC_LONG>::max())
                overflowError();
            store(p, ISC_LONG(v));
        } else {
            store(p, ISC_INT64(v));
        }
        break;
    }
    case SQL_FLOAT: store(p, float(floatingValue(value))); break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: store(p, floatingValue(value)); break;
    case SQL_VARYING:
    case SQL_TEXT: {
        const QByteArray bytes = textBytes(f, value);
        const unsigned room = f.length;
        // Both sides count bytes, not characters: "Łódź" has four characters but takes seven bytes
        // in UTF-8. The check also protects the memcpy() calls below from writing beyond the
        // field.
        if (unsigned(bytes.size()) > room)
            throwClientError(-802, gds::ArithmeticException,
                             QStringLiteral("arithmetic exception, numeric overflow, or string "
                                            "truncation\nstring right truncation\nexpected length "
                                            "%1, actual %2")
                                 .arg(room)
                                 .arg(bytes.size()));
        if (f.type == SQL_VARYING) {
            store(p, ISC_USHORT(bytes.size()));
            std::memcpy(p + sizeof(ISC_USHORT), bytes.constData(), size_t(bytes.size()));
        } else {
            std::memcpy(p, bytes.constData(), size_t(bytes.size()));
            // A TEXT field has no length of its own, so the rest is filled with blanks.
            std::memset(p + bytes.size(), ' ', f.length - unsigned(bytes.size()));
        }
        break;
    }
    case SQL_BLOB: {
        const QByteArray content =
            value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        // The message carries only the id of a blob, so the content has to be stored through
        // makeBlob at this point, before the statement runs.
        store(p, makeBlob(content));
        break;
    }
    // A DATE or TIMESTAMP insists on a date; a TIME also takes a date with time and uses only its
    // time.
    case SQL_TYPE_DATE: store(p, fromDate(dateTimeValue(value, true).date())); break;
    case SQL_TYPE_TIME: store(p, fromTime(dateTimeValue(value, false).time())); break;
    case SQL_TIMESTAMP: {
        const QDateTime dt = dateTimeValue(value, true);
        ISC_TIMESTAMP ts;
        ts.timestamp_date = fromDate(dt.date());
        ts.timestamp_time = fromTime(dt.time());
        store(p, ts);
        break;
    }
    case SQL_BOOLEAN: *p = boolValue(value) ? 1 : 0; break;
    case SQL_NULL: break;   // "? IS NULL": only the flag counts
    default: throwClientError(-804, gds::DsqlError, QStringLiteral("unsupported parameter type %1").arg(f.type));
    }
}

// ---- blobs ----------------------------------------------------------------------------------

QByteArray readBlob(IAttachment *att, ITransaction *tra, ISC_QUAD id, Status &st)
{
    Ref<IBlob> blob(att->openBlob(&st, tra, &id, 0, nullptr));
    QByteArray content;
    char buffer[32768];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(&st, sizeof buffer, buffer, &got);
        // RESULT_SEGMENT means that the buffer was filled before the segment ended, and the next
        // call brings the rest. Both results deliver data, so both go on.
        if (result != IStatus::RESULT_OK && result != IStatus::RESULT_SEGMENT)
            break;
        content.append(buffer, qsizetype(got));
    }
    // A successful close() also releases the interface, so the Ref must let go of it without a
    // second release. When close() does not succeed by throwing, forget() is not reached and the
    // Ref still owns the blob.
    blob->close(&st);
    blob.forget();
    return content;
}

ISC_QUAD writeBlob(IAttachment *att, ITransaction *tra, const QByteArray &content, Status &st)
{
    ISC_QUAD id{};
    Ref<IBlob> blob(att->createBlob(&st, tra, &id, 0, nullptr));
    constexpr qsizetype segment = 32768;
    // 70000 bytes go out as 32768, 32768 and 4464. Empty content skips the loop but still creates
    // a blob, so the result is an empty blob and not NULL.
    for (qsizetype pos = 0; pos < content.size(); pos += segment) {
        const qsizetype n = qMin(segment, content.size() - pos);
        blob->putSegment(&st, unsigned(n), content.constData() + pos);
    }
    // The blob has to be closed before its id is put to use; closing completes what was written.
    blob->close(&st);
    blob.forget();
    return id;
}

// Describes CHAR parameters as VARCHAR, so that a value travels with its own length instead of
// padded. The caller owns the returned reference and must lay out its buffer by this metadata, not
// by the statement's own, since the offsets differ.
IMessageMetadata *inputMetadata(IStatement *stmt, Status &st)
{
    Ref<IMessageMetadata> meta(stmt->getInputMetadata(&st));
    const unsigned n = meta->getCount(&st);
    bool hasChar = false;
    for (unsigned i = 0; i < n && !hasChar; ++i)
        hasChar = (meta->getType(&st, i) & ~1u) == SQL_TEXT;
    if (!hasChar) {
        // Takes the pointer out before forget() empties the Ref, which hands the reference to the
        // caller instead of releasing it on return.
        IMessageMetadata *result = meta.get();
        meta.forget();
        return result;
    }
    Ref<IMetadataBuilder> builder(meta->getBuilder(&st));
    for (unsigned i = 0; i < n; ++i) {
        // Bit 0 is set again so that the changed parameter still accepts NULL.
        if ((meta->getType(&st, i) & ~1u) == SQL_TEXT)
            builder->setType(&st, i, SQL_VARYING | 1);
    }
    return builder->getMetadata(&st);
}

}   // namespace vyn::fb::detail
