// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regional.h"

#include <QDateTime>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vyn::rtl {

namespace {

RegionalSettings makePolishSettings()
{
    RegionalSettings s;
    s.decimalSeparator = u',';
    s.thousandSeparator = QChar(0x00A0);
    s.dateSeparator = u'-';
    s.timeSeparator = u':';
    s.shortDateFormat = QStringLiteral("yyyy-MM-dd");
    s.longDateFormat = QStringLiteral("d mmmm yyyy");
    s.shortTimeFormat = QStringLiteral("hh:nn");
    s.longTimeFormat = QStringLiteral("hh:nn:ss");
    s.timeAMString = QStringLiteral("AM");
    s.timePMString = QStringLiteral("PM");
    s.currencyString = QStringLiteral("zł");
    s.currencyFormat = 3;
    s.negCurrFormat = 8;
    s.currencyDecimals = 2;
    s.twoDigitYearCenturyWindow = 50;
    s.shortMonthNames = {QStringLiteral("sty"), QStringLiteral("lut"), QStringLiteral("mar"), QStringLiteral("kwi"),
                         QStringLiteral("maj"), QStringLiteral("cze"), QStringLiteral("lip"), QStringLiteral("sie"),
                         QStringLiteral("wrz"), QStringLiteral("paź"), QStringLiteral("lis"), QStringLiteral("gru")};
    s.longMonthNames = {QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
                        QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
                        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
                        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};
    s.shortDayNames = {QStringLiteral("N"),  QStringLiteral("Pn"), QStringLiteral("Wt"), QStringLiteral("Śr"),
                       QStringLiteral("Cz"), QStringLiteral("Pt"), QStringLiteral("So")};
    s.longDayNames = {QStringLiteral("niedziela"), QStringLiteral("poniedziałek"), QStringLiteral("wtorek"),
                      QStringLiteral("środa"),     QStringLiteral("czwartek"),     QStringLiteral("piątek"),
                      QStringLiteral("sobota")};
    return s;
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a double: value = 0.d1d2d3... x 10^exponent, rounded half away from zero.

constexpr int kDoublePrecision = 15;   // significant digits a double is taken at
constexpr int kMaxDigits = 17;

// At most kMaxDigits digits, kept in place: no allocation per number. It only shrinks once filled.
class Digits
{
public:
    bool empty() const { return m_size == 0; }
    size_t size() const { return size_t(m_size); }
    char operator[](size_t i) const { return m_digits[i]; }
    char &operator[](size_t i) { return m_digits[i]; }
    char back() const { return m_digits[size_t(m_size - 1)]; }
    const char *data() const { return m_digits.data(); }
    void pop_back() { --m_size; }
    void clear() { m_size = 0; }
    void resize(size_t size) { m_size = std::min(m_size, int(size)); }
    // The first `size` characters of `text`, at most kMaxDigits of them.
    void assign(const char *text, size_t size)
    {
        m_size = int(std::min(size, m_digits.size()));
        std::copy_n(text, m_size, m_digits.begin());
    }
    void push_back(char c)
    {
        if (m_size < kMaxDigits)
            m_digits[size_t(m_size++)] = c;
    }

private:
    std::array<char, kMaxDigits> m_digits{};
    int m_size = 0;
};

struct Decimal
{
    bool negative = false;
    Digits digits;   // no leading or trailing zeros; empty for zero
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // Digit at a power of ten: place 1 is the units, 0 the tenths, -1 the hundredths...
    char digitAt(int place) const
    {
        const int index = exponent - place;
        return index >= 0 && index < int(digits.size()) ? digits[size_t(index)] : '0';
    }
    int integerDigits() const { return exponent > 0 ? exponent : 0; }
};

void normalize(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

void roundSignificant(Decimal &d, int count)
{
    if (count < 0) {
        d.digits.clear();
    } else if (int(d.digits.size()) > count) {
        const bool up = d.digits[size_t(count)] >= '5';
        d.digits.resize(size_t(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && d.digits[size_t(i)] == '9')
                --i;
            if (i < 0) {
                d.digits.clear();
                d.digits.push_back('1');
                ++d.exponent;
            } else {
                ++d.digits[size_t(i)];
                d.digits.resize(size_t(i) + 1);
            }
        }
    }
    normalize(d);
}

void roundDecimals(Decimal &d, int decimals)
{
    if (!d.isZero())
        roundSignificant(d, d.exponent + decimals);
}

// The digits and exponent of to_chars's scientific text (d.ddde+XX) into d, read in one pass.
void readScientific(Decimal &d, const char *first, const char *last)
{
    std::array<char, kMaxDigits> digits{};
    size_t count = 0;
    const char *c = first;
    for (; c != last && *c != 'e'; ++c) {
        if (*c != '.' && count < digits.size())
            digits[count++] = *c;
    }
    d.digits.assign(digits.data(), count);
    int exponent = 0;
    bool negative = false;
    if (c != last) {
        ++c;
        if (c != last && (*c == '+' || *c == '-'))
            negative = *c++ == '-';
        for (; c != last; ++c)
            exponent = exponent * 10 + (*c - '0');
    }
    d.exponent = (negative ? -exponent : exponent) + 1;
    normalize(d);
}

// A magnitude that is a whole number of ten-thousandths (what a NUMERIC of up to four decimals reads as),
// below 10^11: its digits are that whole number's. It has at most 15 digits and reads back as the
// value, and no other decimal of at most 15 digits does (each such decimal has a double of its own), so
// it is the shortest text of the value as well. False for any other magnitude.
bool readTenThousandths(Decimal &d, double magnitude)
{
    constexpr double kScale = 1e4;
    if (!(magnitude < 1e11))
        return false;
    // Rounded by hand: nearbyint saves and restores the floating-point state on every call.
    const double whole = double(std::int64_t(magnitude * kScale + 0.5));
    if (whole / kScale != magnitude)
        return false;
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::uint64_t(whole)).ptr;
    const int count = int(end - buffer.data());
    d.digits.assign(buffer.data(), size_t(count));
    d.exponent = count - 4;
    normalize(d);
    return true;
}

Decimal toDecimal(double value, int precision)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    if (precision == kDoublePrecision && readTenThousandths(d, std::fabs(value)))
        return d;
    // Any other value: its 17-digit text rounded to the precision, read from its shortest text where
    // that gives the same digits. The shortest text of L digits is the L-digit decimal nearest the value
    // (the 17-digit text itself when L is 17), so no other L-digit decimal lies between it and the value
    // or within half a 17th digit of it. Rounded to at most 15 digits the two texts therefore agree,
    // except when the shortest ends just past the precision in a 5: a midpoint of the rounding, which
    // the 17-digit text may lie on either side of. Then, for a finer precision and below the normal
    // range (whose steps are coarser), the 17-digit text.
    std::array<char, 40> buffer{};
    const double magnitude = std::fabs(value);
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    readScientific(d, buffer.data(), result.ptr);
    const int length = int(d.digits.size());
    if (precision > kDoublePrecision || magnitude < std::numeric_limits<double>::min()
        || (length == precision + 1 && length < kMaxDigits && d.digits.back() == '5')) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific,
                               kMaxDigits - 1);
        readScientific(d, buffer.data(), result.ptr);
    }
    roundSignificant(d, std::min(precision, kMaxDigits));
    return d;
}

// The characters of one formatted number or date, on the stack: the string is made once at the end.
class ShortText
{
public:
    ShortText &operator+=(QChar c)
    {
        m_chars.append(c.unicode());
        return *this;
    }
    ShortText &operator+=(QStringView text)
    {
        m_chars.append(text.utf16(), text.size());
        return *this;
    }
    ShortText &operator+=(QLatin1StringView text)
    {
        for (const char c : text)
            m_chars.append(char16_t(uchar(c)));
        return *this;
    }
    // A whole number, left-padded with zeros to `width` (as QString::number(value).rightJustified(width, '0')).
    void appendNumber(int value, int width)
    {
        std::array<char, 16> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        for (qsizetype pad = width - (end - buffer.data()); pad > 0; --pad)
            m_chars.append(u'0');
        *this += QLatin1StringView(buffer.data(), end - buffer.data());
    }
    QString toString() const { return QString(reinterpret_cast<const QChar *>(m_chars.constData()), m_chars.size()); }

private:
    QVarLengthArray<char16_t, 64> m_chars;
};

QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString exponentText(int exponent, bool alwaysSign, int minDigits)
{
    QString text;
    if (exponent < 0)
        text += u'-';
    else if (alwaysSign)
        text += u'+';
    return text + QString::number(std::abs(exponent)).rightJustified(std::clamp(minDigits, 0, 4), u'0');
}

// The integer digits of d, with the thousands separator when one is given, and `decimals` decimals.
void appendFixed(ShortText &text, const Decimal &d, int decimals, QChar thousands, QChar decimalSeparator)
{
    const int count = std::max(d.integerDigits(), 1);
    for (int place = count; place >= 1; --place) {
        text += QLatin1Char(d.digitAt(place));
        if (!thousands.isNull() && place > 1 && (place - 1) % 3 == 0)
            text += thousands;
    }
    if (decimals > 0) {
        text += decimalSeparator;
        for (int place = 0; place > -decimals; --place)
            text += QLatin1Char(d.digitAt(place));
    }
}

QString fixedText(const Decimal &d, int decimals, QChar thousands, QChar decimalSeparator)
{
    ShortText text;
    appendFixed(text, d, decimals, thousands, decimalSeparator);
    return text.toString();
}

QString generalText(double value, int precision, int digits, const RegionalSettings &s)
{
    const Decimal d = toDecimal(value, precision);
    if (d.isZero())
        return QStringLiteral("0");
    ShortText text;
    if (d.negative)
        text += u'-';
    const int count = int(d.digits.size());
    if (d.exponent > precision || d.exponent < -3) {
        text += QLatin1Char(d.digits[0]);
        if (count > 1) {
            text += s.decimalSeparator;
            text += QLatin1StringView(d.digits.data() + 1, count - 1);
        }
        text += u'E';
        text += exponentText(d.exponent - 1, false, digits);
        return text.toString();
    }
    appendFixed(text, d, std::max(count - d.exponent, 0), QChar(), s.decimalSeparator);
    return text.toString();
}

QString exponentFormText(double value, int precision, int digits, const RegionalSettings &s)
{
    const Decimal d = toDecimal(value, precision);
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digitAt(d.exponent));
    if (precision > 1) {
        text += s.decimalSeparator;
        for (int i = 1; i < precision; ++i)
            text += QLatin1Char(d.digitAt(d.exponent - i));
    }
    return text + u'E' + exponentText(d.isZero() ? 0 : d.exponent - 1, true, digits);
}

// Windows currency layouts: '1' stands for the number, '$' for the currency string.
constexpr std::array<const char *, 4> kPositiveCurrency = {"$1", "1$", "$ 1", "1 $"};
constexpr std::array<const char *, 16> kNegativeCurrency = {"($1)", "-$1",  "$-1",   "$1-",  "(1$)", "-1$",
                                                            "1-$",  "1$-",  "-1 $",  "-$ 1", "1 $-", "$ 1-",
                                                            "$ -1", "1- $", "($ 1)", "(1 $)"};

QString currencyText(const QString &number, bool negative, const RegionalSettings &s)
{
    const char *layout = negative ? kNegativeCurrency[size_t(std::clamp(s.negCurrFormat, 0, 15))]
                                  : kPositiveCurrency[size_t(std::clamp(s.currencyFormat, 0, 3))];
    QString text;
    for (const char *p = layout; *p; ++p) {
        if (*p == '1')
            text += number;
        else if (*p == '$')
            text += s.currencyString;
        else
            text += QLatin1Char(*p);
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// FormatFloat

// Index of the first character at or after `from`, outside quoted literals, that match accepts; -1 if none.
template <typename Match>
qsizetype findUnquoted(QStringView text, qsizetype from, Match match)
{
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (match(c)) {
            return i;
        }
    }
    return -1;
}

// Splits a format into its sections at ";" outside quotes.
// A format has up to three sections (more are ignored): kept on the stack, no allocation per number.
using FormatSections = QVarLengthArray<QStringView, 4>;

FormatSections formatSections(QStringView format)
{
    FormatSections sections;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = findUnquoted(format, start, [](QChar c) { return c == u';'; });
        sections.append(end < 0 ? format.mid(start) : format.mid(start, end - start));
        if (end < 0)
            return sections;
        start = end + 1;
    }
}

bool isExponentMark(QStringView section, qsizetype i)
{
    return (section[i] == u'E' || section[i] == u'e') && i + 1 < section.size()
        && (section[i + 1] == u'+' || section[i + 1] == u'-');
}

using SectionLayout = NumberFormat::Layout;

SectionLayout scanSection(QStringView section)
{
    SectionLayout layout;
    int count = 0;
    int decimalIndex = -1;
    int firstZero = -1;
    int lastZero = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'0' || c == u'#') {
            if (c == u'0') {
                if (firstZero < 0)
                    firstZero = count;
                lastZero = count;
            }
            ++count;
        } else if (c == u'.') {
            if (decimalIndex < 0)
                decimalIndex = count;
        } else if (c == u',') {
            layout.thousands = true;
        } else if (c == u'"' || c == u'\'') {
            const qsizetype end = section.indexOf(c, i + 1);
            i = end < 0 ? section.size() : end;
        } else if (isExponentMark(section, i)) {
            layout.scientific = true;
            i += 1;
            while (i + 1 < section.size() && section[i + 1] == u'0')
                ++i;
        }
    }
    if (decimalIndex < 0)
        decimalIndex = count;
    const auto point = std::find(section.begin(), section.end(), u'.');
    const auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#'; };
    layout.plain = count > 0
        && std::all_of(section.begin(), point, [&](QChar c) { return isPlaceholder(c) || c == u','; })
        && (point == section.end() || std::all_of(point + 1, section.end(), isPlaceholder));
    layout.integerPlaceholders = decimalIndex;
    layout.decimalPlaceholders = count - decimalIndex;
    if (firstZero >= 0 && firstZero < decimalIndex)
        layout.minIntegerDigits = decimalIndex - firstZero;
    if (lastZero >= decimalIndex)
        layout.minDecimals = lastZero - decimalIndex + 1;
    return layout;
}

class FloatFormatter
{
public:
    FloatFormatter(QStringView section, const SectionLayout &layout, const Decimal &d, const RegionalSettings &s)
        : m_section(section),
          m_layout(layout),
          m_d(d),
          m_s(s)
    {
        if (layout.scientific) {
            m_intDigits = layout.integerPlaceholders;
            m_exponent = d.isZero() ? 0 : d.exponent - m_intDigits;
            m_d.exponent = m_intDigits;   // the mantissa
        } else {
            m_intDigits = m_d.integerDigits();
        }
        int decimals = layout.decimalPlaceholders;
        while (decimals > layout.minDecimals && m_d.digitAt(1 - decimals) == '0')
            --decimals;
        m_decimals = decimals;
    }

    QString text(bool minus)
    {
        // The section's characters, the digits beyond its placeholders and their separators: one allocation.
        if (minus)
            m_out += u'-';
        for (qsizetype i = 0; i < m_section.size(); ++i)
            i = element(i);
        putIntegerWithoutPlaceholders();
        return m_out.toString();
    }

private:
    // Emits the element at i; returns the index of its last character.
    qsizetype element(qsizetype i)
    {
        const QChar c = m_section[i];
        if (c == u'0' || c == u'#') {
            placeholder();
        } else if (c == u'.') {
            if (!m_pointSeen) {
                m_pointSeen = true;
                putIntegerWithoutPlaceholders();
                if (m_decimals > 0)
                    m_out += m_s.decimalSeparator;
            }
        } else if (c == u',') {
            // only asks for thousands separators
        } else if (c == u'"' || c == u'\'') {
            const qsizetype end = m_section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? m_section.size() : end;
            if (!insideLeadingGroup())
                m_out += m_section.mid(i + 1, stop - i - 1);
            return stop;
        } else if (isExponentMark(m_section, i) && m_layout.scientific) {
            qsizetype zeros = 0;
            while (i + 2 + zeros < m_section.size() && m_section[i + 2 + zeros] == u'0')
                ++zeros;
            m_out += c;
            m_out += exponentText(m_exponent, m_section[i + 1] == u'+', int(zeros));
            return i + 1 + zeros;
        } else if (!insideLeadingGroup()) {
            m_out += c;
        }
        return i;
    }

    // A literal between integer placeholders before any digit ("# ##0" for 5) groups nothing: dropped.
    bool insideLeadingGroup() const
    {
        return m_intPlaceholder > 0 && m_intPlaceholder < m_layout.integerPlaceholders && !m_digitPut;
    }

    void placeholder()
    {
        if (m_intPlaceholder < m_layout.integerPlaceholders) {
            const int place = m_layout.integerPlaceholders - m_intPlaceholder;
            if (m_intPlaceholder == 0)
                putExtraDigits(place);
            ++m_intPlaceholder;
            if (place <= m_intDigits || place <= m_layout.minIntegerDigits || m_layout.scientific)
                putIntegerDigit(place);
        } else {
            ++m_decimalPlaceholder;
            if (m_decimalPlaceholder <= m_decimals)
                m_out += QLatin1Char(m_d.digitAt(1 - m_decimalPlaceholder));
        }
    }

    // A format without integer placeholders still shows the integer part, before its point.
    void putIntegerWithoutPlaceholders()
    {
        if (m_layout.integerPlaceholders == 0 && !m_layout.scientific && !m_integerPut) {
            m_integerPut = true;
            putExtraDigits(0);
        }
    }

    // Integer digits beyond the placeholders go before the first one.
    void putExtraDigits(int placeholders)
    {
        for (int place = m_intDigits; place > placeholders; --place)
            putIntegerDigit(place);
    }

    void putIntegerDigit(int place)
    {
        m_out += QLatin1Char(m_d.digitAt(place));
        m_digitPut = true;
        if (m_layout.thousands && !m_layout.scientific && place > 1 && (place - 1) % 3 == 0)
            m_out += m_s.thousandSeparator;
    }

    QStringView m_section;
    const SectionLayout &m_layout;
    Decimal m_d;
    const RegionalSettings &m_s;
    int m_intDigits = 0;
    int m_decimals = 0;
    int m_exponent = 0;
    int m_intPlaceholder = 0;
    int m_decimalPlaceholder = 0;
    bool m_pointSeen = false;
    bool m_integerPut = false;
    bool m_digitPut = false;
    ShortText m_out;
};

// A plain section's text of a magnitude that is a whole number of ten-thousandths (a NUMERIC's value),
// below 10^11, for at most four decimals: rounded and written from that whole number, as the general
// formatter writes it. False for any other value.
bool plainText(double value, const SectionLayout &layout, const RegionalSettings &s, QString &text)
{
    const double magnitude = std::fabs(value);
    if (layout.decimalPlaceholders > 4 || !(magnitude < 1e11))
        return false;
    const auto whole = std::int64_t(magnitude * 1e4 + 0.5);
    if (double(whole) / 1e4 != magnitude)
        return false;
    constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000};
    const int decimals = layout.decimalPlaceholders;
    const std::int64_t step = kPowers[4 - decimals];
    const std::int64_t rounded = whole / step + ((whole % step) * 2 >= step ? 1 : 0);   // half up, as the digits
    std::array<char, 24> digits{};
    const int count = int(std::to_chars(digits.data(), digits.data() + digits.size(), rounded).ptr - digits.data());
    // The digit at a power of ten: place 1 the units, 0 the tenths...
    const auto digitAt = [&](int place) {
        const int index = count - decimals - place;
        return QLatin1Char(index >= 0 && index < count ? digits[size_t(index)] : '0');
    };
    const int integerDigits = rounded == 0 ? 0 : std::max(count - decimals, 0);
    int shown = decimals;
    while (shown > layout.minDecimals && digitAt(1 - shown) == u'0')
        --shown;
    ShortText out;
    if (value < 0 && rounded != 0)   // rounded to nothing: never "-0"
        out += u'-';
    for (int place = std::max(integerDigits, layout.minIntegerDigits); place >= 1; --place) {
        out += digitAt(place);
        if (layout.thousands && place > 1 && (place - 1) % 3 == 0)
            out += s.thousandSeparator;
    }
    if (shown > 0) {
        out += s.decimalSeparator;
        for (int place = 0; place > -shown; --place)
            out += digitAt(place);
    }
    text = out.toString();
    return true;
}

Decimal roundedFor(const SectionLayout &layout, Decimal d)
{
    if (layout.scientific)
        roundSignificant(d, layout.integerPlaceholders + layout.decimalPlaceholders);
    else
        roundDecimals(d, layout.decimalPlaceholders);
    return d;
}

// ---------------------------------------------------------------------------------------------
// FormatDateTime

struct DateTimeParts
{
    int year = 1899, month = 12, day = 30, dayOfWeek = 6;   // Sunday = 0
    int hour = 0, minute = 0, second = 0, msec = 0;
};

class DateTimeFormatter
{
public:
    DateTimeFormatter(const DateTimeParts &parts, const RegionalSettings &s) : m_p(parts), m_s(s) {}

    QString format(QStringView format)
    {
        append(format.isEmpty() ? QStringView(u"c") : format, 0);
        return m_out.toString();
    }

private:
    void append(QStringView f, int level)
    {
        if (level > 2)
            return;
        char16_t lastToken = 0;
        qsizetype i = 0;
        while (i < f.size()) {
            const QChar c = f[i];
            qsizetype count = 1;
            while (i + count < f.size() && f[i + count] == c)
                ++count;
            char16_t token = c.toUpper().unicode();
            if (token >= u'A' && token <= u'Z') {
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            i = element(f, i, count, token, level);
        }
    }

    // Emits one element of the format starting at i; returns the index after it.
    qsizetype element(QStringView f, qsizetype i, qsizetype count, char16_t token, int level)
    {
        switch (token) {
        case u'Y':
            count <= 2 ? m_out.appendNumber(m_p.year % 100, 2) : m_out.appendNumber(m_p.year, 4);
            return i + count;
        case u'M':
            if (count <= 2)
                m_out.appendNumber(m_p.month, int(count));
            else
                m_out += (count == 3 ? m_s.shortMonthNames : m_s.longMonthNames).value(m_p.month - 1);
            return i + count;
        case u'D':
            if (count <= 2)
                m_out.appendNumber(m_p.day, int(count));
            else if (count <= 4)
                m_out += (count == 3 ? m_s.shortDayNames : m_s.longDayNames).value(m_p.dayOfWeek);
            else
                append(count == 5 ? m_s.shortDateFormat : m_s.longDateFormat, level + 1);
            return i + count;
        case u'H':
            m_out.appendNumber(twelveHourClockFollows(f, i + count) ? (m_p.hour + 11) % 12 + 1 : m_p.hour,
                               int(std::min<qsizetype>(count, 2)));
            return i + count;
        case u'N': m_out.appendNumber(m_p.minute, int(std::min<qsizetype>(count, 2))); return i + count;
        case u'S': m_out.appendNumber(m_p.second, int(std::min<qsizetype>(count, 2))); return i + count;
        case u'Z': m_out.appendNumber(m_p.msec, count >= 3 ? 3 : 1); return i + count;
        case u'T': append(count == 1 ? m_s.shortTimeFormat : m_s.longTimeFormat, level + 1); return i + count;
        case u'C':
            append(m_s.shortDateFormat, level + 1);
            if (m_p.hour || m_p.minute || m_p.second || m_p.msec) {
                m_out += u' ';
                append(m_s.longTimeFormat, level + 1);
            }
            return i + count;
        case u'A': return amPm(f, i);
        case u'/': m_out += m_s.dateSeparator; return i + 1;
        case u':': m_out += m_s.timeSeparator; return i + 1;
        case u'"':
        case u'\'': {
            const qsizetype end = f.indexOf(f[i], i + 1);
            const qsizetype stop = end < 0 ? f.size() : end;
            m_out += f.mid(i + 1, stop - i - 1);
            return stop + 1;
        }
        default: m_out += f[i]; return i + 1;
        }
    }

    static bool startsWith(QStringView f, qsizetype i, QStringView what)
    {
        return f.mid(i).startsWith(what, Qt::CaseInsensitive);
    }

    // An hour token counts on a 12-hour clock when an am/pm token follows before the next hour token.
    static bool twelveHourClockFollows(QStringView f, qsizetype from)
    {
        const qsizetype i = findUnquoted(f, from, [](QChar c) { return c.toUpper() == u'H' || c.toUpper() == u'A'; });
        return i >= 0 && f[i].toUpper() == u'A'
            && (startsWith(f, i, u"am/pm") || startsWith(f, i, u"a/p") || startsWith(f, i, u"ampm"));
    }

    qsizetype amPm(QStringView f, qsizetype i)
    {
        const bool pm = m_p.hour >= 12;
        if (startsWith(f, i, u"am/pm")) {
            m_out += f.mid(pm ? i + 3 : i, 2);   // in the letter case of the format
            return i + 5;
        }
        if (startsWith(f, i, u"a/p")) {
            m_out += f[pm ? i + 2 : i];
            return i + 3;
        }
        if (startsWith(f, i, u"ampm")) {
            m_out += pm ? m_s.timePMString : m_s.timeAMString;
            return i + 4;
        }
        if (startsWith(f, i, u"aaaa")) {
            m_out += m_s.longDayNames.value(m_p.dayOfWeek);
            return i + 4;
        }
        if (startsWith(f, i, u"aaa")) {
            m_out += m_s.shortDayNames.value(m_p.dayOfWeek);
            return i + 3;
        }
        m_out += f[i];
        return i + 1;
    }

    const DateTimeParts &m_p;
    const RegionalSettings &m_s;
    ShortText m_out;
};

}   // namespace

const RegionalSettings &regionalSettings()
{
    static const RegionalSettings settings = makePolishSettings();
    return settings;
}

QString FloatToStrF(double value, FloatFormat format, int precision, int digits, const RegionalSettings &s)
{
    if (!std::isfinite(value))
        return specialText(value);
    precision = std::clamp(precision, 1, kMaxDigits);
    if (format == FloatFormat::General) {
        // A stored number's shortest text is its digits to four decimals, trailing zeros dropped.
        static const SectionLayout stored = scanSection(u"0.####");
        if (QString text; precision == kDoublePrecision && plainText(value, stored, s, text))
            return text;
        return generalText(value, precision, digits, s);
    }
    if (format == FloatFormat::Exponent)
        return exponentFormText(value, precision, digits, s);

    Decimal d = toDecimal(value, precision);
    if (d.exponent > precision)
        return generalText(value, precision, 0, s);
    digits = std::clamp(digits, 0, 18);
    roundDecimals(d, digits);
    const QChar thousands = format == FloatFormat::Fixed ? QChar() : s.thousandSeparator;
    const QString number = fixedText(d, digits, thousands, s.decimalSeparator);
    if (format == FloatFormat::Currency)
        return currencyText(number, d.negative, s);
    return d.negative ? u'-' + number : number;
}

NumberFormat::NumberFormat(const QString &format) : m_format(format)
{
    for (const QStringView section : formatSections(m_format)) {
        if (m_count == int(m_sections.size()))
            break;
        m_sections[size_t(m_count++)] =
            Section{section.data() - m_format.constData(), section.size(), scanSection(section)};
    }
}

QStringView NumberFormat::section(int index) const
{
    if (index >= m_count)
        return {};
    const Section &s = m_sections[size_t(index)];
    return QStringView(m_format).mid(s.start, s.size);
}

QString NumberFormat::text(double value, const RegionalSettings &s) const
{
    if (!std::isfinite(value))
        return specialText(value);
    if (section(0).isEmpty())
        return FloatToStrF(value, FloatFormat::General, kDoublePrecision, 0, s);
    // One plain section, as most figures' formats are: a stored number's digits written directly.
    if (QString text; m_count == 1 && m_sections[0].layout.plain && plainText(value, m_sections[0].layout, s, text))
        return text;

    const Decimal exact = toDecimal(value, kDoublePrecision);
    int chosen = 0;
    bool minus = false;
    if (exact.isZero() && !section(2).isEmpty())
        chosen = 2;
    else if (exact.negative && !section(1).isEmpty())
        chosen = 1;
    else
        minus = exact.negative;
    if (!m_sections[size_t(chosen)].layout.scientific && std::fabs(value) >= 1e18)
        return FloatToStrF(value, FloatFormat::General, kDoublePrecision, 0, s);
    const Decimal d = roundedFor(m_sections[size_t(chosen)].layout, exact);
    if (d.isZero() && !exact.isZero()) {
        // Rounded to nothing: shown as zero, never as "-0".
        minus = false;
        chosen = section(2).isEmpty() ? 0 : 2;
    }
    return FloatFormatter(section(chosen), m_sections[size_t(chosen)].layout, d, s).text(minus);
}

QString FormatFloat(const QString &format, double value, const RegionalSettings &s)
{
    return NumberFormat(format).text(value, s);
}

QString FormatDateTime(const QString &format, const QDateTime &value, const RegionalSettings &s)
{
    const QDate date = value.date();
    if (!date.isValid())
        return QString();
    const QTime time = value.time().isValid() ? value.time() : QTime(0, 0);
    const DateTimeParts parts{date.year(), date.month(),  date.day(),    date.dayOfWeek() % 7,
                              time.hour(), time.minute(), time.second(), time.msec()};
    return DateTimeFormatter(parts, s).format(format);
}

QString FormatDateTime(const QString &format, const QDate &value, const RegionalSettings &s)
{
    // A date alone at midnight, its parts read straight from it: no local date-time made and taken apart.
    if (!value.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    value.getDate(&year, &month, &day);
    if (format == u"yyyy-MM-dd") {   // the short date's format: its three numbers alone
        ShortText text;
        text.appendNumber(year, 4);
        text += u'-';
        text.appendNumber(month, 2);
        text += u'-';
        text.appendNumber(day, 2);
        return text.toString();
    }
    const DateTimeParts parts{year, month, day, value.dayOfWeek() % 7, 0, 0, 0, 0};
    return DateTimeFormatter(parts, s).format(format);
}

}   // namespace vyn::rtl
