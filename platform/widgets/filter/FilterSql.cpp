// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterSql.h"

#include "Regional.h"
#include "SqlLiteral.h"
#include "WholeMatch.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <algorithm>

namespace vyn::widgets {

namespace {

// Writes a criteria tree as SQL condition text and holds the helpers for values, literals and
// comma text. Walker goes down the lists recursively; for a condition it turns the value into
// text, lets the options change that text, and only then makes a literal of it. A list value
// travels as comma text between these steps, so commaText and splitCommaText have to stay inverse
// to each other. filterCriteriaSqlText runs the same walk with options of its own.
bool isNullFilterSql(const QVariant &v)
{
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

// Locale-neutral text of a value: the literal function turns it into SQL.
QString textOf(const QVariant &v)
{
    if (isNullFilterSql(v))
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A date-time at midnight is written as a plain date, so 2024-03-05 00:00:00 gives
        // "2024-03-05".
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("yyyy-MM-dd"))
                                        : dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

// A condition's field is written into the statement: only a column name (with its table's name) passes.
bool plainField(const QString &field)
{
    static const QRegularExpression pattern =
        vyn::rtl::wholeTextPattern(QStringLiteral("([A-Za-z_][A-Za-z0-9_$]*\\.)?[A-Za-z_][A-Za-z0-9_$]*"));
    return pattern.match(field).hasMatch();
}

// An inner quote is doubled, which splitCommaText reads back as one: a"b is written "a""b".
QString quoted(const QString &item)
{
    QString q = item;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

class Walker
{
public:
    // The options are kept by reference, so a Walker must not outlive them; filterToSql uses it as
    // a temporary within one expression.
    explicit Walker(const FilterSqlOptions &options) : o(options) {}

    QString list(const FilterItemList &items) const
    {
        const bool negated =
            items.boolOperator == FilterBoolOperator::NotAnd || items.boolOperator == FilterBoolOperator::NotOr;
        const QString connector =
            items.boolOperator == FilterBoolOperator::Or || items.boolOperator == FilterBoolOperator::NotOr
            ? QStringLiteral(" OR ")
            : QStringLiteral(" AND ");
        QStringList parts;
        // The field of a condition is checked here, before condition() runs, because it goes into
        // the statement as it stands and not through a literal. The check looks at the bound field
        // even where fieldExpression supplies the text that is written.
        for (const FilterItem &item : items.items) {
            if (!item.isList && !plainField(item.condition.field))
                qWarning().noquote() << "[FilterSql] condition on a field that is no column name left out:"
                                     << item.condition.field.left(200);
            else if (!item.isList)
                parts << QStringLiteral(" ( ") + condition(item.condition) + QStringLiteral(" ) ");
            else if (hasCondition(item.list))
                parts << list(item.list);
        }
        // The connector stands only between parts that were written, so leaving one out never
        // leaves a stray AND. With no parts the result is exactly the text of emptyFilterSql(),
        // and NOT is withheld below so that callers still recognise it.
        const QString text = QStringLiteral(" ( ") + parts.join(connector) + QStringLiteral(" ) ");
        return negated && !parts.isEmpty() ? QStringLiteral(" NOT") + text : text;
    }

private:
    QString field(const FilterCondition &c) const { return o.fieldExpression ? o.fieldExpression(c) : c.field; }

    QString toText(const QVariant &value) const
    {
        // A null never reaches the option's function; textOf turns it into an empty text.
        return o.valueToText && !isNullFilterSql(value) ? o.valueToText(value) : textOf(value);
    }

    QString literal(const QString &text, const QString &type) const
    {
        return o.literal ? o.literal(text, type) : defaultSqlLiteral(text, type);
    }

    QString condition(const FilterCondition &c) const
    {
        const QString op = filterOperatorSql(c.op);
        const QString f = field(c);
        const QString type = o.typeName ? o.typeName(c) : QString();

        QStringList elements;
        QString v;
        if (c.value.typeId() == QMetaType::QVariantList) {
            // Elements with an empty text, nulls among them, are dropped before the operators look
            // at the count.
            for (const QVariant &e : c.value.toList()) {
                const QString t = toText(e);
                if (!t.isEmpty())
                    elements << t;
            }
            v = commaText(elements);
        } else {
            v = toText(c.value);
        }
        // For a list this works on the joined comma text, not on each element. The range bounds
        // below are taken from `elements` and stay untouched by it.
        if (o.valueText)
            v = o.valueText(v);
        QString escape;
        // The wildcards are replaced after valueText has run, so that function still sees the text
        // with the view's own signs.
        if (c.op == FilterOperator::Like || c.op == FilterOperator::NotLike)
            v = likePattern(v, escape);

        const bool between = c.op == FilterOperator::Between || c.op == FilterOperator::NotBetween;
        if (between && c.value.typeId() == QMetaType::QVariantList && elements.size() == 2)
            return QLatin1Char(' ') + f + QLatin1Char(' ') + op + QLatin1Char(' ') + literal(elements[0], type)
                + QStringLiteral(" AND ") + literal(elements[1], type) + QLatin1Char(' ');
        // The value plays no part here: the operator's word is followed by NULL and no literal is
        // written.
        if (c.op == FilterOperator::IsNull || c.op == FilterOperator::IsNotNull)
            return QLatin1Char(' ') + f + QLatin1Char(' ') + op + QStringLiteral(" NULL ");
        if (c.op == FilterOperator::InList || c.op == FilterOperator::NotInList) {
            // Splitting the text again also serves a value that is no list: the plain text "a,b"
            // gives two literals. The elements 1 and 2 of a numeric type are written " (  1, 2 )
            // ".
            const QStringList parts = splitCommaText(v);
            QString text = QLatin1Char(' ') + f + QLatin1Char(' ') + op + QStringLiteral(" ( ");
            for (qsizetype i = 0; i < parts.size(); ++i) {
                text += QLatin1Char(' ') + literal(parts[i], type);
                if (i + 1 < parts.size())
                    text += QLatin1Char(',');
            }
            return text + QStringLiteral(" ) ");
        }
        return QLatin1Char(' ') + f + QLatin1Char(' ') + op + QLatin1Char(' ') + literal(v, type) + escape
            + QLatin1Char(' ');
    }

    // The view's wildcards become the server's. Where the view has wildcards of its own, a "%" or
    // "_" typed that is not one of them means itself: it is escaped (so is the escape character)
    // and `escape` is set to the ESCAPE clause. Without wildcards of the view the value is as typed.
    QString likePattern(const QString &value, QString &escape) const
    {
        static constexpr QChar kEscape = u'\\';
        const bool own = !o.percentWildcard.isNull() || !o.underscoreWildcard.isNull();
        const auto literalSign = [](QChar ch, QChar sign, QChar wildcard) { return ch == sign && wildcard != sign; };
        QString pattern;
        pattern.reserve(value.size());
        for (const QChar ch : value) {
            // The wildcards are tested before the escaping, so a view whose wildcard is "%" itself
            // keeps it as a wildcard. With "*" and "?" the value "5%*" becomes "5\%%": the typed
            // percent is escaped, the star turns into the server's sign, and the ESCAPE clause is
            // added. "ab*" becomes "ab%" without that clause.
            if (!o.percentWildcard.isNull() && ch == o.percentWildcard) {
                pattern += QLatin1Char('%');
            } else if (!o.underscoreWildcard.isNull() && ch == o.underscoreWildcard) {
                pattern += QLatin1Char('_');
            } else if (own
                       && (ch == kEscape || literalSign(ch, u'%', o.percentWildcard)
                           || literalSign(ch, u'_', o.underscoreWildcard))) {
                pattern += kEscape;
                pattern += ch;
                escape = QStringLiteral(" ESCAPE '\\'");
            } else {
                pattern += ch;
            }
        }
        return pattern;
    }

    // A nested list without any condition is left out with its connector.
    static bool hasCondition(const FilterItemList &items)
    {
        // Uses the same field check as list(), so a nested list counts as filled only if list()
        // will write something for it. Were the two to differ, an empty pair of brackets could end
        // up between connectors.
        return std::any_of(items.items.cbegin(), items.items.cend(), [](const FilterItem &item) {
            return item.isList ? hasCondition(item.list) : plainField(item.condition.field);
        });
    }

    const FilterSqlOptions &o;
};

}   // namespace

QString emptyFilterSql()
{
    return QStringLiteral(" (  ) ");
}

QString filterToSql(const FilterItemList &criteria, const FilterSqlOptions &options)
{
    return Walker(options).list(criteria);
}

QString filterCriteriaSqlText(const FilterItemList &criteria, const QString &dateFormat)
{
    // "/" in a date format stands for the regional date separator; setting that separator to "/"
    // in this copy makes it come out as it stands, whatever the user's settings.
    vyn::rtl::RegionalSettings slashes = vyn::rtl::regionalSettings();
    slashes.dateSeparator = QLatin1Char('/');
    FilterSqlOptions options;
    // Null wildcards make likePattern return the value as typed, without an ESCAPE clause.
    options.percentWildcard = QChar();
    options.underscoreWildcard = QChar();
    options.valueToText = [dateFormat, slashes](const QVariant &v) {
        if (v.typeId() == QMetaType::QDate)
            return vyn::rtl::FormatDateTime(dateFormat, v.toDate(), slashes);
        if (v.typeId() == QMetaType::QDateTime)
            return vyn::rtl::FormatDateTime(dateFormat + QStringLiteral(" hh:nn:ss"), v.toDateTime(), slashes);
        return textOf(v);
    };
    options.typeName = [](const FilterCondition &c) {
        // The first element decides the type for the whole list. An empty list gives an invalid
        // value here and so no number type.
        const QVariant first = c.value.typeId() == QMetaType::QVariantList ? c.value.toList().value(0) : c.value;
        const int type = first.typeId();
        const bool number = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
            || type == QMetaType::ULongLong || type == QMetaType::Double || type == QMetaType::Float;
        return number ? QStringLiteral("FT_FLOAT") : QString();
    };
    return filterToSql(criteria, options);
}

QString defaultSqlLiteral(const QString &text, const QString &typeName)
{
    // Both the type and the text have to be numeric for the text to go in bare. A text that fails
    // the check is quoted even in a number field, so free text is never written outside quotes.
    const bool number = typeName == QStringLiteral("FT_INT")
        ? vyn::rtl::isSqlInteger(text)
        : typeName == QStringLiteral("FT_FLOAT") && vyn::rtl::isSqlNumber(text);
    return number ? text : vyn::rtl::sqlQuoted(text, QStringLiteral("'"), QStringLiteral("'"));
}

QString commaText(const QStringList &items)
{
    // A single empty item would otherwise give an empty text, which reads back as no items at all.
    // Two empty items need no such care: they give ",", which reads back as two.
    if (items.size() == 1 && items[0].isEmpty())
        return QStringLiteral("\"\"");
    QStringList parts;
    for (const QString &item : items) {
        // Control characters count as blanks, just as in splitCommaText, which would otherwise
        // split the item there.
        const bool quote = std::any_of(item.cbegin(), item.cend(), [](QChar ch) {
            return ch.unicode() <= ' ' || ch == QLatin1Char(',') || ch == QLatin1Char('"');
        });
        parts << (quote ? quoted(item) : item);
    }
    return parts.join(QLatin1Char(','));
}

// Each turn of the loop reads one item and then at most one comma, so blanks alone separate as
// well: the text a "b,c" d gives the three items a, then b,c and then d. Two commas in a row give
// an empty item between them. An empty or blank text gives no items.
QStringList splitCommaText(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i].unicode() <= ' ')
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    // A doubled quote is one quote of the item; a single one ends it. Without a
                    // closing quote the item runs to the end of the text.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            // A quote inside an unquoted item is an ordinary character; it opens an enclosed item
            // only at the start.
            while (i < n && text[i].unicode() > ' ' && text[i] != QLatin1Char(','))
                item += text[i++];
        }
        items << item;
        skipBlanks();
        if (i < n && text[i] == QLatin1Char(',')) {
            ++i;
            skipBlanks();
            if (i == n)
                items << QString();   // a comma at the end: one more, empty item
        }
    }
    return items;
}

}   // namespace vyn::widgets
