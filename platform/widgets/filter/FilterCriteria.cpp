// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterCriteria.h"

#include "Convert.h"
#include "WidgetTexts.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <iterator>

namespace vyn::widgets {

namespace {

// Gives criteria trees two outside forms: a readable text for the user and JSON for storage, which
// can be loaded back. Both directions lean on the two tables here, which tie each operator to its
// fixed keyword and to the id and default of its caption; captions may be translated, while the
// keywords are what is saved. Text, saving and loading each recurse through nested lists, with one
// helper for a list and one for its conditions or values. Loading fills a temporary tree first, so
// the caller's criteria change only on success.
struct OperatorInfo
{
    FilterOperator op;
    const char *sql;
    const char *textId;
    const char *defaultText;
};

// The second column is the stored form of an operator, so changing a word there makes filters
// saved with it fail to load. Words must be unique, because loading takes the first match.
const OperatorInfo kOperators[] = {
    {FilterOperator::Equal, "=", "cxSFilterOperatorEqual", "equals"},
    {FilterOperator::NotEqual, "<>", "cxSFilterOperatorNotEqual", "does not equal"},
    {FilterOperator::Less, "<", "cxSFilterOperatorLess", "is less than"},
    {FilterOperator::LessEqual, "<=", "cxSFilterOperatorLessEqual", "is less than or equal to"},
    {FilterOperator::Greater, ">", "cxSFilterOperatorGreater", "is greater than"},
    {FilterOperator::GreaterEqual, ">=", "cxSFilterOperatorGreaterEqual", "is greater than or equal to"},
    {FilterOperator::Like, "LIKE", "cxSFilterOperatorLike", "like"},
    {FilterOperator::NotLike, "NOT LIKE", "cxSFilterOperatorNotLike", "not like"},
    {FilterOperator::Between, "BETWEEN", "cxSFilterOperatorBetween", "between"},
    {FilterOperator::NotBetween, "NOT BETWEEN", "cxSFilterOperatorNotBetween", "not between"},
    {FilterOperator::InList, "IN", "cxSFilterOperatorInList", "in"},
    {FilterOperator::NotInList, "NOT IN", "cxSFilterOperatorNotInList", "not in"},
    {FilterOperator::IsNull, "IS", "cxSFilterOperatorIsNull", "is blank"},
    {FilterOperator::IsNotNull, "IS NOT", "cxSFilterOperatorIsNotNull", "is not blank"},
};

// The result of the search is dereferenced without a test, so an operator needs its row in the
// table before it can be used.
const OperatorInfo &info(FilterOperator op)
{
    return *std::find_if(std::begin(kOperators), std::end(kOperators),
                         [op](const OperatorInfo &i) { return i.op == op; });
}

struct BoolInfo
{
    FilterBoolOperator op;
    const char *key;
    const char *textId;
    const char *defaultText;
};

// Rows must follow the numeric order of the enum, since the lookup below uses the operator's
// number as the index.
const BoolInfo kBoolOperators[] = {
    {FilterBoolOperator::And, "AND", "cxSFilterBoolOperatorAnd", "AND"},
    {FilterBoolOperator::Or, "OR", "cxSFilterBoolOperatorOr", "OR"},
    {FilterBoolOperator::NotAnd, "NOT AND", "cxSFilterBoolOperatorNotAnd", "NOT AND"},
    {FilterBoolOperator::NotOr, "NOT OR", "cxSFilterBoolOperatorNotOr", "NOT OR"},
};

const BoolInfo &info(FilterBoolOperator op)
{
    return kBoolOperators[static_cast<int>(op)];
}

// Treats an invalid variant and one holding nullptr alike; saveValue() tells them apart by testing
// for invalid first.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

// Dates use a fixed format whatever the locale. The date form is also what gets saved, and
// loadValue() reads it as an ISO date.
QString valueText(const QVariant &v)
{
    if (isNull(v))
        return QString();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v.toString();
}

// Builds "column operator value". The caption callback is optional; without it the column's name
// is shown.
QString conditionText(const FilterCondition &c, const std::function<QString(const QString &)> &caption)
{
    const OperatorInfo &op = info(c.op);
    QString text = (caption ? caption(c.column) : c.column) + QLatin1Char(' ')
        + widgetText(QString::fromLatin1(op.textId), QString::fromLatin1(op.defaultText));
    if (c.op == FilterOperator::IsNull || c.op == FilterOperator::IsNotNull)
        return text;
    // A stored display text wins over the value, so the user sees what was typed or picked.
    QString shown = c.displayText;
    if (shown.isEmpty()) {
        QStringList parts;
        // A single value is wrapped in a list so that one loop quotes both kinds.
        const QVariantList values =
            c.value.typeId() == QMetaType::QVariantList ? c.value.toList() : QVariantList{c.value};
        for (const QVariant &v : values)
            parts << QLatin1Char('\'') + valueText(v) + QLatin1Char('\'');
        const bool between = c.op == FilterOperator::Between || c.op == FilterOperator::NotBetween;
        // Values 1 and 5 give "'1' and '5'" for a range, but "('1', '5')" for a list operator. One
        // value stands without brackets, and an empty list gives an empty text because value(0)
        // tolerates a missing index.
        shown = between && parts.size() == 2
            ? parts[0] + QLatin1Char(' ') + widgetText(QStringLiteral("cxSFilterAndCaption"), QStringLiteral("and"))
                + QLatin1Char(' ') + parts[1]
            : (parts.size() > 1 ? QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')')
                                : parts.value(0));
    }
    return text + QLatin1Char(' ') + shown;
}

// Joins the texts of a list's items. The nested flag marks inner lists, which need brackets to
// keep their grouping, while the outermost list stands bare.
QString listText(const FilterItemList &list, const std::function<QString(const QString &)> &caption, bool nested)
{
    QStringList parts;
    for (const FilterItem &item : list.items) {
        if (!item.isList)
            parts << conditionText(item.condition, caption);
        else if (!item.list.isEmpty())
            parts << listText(item.list, caption, true);
    }
    const bool negated =
        list.boolOperator == FilterBoolOperator::NotAnd || list.boolOperator == FilterBoolOperator::NotOr;
    // The negation is written once in front of the brackets, so the word between the parts is the
    // plain operator: NotOr over a and b becomes "NOT (a OR b)".
    const FilterBoolOperator joiner =
        list.boolOperator == FilterBoolOperator::NotOr || list.boolOperator == FilterBoolOperator::Or
        ? FilterBoolOperator::Or
        : FilterBoolOperator::And;
    const BoolInfo &b = info(joiner);
    QString text =
        parts.join(QLatin1Char(' ') + widgetText(QString::fromLatin1(b.textId), QString::fromLatin1(b.defaultText))
                   + QLatin1Char(' '));
    if (negated && !parts.isEmpty())
        return widgetText(QStringLiteral("vynFilterNot"), QStringLiteral("NOT")) + QStringLiteral(" (") + text
            + QLatin1Char(')');
    // A or (b and c) needs the brackets, a single part does not. Negated lists have returned above
    // with brackets of their own.
    if (nested && parts.size() > 1)
        return QLatin1Char('(') + text + QLatin1Char(')');
    return text;
}

// Values keep their type through saving: {"t": type, "v": text}.
QJsonValue saveValue(const QVariant &v)
{
    // Lists are saved as bare arrays, which is how loadValue() tells them from single values.
    if (v.typeId() == QMetaType::QVariantList) {
        QJsonArray array;
        for (const QVariant &e : v.toList())
            array.append(saveValue(e));
        return array;
    }
    QJsonObject o;
    // This test must come before isNull(), which is also true for an invalid variant and would
    // save it as "null".
    if (!v.isValid()) {
        o.insert(QStringLiteral("t"), QStringLiteral("none"));
        return o;
    }
    if (isNull(v)) {
        o.insert(QStringLiteral("t"), QStringLiteral("null"));
        return o;
    }
    QString type;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: type = QStringLiteral("int"); break;
    case QMetaType::Double:
    case QMetaType::Float: type = QStringLiteral("float"); break;
    case QMetaType::QDate: type = QStringLiteral("date"); break;
    case QMetaType::QDateTime: type = QStringLiteral("datetime"); break;
    case QMetaType::Bool: type = QStringLiteral("bool"); break;
    // Types without a case above, unsigned integers among them, are saved by their string form and
    // load as strings.
    default: type = QStringLiteral("text"); break;
    }
    o.insert(QStringLiteral("t"), type);
    o.insert(QStringLiteral("v"),
             type == QStringLiteral("float")
                 ? QString::number(v.toDouble(), 'g', 17)
                 : (type == QStringLiteral("datetime") ? v.toDateTime().toString(Qt::ISODateWithMs) : valueText(v)));
    return o;
}

// Rebuilds a value from its type tag. Input that is neither an array nor an object with a known
// tag ends at the null variant on the last line.
QVariant loadValue(const QJsonValue &j)
{
    if (j.isArray()) {
        QVariantList list;
        const QJsonArray items = j.toArray();
        for (const QJsonValue e : items)
            list << loadValue(e);
        return list;
    }
    const QJsonObject o = j.toObject();
    const QString type = o.value(QStringLiteral("t")).toString();
    const QString text = o.value(QStringLiteral("v")).toString();
    if (type == QStringLiteral("int")) {
        const qlonglong n = text.toLongLong();
        // The tag does not record the width, so the number decides: 2147483647 comes back as an
        // int, 2147483648 as a 64-bit integer.
        return n >= INT_MIN && n <= INT_MAX ? QVariant(int(n)) : QVariant(n);
    }
    if (type == QStringLiteral("float"))
        return text.toDouble();
    if (type == QStringLiteral("date"))
        return QDate::fromString(text, Qt::ISODate);
    if (type == QStringLiteral("datetime"))
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    if (type == QStringLiteral("bool"))
        return text == QStringLiteral("1");
    if (type == QStringLiteral("text"))
        return text;
    if (type == QStringLiteral("none"))
        return QVariant();
    return vyn::rtl::NullVariant();
}

// Writes items in order, because the order counts when two lists are compared. A nested list is
// recognised on loading by its "items" key, so a condition object must not get a key of that name.
QJsonObject saveList(const FilterItemList &list)
{
    QJsonArray items;
    for (const FilterItem &item : list.items) {
        if (item.isList) {
            items.append(saveList(item.list));
            continue;
        }
        const FilterCondition &c = item.condition;
        QJsonObject o;
        o.insert(QStringLiteral("column"), c.column);
        o.insert(QStringLiteral("field"), c.field);
        o.insert(QStringLiteral("operator"), filterOperatorSql(c.op));
        o.insert(QStringLiteral("value"), saveValue(c.value));
        // Left out when empty; loading a missing key gives an empty string again.
        if (!c.displayText.isEmpty())
            o.insert(QStringLiteral("display"), c.displayText);
        items.append(o);
    }
    QJsonObject o;
    o.insert(QStringLiteral("bool"), QString::fromLatin1(info(list.boolOperator).key));
    o.insert(QStringLiteral("items"), items);
    return o;
}

// Returns false at the first unknown keyword or missing items array, and by then the target may be
// partly filled. Callers therefore pass a temporary list and drop it on failure.
bool loadList(const QJsonObject &o, FilterItemList *list)
{
    const QString key = o.value(QStringLiteral("bool")).toString();
    const auto b = std::find_if(std::begin(kBoolOperators), std::end(kBoolOperators),
                                [&](const BoolInfo &i) { return key == QLatin1String(i.key); });
    // An absent or mistyped "bool" reads as an empty string, matches no key and is refused here.
    // An empty items array is accepted.
    if (b == std::end(kBoolOperators) || !o.value(QStringLiteral("items")).isArray())
        return false;
    list->boolOperator = b->op;
    const QJsonArray items = o.value(QStringLiteral("items")).toArray();
    for (const QJsonValue j : items) {
        const QJsonObject item = j.toObject();
        if (item.contains(QStringLiteral("items"))) {
            FilterItemList nested;
            if (!loadList(item, &nested))
                return false;
            list->addList(nested.boolOperator) = std::move(nested);
            continue;
        }
        FilterCondition c;
        // An entry that is not an object becomes an empty object, has no operator word and fails
        // here as well.
        if (!filterOperatorFromSql(item.value(QStringLiteral("operator")).toString(), &c.op))
            return false;
        c.column = item.value(QStringLiteral("column")).toString();
        c.field = item.value(QStringLiteral("field")).toString();
        c.value = loadValue(item.value(QStringLiteral("value")));
        c.displayText = item.value(QStringLiteral("display")).toString();
        list->addCondition(c);
    }
    return true;
}

const QLatin1String kFormat("vyn-filter");

}   // namespace

QString filterOperatorCaption(FilterOperator op)
{
    const OperatorInfo &i = info(op);
    return widgetText(QString::fromLatin1(i.textId), QString::fromLatin1(i.defaultText));
}

QString filterBoolOperatorCaption(FilterBoolOperator op)
{
    const BoolInfo &i = info(op);
    return widgetText(QString::fromLatin1(i.textId), QString::fromLatin1(i.defaultText));
}

QString filterOperatorSql(FilterOperator op)
{
    return QString::fromLatin1(info(op).sql);
}

// The word must match exactly, case included: "LIKE" is found, "like" is not. The target stays
// untouched on failure.
bool filterOperatorFromSql(const QString &word, FilterOperator *op)
{
    const auto it = std::find_if(std::begin(kOperators), std::end(kOperators),
                                 [&](const OperatorInfo &i) { return word == QLatin1String(i.sql); });
    if (it == std::end(kOperators))
        return false;
    *op = it->op;
    return true;
}

// For these operators the filter builder splits the typed text into several values instead of
// parsing it as one.
bool filterOperatorTakesList(FilterOperator op)
{
    return op == FilterOperator::Between || op == FilterOperator::NotBetween || op == FilterOperator::InList
        || op == FilterOperator::NotInList;
}

// Returns the stored copy, not the argument, so the caller can go on editing it. The reference
// should not be kept across later changes to items.
FilterCondition &FilterItemList::addCondition(const FilterCondition &condition)
{
    FilterItem item;
    item.condition = condition;
    items.push_back(std::move(item));
    return items.back().condition;
}

// The returned list is the one inside the new item, so it can be filled in place or assigned as a
// whole. An assignment also replaces the operator given here.
FilterItemList &FilterItemList::addList(FilterBoolOperator op)
{
    FilterItem item;
    item.isList = true;
    item.list.boolOperator = op;
    items.push_back(std::move(item));
    return items.back().list;
}

// Works on this level only; conditions on the column inside nested lists stay. The result tells
// whether the size changed.
bool FilterItemList::removeConditions(const QString &column)
{
    const auto before = items.size();
    std::erase_if(items, [&](const FilterItem &i) { return !i.isList && i.condition.column == column; });
    return items.size() != before;
}

// Finds the first match on this level without looking into nested lists. The pointer leads into
// items and must not outlive the element.
const FilterCondition *FilterItemList::findCondition(const QString &column) const
{
    for (const FilterItem &i : items) {
        if (!i.isList && i.condition.column == column)
            return &i.condition;
    }
    return nullptr;
}

// Order matters: the same conditions in another order make the lists unequal.
bool FilterItemList::operator==(const FilterItemList &other) const
{
    return boolOperator == other.boolOperator && items == other.items;
}

// Compares only the half that isList selects, so leftovers in the other half do not count.
bool FilterItem::operator==(const FilterItem &other) const
{
    return isList == other.isList && (isList ? list == other.list : condition == other.condition);
}

// Criteria without items give an empty text, even under a negated operator.
QString filterCriteriaText(const FilterItemList &criteria, const std::function<QString(const QString &)> &caption)
{
    return listText(criteria, caption, false);
}

QString saveFilterCriteria(const FilterItemList &criteria)
{
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("criteria"), saveList(criteria));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

// Refuses text that is not a JSON object or lacks the format mark, then loads into a local tree.
// The criteria passed in are replaced only after the whole tree has been read.
bool loadFilterCriteria(const QString &text, FilterItemList *criteria)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        return false;
    FilterItemList loaded;
    if (!loadList(root.value(QStringLiteral("criteria")).toObject(), &loaded))
        return false;
    *criteria = std::move(loaded);
    return true;
}

}   // namespace vyn::widgets
