// SPDX-License-Identifier: GPL-3.0-or-later
#include "Convert.h"

#include "Currency.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vyn::rtl {

namespace {

// Converts numbers, dates and times to text and back, with Delphi's syntax and the separators of
// the given RegionalSettings. The Try functions do the parsing: integers go through parseInteger,
// dates and times through a Scanner that moves one position along the text. They write their
// result only on success, and the variants with a default or an ok flag are thin wrappers that
// rely on this. Writing ends in FloatToStrF or FormatDateTime. Dates as numbers count days from
// dayZero, with the time of day as the fraction.
constexpr int kMsecsPerDay = 24 * 60 * 60 * 1000;
constexpr int kGeneralPrecision = 15;

QDate dayZero()
{
    return QDate(1899, 12, 30);
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, which the narrowing to char in
    // TryStrToFloat would garble.
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Delphi's integer syntax: blanks, sign, decimal digits or "$"/"0x" and hex digits; within [min, max].
bool parseInteger(const QString &text, qint64 min, qint64 max, qint64 &value)
{
    QStringView t = text;
    while (!t.isEmpty() && t.front().unicode() <= 32)
        t = t.mid(1);
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    // A sign or a prefix alone, such as "-" or "$", is not a number.
    if (t.isEmpty())
        return false;
    // Checked before the conversion because toULongLong takes more than bare digits, such as a
    // second sign. Trailing blanks fail here too: " 12" is read, "12 " is not.
    for (QChar c : t) {
        if (!(base == 10 ? isAsciiDigit(c) : isHexDigit(c)))
            return false;
    }
    bool ok = false;
    const quint64 magnitude = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    // The negative side reaches one further than the positive, and -min itself would overflow for
    // the smallest qint64. Adding 1 before the negation and again after it avoids that: for int,
    // -(-2147483648 + 1) + 1 = 2147483648.
    const quint64 limit = negative ? quint64(-(min + 1)) + 1 : quint64(max);
    if (magnitude > limit)
        return false;
    // Negated as unsigned, since the magnitude of the smallest qint64 does not fit a positive one.
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

// Reads numbers, separators and words of a date or time text; blanks before each are skipped.
class Scanner
{
public:
    // Holds a view only, so the text must outlive the scanner.
    explicit Scanner(QStringView text) : m_text(text) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    bool atEnd()
    {
        // Trailing blanks are consumed here, so a text that ends in blanks still counts as read to
        // its end.
        skipBlanks();
        return m_pos == m_text.size();
    }

    bool number(int &value, int &length)
    {
        skipBlanks();
        const qsizetype start = m_pos;
        // Nine digits at most fit an int without overflow. A tenth digit makes the call fail
        // instead of being left for the next read.
        while (m_pos < m_text.size() && isAsciiDigit(m_text[m_pos]) && m_pos - start < 9)
            ++m_pos;
        length = int(m_pos - start);
        value = m_text.mid(start, length).toInt();
        return length > 0 && !(m_pos < m_text.size() && isAsciiDigit(m_text[m_pos]));
    }

    bool number(int &value)
    {
        int length = 0;
        return number(value, length);
    }

    bool expect(QChar c)
    {
        // On a mismatch only the blanks are consumed, so the caller can go on to try something
        // else at the same place.
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool word(const QString &w)
    {
        skipBlanks();
        // An empty word would match anywhere, so an unset AM or PM text in the settings must count
        // as not found.
        if (w.isEmpty() || !m_text.mid(m_pos).startsWith(w, Qt::CaseInsensitive))
            return false;
        m_pos += w.size();
        return true;
    }

    qsizetype position() const { return m_pos; }
    void setPosition(qsizetype pos) { m_pos = pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

enum class DateOrder { YMD, MDY, DMY };

DateOrder dateOrder(const QString &shortDateFormat)
{
    // Set while inside a quoted literal, whose letters must not be taken for a date part. The
    // first y, m or d outside quotes decides: "dd.mm.yyyy" gives DMY.
    QChar quote;
    for (QChar c : shortDateFormat) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        switch (c.toUpper().unicode()) {
        case u'"':
        case u'\'': quote = c; break;
        case u'Y': return DateOrder::YMD;
        case u'M': return DateOrder::MDY;
        case u'D': return DateOrder::DMY;
        default: break;
        }
    }
    return DateOrder::YMD;
}

int expandTwoDigitYear(int year, int window)
{
    // The window starts this many years before the current one. With a window of 50 in 2024 it
    // starts at 1974: 80 becomes 1980, while 30 first becomes 1930, lies before the start and
    // moves to 2030. With a window of 0 the year stays in the current century.
    const int centuryBase = QDate::currentDate().year() - window;
    year += centuryBase / 100 * 100;
    if (window > 0 && year < centuryBase)
        year += 100;
    return year;
}

bool scanDate(Scanner &sc, QDate &value, const RegionalSettings &s)
{
    int n[3] = {0, 0, 0};
    int len[3] = {0, 0, 0};
    if (!sc.number(n[0], len[0]) || !sc.expect(s.dateSeparator) || !sc.number(n[1], len[1]))
        return false;
    // A second separator makes the third number required, so a text like "12.05." fails where the
    // separator is a dot.
    const bool withYear = sc.expect(s.dateSeparator);
    if (withYear && !sc.number(n[2], len[2]))
        return false;
    int year = QDate::currentDate().year();
    // Four digits by default, so that the current year, used when the text has none, is not
    // expanded.
    int yearLength = 4;
    int month = 0;
    int day = 0;
    switch (dateOrder(s.shortDateFormat)) {
    case DateOrder::YMD:
        if (withYear) {
            year = n[0], yearLength = len[0], month = n[1], day = n[2];
            break;
        }
        // Two numbers without a year are read as month and day in this order as well.
        [[fallthrough]];
    case DateOrder::MDY:
        month = n[0], day = n[1];
        if (withYear)
            year = n[2], yearLength = len[2];
        break;
    case DateOrder::DMY:
        day = n[0], month = n[1];
        if (withYear)
            year = n[2], yearLength = len[2];
        break;
    }
    // The count of digits decides, not the value: "30" is expanded, while "0030" stays the year
    // 30.
    if (yearLength <= 2)
        year = expandTwoDigitYear(year, s.twoDigitYearCenturyWindow);
    if (year < 1 || year > 9999)
        return false;
    value = QDate(year, month, day);
    return value.isValid();
}

bool scanTime(Scanner &sc, QTime &value, const RegionalSettings &s)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!sc.number(hour) || !sc.expect(s.timeSeparator) || !sc.number(minute))
        return false;
    if (sc.expect(s.timeSeparator)) {
        if (!sc.number(second))
            return false;
        if (sc.expect(s.decimalSeparator) && !sc.number(msec))
            return false;
    }
    // The texts from the settings are tried first, then the English ones, whatever the settings
    // hold.
    const bool am = sc.word(s.timeAMString) || sc.word(QStringLiteral("AM"));
    const bool pm = !am && (sc.word(s.timePMString) || sc.word(QStringLiteral("PM")));
    if (am || pm) {
        if (hour > 12)
            return false;
        // 12 AM is hour 0, 12 PM stays 12, and 3 PM becomes 15.
        if (am && hour == 12)
            hour = 0;
        else if (pm && hour < 12)
            hour += 12;
    }
    if (!QTime::isValid(hour, minute, second, msec))
        return false;
    value = QTime(hour, minute, second, msec);
    return true;
}

template <typename T, typename Parse>
T valueOrDefault(const QString &text, const T &def, Parse parse)
{
    // Left unset on purpose: it is read only when `parse` returns true, so each parser passed in
    // must have written it by then.
    T value;
    return parse(text, value) ? value : def;
}

template <typename T, typename Parse>
T valueOrInvalid(const QString &text, bool *ok, Parse parse)
{
    T value;
    const bool parsed = parse(text, value);
    if (ok)
        *ok = parsed;
    // For dates and times T() is an invalid value, so a failure shows even to a caller that passes
    // no ok flag.
    return parsed ? value : T();
}

}   // namespace

QString TrimLeft(const QString &text)
{
    // Control characters go as well as blanks, but a no-break space stays, unlike with
    // QString::trimmed.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).unicode() <= 32)
        ++i;
    return text.mid(i);
}

QString TrimRight(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).unicode() <= 32)
        --n;
    return text.left(n);
}

QString Trim(const QString &text)
{
    return TrimRight(TrimLeft(text));
}

QVariant NullVariant()
{
    // Null is a valid variant holding nullptr, distinct from the empty (invalid) variant:
    // VarIsNull is false for an empty one, and VarIsEmpty is false for this one.
    return QVariant::fromValue(nullptr);
}

bool VarIsNull(const QVariant &value)
{
    return value.isValid() && value.typeId() == QMetaType::Nullptr;
}

bool VarIsEmpty(const QVariant &value)
{
    return !value.isValid();
}

QString VarToStr(const QVariant &value)
{
    return VarToStr(value, regionalSettings());
}

QString VarToStr(const QVariant &value, const RegionalSettings &settings)
{
    // Null and empty variants both become an empty text, so the difference between them is lost
    // here.
    if (!value.isValid() || VarIsNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return FloatToStr(value.toDouble(), settings);
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int: return QString::number(*static_cast<const int *>(value.constData()));   // no conversion lookup
    case QMetaType::LongLong: return QString::number(*static_cast<const qlonglong *>(value.constData()));
    case QMetaType::QDate: return DateToStr(value.toDate(), settings);
    case QMetaType::QTime: return TimeToStr(value.toTime(), settings);
    case QMetaType::QDateTime: return DateTimeToStr(value.toDateTime(), settings);
    default: return value.toString();
    }
}

bool TryStrToInt(const QString &text, int &value)
{
    // Parsed in 64 bits against the limits of int, so the narrowing below cannot lose anything.
    qint64 v = 0;
    if (!parseInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        return false;
    value = int(v);
    return true;
}

int StrToIntDef(const QString &text, int def)
{
    return valueOrDefault(text, def, [](const QString &t, int &v) { return TryStrToInt(t, v); });
}

bool TryStrToInt64(const QString &text, qint64 &value)
{
    return parseInteger(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), value);
}

qint64 StrToInt64Def(const QString &text, qint64 def)
{
    return valueOrDefault(text, def, [](const QString &t, qint64 &v) { return TryStrToInt64(t, v); });
}

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

QString FloatToStr(double value)
{
    return FloatToStr(value, regionalSettings());
}

QString FloatToStr(double value, const RegionalSettings &settings)
{
    return FloatToStrF(value, FloatFormat::General, kGeneralPrecision, 0, settings);
}

QString CurrToStr(double value, const RegionalSettings &settings)
{
    // Four places of the decimal value, halves away from zero (the binary product would halve below).
    const double cztery = std::fabs(value) < 9e14 ? Currency::fromDouble(value).toDouble() : value;
    return FloatToStr(cztery, settings);
}

QString CurrToStrF(double value, FloatFormat format, int digits, const RegionalSettings &settings)
{
    // Up to four places round the value itself: its four-place form could be a tie it is not.
    const double cztery = digits > 4 && std::fabs(value) < 9e14 ? Currency::fromDouble(value).toDouble() : value;
    return FloatToStrF(cztery, format, kGeneralPrecision, digits, settings);
}

bool TryStrToFloat(const QString &text, double &value, const RegionalSettings &settings)
{
    const QString t = Trim(text);
    // The number is rebuilt with "." as its separator because std::from_chars ignores the locale:
    // with a decimal comma, "1,5E3" becomes "1.5e3" and gives 1500.
    std::string ascii;
    ascii.reserve(size_t(t.size()));
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i)
            ascii += char(t[i].unicode());
        return i - start;
    };
    const auto sign = [&] {
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
            if (t[i] == u'-')
                ascii += '-';
            // A plus is skipped without being copied, since std::from_chars rejects a leading one.
            ++i;
        }
    };
    sign();
    // Digits on both sides of the separator are counted together, so "5," and ",5" pass with a
    // decimal comma while "," alone fails.
    qsizetype mantissa = digits();
    if (i < t.size() && t[i] == settings.decimalSeparator) {
        ascii += '.';
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        ascii += 'e';
        ++i;
        sign();
        if (digits() == 0)
            return false;
    }
    // Anything left over fails the whole text, thousands separators included.
    if (i != t.size())
        return false;
    double parsed = 0;
    const char *end = ascii.data() + ascii.size();
    const auto result = std::from_chars(ascii.data(), end, parsed);
    // Values outside the range of a double, such as 1e400, end here as a failure, not as infinity.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloatDef(const QString &text, double def, const RegionalSettings &settings)
{
    return valueOrDefault(text, def, [&](const QString &t, double &v) { return TryStrToFloat(t, v, settings); });
}

double StrToFloat(const QString &text, bool *ok, const RegionalSettings &settings)
{
    double value = 0;
    const bool parsed = TryStrToFloat(text, value, settings);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}

QString DateToStr(const QDate &date, const RegionalSettings &settings)
{
    return FormatDateTime(settings.shortDateFormat, date, settings);
}

QString TimeToStr(const QTime &time, const RegionalSettings &settings)
{
    // The date only serves to make a full QDateTime for the formatter.
    return FormatDateTime(settings.longTimeFormat, QDateTime(dayZero(), time), settings);
}

QString DateTimeToStr(const QDateTime &dateTime, const RegionalSettings &settings)
{
    return FormatDateTime(QString(), dateTime, settings);
}

bool TryStrToDate(const QString &text, QDate &value, const RegionalSettings &settings)
{
    Scanner sc(text);
    // scanDate can store an invalid date before it fails, so it fills a local and the caller's
    // value stays untouched.
    QDate date;
    if (!scanDate(sc, date, settings) || !sc.atEnd())
        return false;
    value = date;
    return true;
}

bool TryStrToTime(const QString &text, QTime &value, const RegionalSettings &settings)
{
    Scanner sc(text);
    QTime time;
    if (!scanTime(sc, time, settings) || !sc.atEnd())
        return false;
    value = time;
    return true;
}

bool TryStrToDateTime(const QString &text, QDateTime &value, const RegionalSettings &settings)
{
    Scanner sc(text);
    QDate date;
    QTime time(0, 0);
    if (scanDate(sc, date, settings)) {
        // A date alone means midnight. Once a date has been read, a bad remainder fails the text;
        // it is not tried again as a time.
        if (!sc.atEnd() && (!scanTime(sc, time, settings) || !sc.atEnd()))
            return false;
    } else {
        // The failed date scan may have consumed a number: in "12:30" it takes 12 before it misses
        // the date separator, so the time scan must start over.
        sc.setPosition(0);
        if (!scanTime(sc, time, settings) || !sc.atEnd())
            return false;
        // A time alone is placed on 1899-12-30, which makes the whole part of its toTDateTime
        // value 0.
        date = dayZero();
    }
    value = QDateTime(date, time);
    return true;
}

QDate StrToDateDef(const QString &text, const QDate &def, const RegionalSettings &settings)
{
    return valueOrDefault(text, def, [&](const QString &t, QDate &v) { return TryStrToDate(t, v, settings); });
}

QTime StrToTimeDef(const QString &text, const QTime &def, const RegionalSettings &settings)
{
    return valueOrDefault(text, def, [&](const QString &t, QTime &v) { return TryStrToTime(t, v, settings); });
}

QDateTime StrToDateTimeDef(const QString &text, const QDateTime &def, const RegionalSettings &settings)
{
    return valueOrDefault(text, def, [&](const QString &t, QDateTime &v) { return TryStrToDateTime(t, v, settings); });
}

QDate StrToDate(const QString &text, bool *ok, const RegionalSettings &settings)
{
    return valueOrInvalid<QDate>(text, ok, [&](const QString &t, QDate &v) { return TryStrToDate(t, v, settings); });
}

QTime StrToTime(const QString &text, bool *ok, const RegionalSettings &settings)
{
    return valueOrInvalid<QTime>(text, ok, [&](const QString &t, QTime &v) { return TryStrToTime(t, v, settings); });
}

QDateTime StrToDateTime(const QString &text, bool *ok, const RegionalSettings &settings)
{
    return valueOrInvalid<QDateTime>(text, ok,
                                     [&](const QString &t, QDateTime &v) { return TryStrToDateTime(t, v, settings); });
}

double toTDateTime(const QDateTime &value)
{
    // An invalid date gives the same 0.0 as midnight of 1899-12-30, so callers that need the
    // difference must check before converting.
    if (!value.date().isValid())
        return 0.0;
    const double days = double(dayZero().daysTo(value.date()));
    const double time = value.time().isValid() ? value.time().msecsSinceStartOfDay() / double(kMsecsPerDay) : 0.0;
    // Before day zero the fraction still counts forward from midnight, so it is taken away from
    // the negative day: 1899-12-29 06:00 is -1 - 0.25 = -1.25.
    return days >= 0 ? days + time : days - time;
}

QDateTime fromTDateTime(double value)
{
    // The bound also keeps the product with the milliseconds of a day well inside qint64.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return QDateTime();
    // Rounding the whole value before splitting it lets a time just short of midnight carry into
    // the next day: 1.9999999999 becomes day 2 at 00:00, not an out-of-range time on day 1.
    const qint64 msecs = std::llround(value * kMsecsPerDay);
    // Division truncates toward zero and the time comes from the absolute value, which mirrors
    // toTDateTime: -1.25 gives day -1 and 06:00. For the same reason -0.25 and 0.25 are the same
    // moment.
    const qint64 days = msecs / kMsecsPerDay;
    const int time = int(std::llabs(msecs) % kMsecsPerDay);
    return QDateTime(dayZero().addDays(days), QTime::fromMSecsSinceStartOfDay(time));
}

int toDayNumber(const QDate &date)
{
    // An invalid date shares 0 with 1899-12-30, and fromDayNumber turns 0 into that date, not into
    // an invalid one.
    return date.isValid() ? int(dayZero().daysTo(date)) : 0;
}

QDate fromDayNumber(int dayNumber)
{
    return dayZero().addDays(dayNumber);
}

}   // namespace vyn::rtl
