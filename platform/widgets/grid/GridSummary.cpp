// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSummary.h"

#include "Convert.h"
#include "DataSet.h"
#include "PluralForms.h"
#include "Regional.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <utility>

namespace vyn::widgets {

namespace {

// Computes footer and group totals over a list of rows and turns them into display text.
// computeSummaries() finds the source column of an item and hands the rows to computeSummary(),
// which skips nulls and compares through compareSummaryValues(). The result becomes text in
// summaryText(), while columnSummaryFormat() builds a format that joins an item's words with the
// number format of the column's cells. The functions keep no state between calls apart from one
// collator built on first use.
bool isNullGridSummary(const QVariant &v)
{
    return !v.isValid() || v.isNull() || v.typeId() == QMetaType::Nullptr;
}

// Keeps dates and times from being compared as texts in compareSummaryValues().
bool isDateLike(const QVariant &v)
{
    const int t = v.typeId();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// Plain numbers: whole ones without decimals, others with what they have.
const QString kPlainNumber = QStringLiteral("0.##########");
// The comma asks FormatFloat for thousands separators.
const QString kWholeNumber = QStringLiteral(",0");

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

// A separator starts the number when a placeholder or another separator follows it (",0.00").
bool startsNumber(QStringView rest)
{
    return !rest.isEmpty() && (isPlaceholder(rest.front()) || rest.front() == u'.' || rest.front() == u',');
}

// The literal text of a part of a format, its quotes removed.
QString literalOf(QStringView part)
{
    QString text = part.toString();
    text.remove(u'"');
    text.remove(u'\'');
    return text;
}

// The words of a format's first section before and after its number: "Razem: " of "Razem: # ##0.00",
// " pozycji" of "# ##0 pozycji".
std::pair<QString, QString> wordsAround(QStringView format)
{
    // `first` and `last` bound the number and stay -1 while none is found. In "Razem: # ##0.00"
    // they end at 7 and 14, so the spaces inside the number belong to it. The comma of "Razem, 0"
    // is followed by a space and stays with the words.
    qsizetype first = -1, last = -1;
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Inside quotes nothing counts as a digit place or a section end, and only the same quote
        // character closes them.
        if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            format = format.left(i);
            break;
        } else if (isPlaceholder(c) || (first < 0 && (c == u'.' || c == u',') && startsNumber(format.mid(i + 1)))) {
            first = first < 0 ? i : first;
            last = isPlaceholder(c) ? i : last;
        }
    }
    if (first < 0)
        return {literalOf(format), QString()};
    return {literalOf(format.left(first)), literalOf(format.mid(last + 1))};
}

// Quoting keeps FormatFloat from reading a character of the words, such as a dot or a 0, as part
// of the number.
QString quoted(const QString &text)
{
    return text.isEmpty() ? QString() : u'"' + text + u'"';
}

}   // namespace

int compareSummaryValues(const QVariant &a, const QVariant &b)
{
    if (vyn::rtl::isNumericValue(a) && vyn::rtl::isNumericValue(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Values QVariant cannot order against each other count as equal, so MIN and MAX keep the one
    // they already have.
    if (isDateLike(a) && isDateLike(b)) {
        const QPartialOrdering o = QVariant::compare(a, b);
        return o == QPartialOrdering::Less ? -1 : (o == QPartialOrdering::Greater ? 1 : 0);
    }
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a.toString(), b.toString());
}

std::vector<GroupSummaryItem> groupSummariesOf(std::span<const SummaryItem> items,
                                               std::initializer_list<GroupSummaryPlace> places)
{
    std::vector<GroupSummaryItem> groups;
    groups.reserve(items.size() * places.size());
    // Items A and B with places row and footer give A in row, A in footer, B in row, B in footer.
    for (const SummaryItem &item : items)
        for (const GroupSummaryPlace place : places)
            groups.push_back({item, place});
    return groups;
}

QString summaryKindSql(SummaryKind kind)
{
    switch (kind) {
    case SummaryKind::Sum: return QStringLiteral(" SUM ");
    case SummaryKind::Min: return QStringLiteral(" MIN ");
    case SummaryKind::Max: return QStringLiteral(" MAX ");
    case SummaryKind::Count: return QStringLiteral(" COUNT ");
    case SummaryKind::Average: return QStringLiteral(" AVG ");
    case SummaryKind::None: break;
    }
    return QString();
}

QVariant computeSummary(SummaryKind kind, std::span<const int> rows, const std::function<QVariant(int row)> &value)
{
    switch (kind) {
    case SummaryKind::None: return QVariant();
    case SummaryKind::Count: {
        qint64 n = 0;
        for (int row : rows)
            n += isNullGridSummary(value(row)) ? 0 : 1;
        return QVariant(n);
    }
    case SummaryKind::Sum:
    case SummaryKind::Average: {
        double sum = 0;
        qint64 n = 0;
        for (int row : rows) {
            const QVariant v = value(row);
            if (isNullGridSummary(v))
                continue;
            sum += v.toDouble();
            ++n;
        }
        if (kind == SummaryKind::Sum)
            return QVariant(sum);
        return n > 0 ? QVariant(sum / double(n)) : vyn::rtl::NullVariant();
    }
    case SummaryKind::Min:
    case SummaryKind::Max: {
        // Stays invalid until the first non-null value, so it also tells that there was nothing to
        // compare.
        QVariant best;
        for (int row : rows) {
            const QVariant v = value(row);
            if (isNullGridSummary(v))
                continue;
            if (!best.isValid()) {
                best = v;
                continue;
            }
            const int c = compareSummaryValues(v, best);
            // The comparison is strict, so of equal values the earliest row's is kept: of "Abc"
            // and "ABC" the one that comes first.
            if (kind == SummaryKind::Min ? c < 0 : c > 0)
                best = v;
        }
        return best.isValid() ? best : vyn::rtl::NullVariant();
    }
    }
    return QVariant();
}

QString summaryText(const SummaryItem &item, const QVariant &value)
{
    if (item.kind == SummaryKind::None)
        return QString();
    // The value is formatted first and the noun is then adjusted inside the finished text.
    const QString text = valueText(value, item.format);
    // "# ##0 pozycji" reads "1 pozycja", "3 pozycje": the noun agrees with the count.
    if (item.kind == SummaryKind::Count && vyn::rtl::isNumericValue(value))
        return vyn::rtl::agreeCountNoun(text, value.toLongLong());
    return text;
}

QString columnSummaryFormat(const SummaryItem &item, const QString &cellFormat)
{
    const QString number =
        item.kind == SummaryKind::Count ? kWholeNumber : (cellFormat.isEmpty() ? kPlainNumber : cellFormat);
    const auto [before, after] = wordsAround(item.format);
    if (before.isEmpty() && after.isEmpty())
        return number;
    // The words go inside each section, a negative one's minus after them ("Razem: -4,50").
    QStringList sections = number.split(u';');
    // With a single section the minus would come before the words. "Razem: 0.00" over cells of
    // "0.00" therefore becomes "Razem: "0.00;"Razem: "-0.00, with the words quoted in both
    // sections.
    if (sections.size() == 1)
        sections << u'-' + sections.front();
    for (QString &section : sections)
        section = quoted(before) + section + quoted(after);
    return sections.join(u';');
}

QString valueText(const QVariant &value, const QString &format)
{
    if (isNullGridSummary(value))
        return QString();
    if (vyn::rtl::isNumericValue(value)) {
        if (!format.isEmpty())
            return vyn::rtl::FormatFloat(format, value.toDouble());
        // Whole numbers are printed from the integer, since a double cannot hold all of those
        // above 2^53. With a format given they do pass through double.
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            return QString::number(value.toLongLong());
        return vyn::rtl::FloatToStrF(value.toDouble(), vyn::rtl::FloatFormat::General, 15, 0);
    }
    if (value.typeId() == QMetaType::QDate)
        return vyn::rtl::FormatDateTime(QString(), value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return vyn::rtl::FormatDateTime(QString(), value.toDateTime());
    return value.toString();
}

// The result has one value per item in the items' order, so callers can match the two by index.
// Items of kind None keep their place with an invalid value.
std::vector<QVariant> computeSummaries(std::span<const SummaryItem> items, std::span<const int> rows,
                                       const std::function<int(const SummaryItem &)> &column,
                                       const std::function<QVariant(int row, int columnGridSummary)> &value)
{
    std::vector<QVariant> values;
    values.reserve(items.size());
    for (const SummaryItem &item : items) {
        const int c = column(item);
        if (item.kind == SummaryKind::None) {
            values.emplace_back();
            continue;
        }
        if (c < 0) {
            // Without a source column the item is computed over no rows: a count and a sum give 0,
            // the other kinds null. The empty accessor is never called.
            values.push_back(computeSummary(item.kind, {}, {}));
            continue;
        }
        values.push_back(computeSummary(item.kind, rows, [&value, c](int row) { return value(row, c); }));
    }
    return values;
}

}   // namespace vyn::widgets
