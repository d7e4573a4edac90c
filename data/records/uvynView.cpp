// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynView.h"

#include "uvynDbEngine.h"
#include "uvynDbTech.h"
#include "uvynDbTechIBC.h"
#include "uvynFunkcje.h"
#include "uvynKeyTable.h"
#include "uvynPodzapytanie.h"
#include "vynStringList.h"
#include "SqlLiteral.h"
#include "WholeMatch.h"

#include <QRegularExpression>

using namespace vynSqlGlobal;

namespace {

const QString kWhere = QStringLiteral(" WHERE ");
const QString kAnd = QStringLiteral(" AND ");

// Lines as a string list's text splits them: CR, LF or CRLF; a final break adds no line.
QStringList lines(const QString &text)
{
    // The CRLF pair stands first in the alternation so that it counts as one break; with the lone
    // CR tried first, "1\r\n2" would split into "1", "" and "2".
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = text.split(breaks);
    // "1\n2\n" splits into "1", "2" and "", and the last part is dropped here. Just one part goes,
    // so "1\n\n" still yields "1" and an empty line, while an empty text yields an empty list.
    if (!result.isEmpty() && result.constLast().isEmpty())
        result.removeLast();
    return result;
}

// The pattern asks for a colon, a letter or underscore, then letters, digits, _ or $: ":ID_1"
// fits, ":1" does not. condition() writes a matching value into the statement without quoting it.
bool isParameterReference(const QString &value)
{
    static const QRegularExpression re = vyn::rtl::wholeTextPattern(QStringLiteral(":[A-Za-z_][A-Za-z0-9_$]*"));
    return re.match(value).hasMatch();
}

// An empty base means that the keyword is still owed; a base with text is taken to bring its own "
// WHERE ", so the clause that grew from it is returned as it stands.
QString finishWhere(const QString &clause, const QString &base)
{
    return base.isEmpty() ? kWhere + clause : clause;
}

// Integer keys of a list long enough for the key table, read on the back-end's connection: the
// condition through the table, or "" to keep the IN list.
QString keyTableCondition(const QString &field, const QStringList &parts, TvynDbTech *tech)
{
    // The cast gives null both for a null back-end and for one of another kind, and either way the
    // caller falls back to the IN list.
    const auto *firebird = dynamic_cast<TvynDbTechIBC *>(tech);
    // A list of exactly the threshold size still stays an IN list.
    if (parts.size() <= vyn::data::kKeyTableThreshold || !firebird || !firebird->MainConnection())
        return QString();
    QList<qint64> keys;
    keys.reserve(parts.size());
    for (const QString &part : parts) {
        bool ok = false;
        keys << part.trimmed().toLongLong(&ok);
        // One part that is empty, not a whole number or beyond 64 bits gives up the table for the
        // entire list, so that no key is silently left out.
        if (!ok)
            return QString();
    }
    return vyn::data::KeyTableCondition(*firebird->MainConnection(), field, keys);
}

}   // namespace

TvynView::TvynView(const QString &name, const TvynFieldMap &fields, const QString &primaryKey, TvynDbEngine *engine,
                   TvynDbTech *tech)
    : TvynDbObject(name, engine, tech),
      Fields(fields),
      PrimaryKey(primaryKey)
{}

TvynView::~TvynView() = default;

// The pointer leads into Fields, so it lasts only as long as that entry and this object. The
// spelling as given wins; "id" is looked up as "id" first and then as "ID", but a key stored as
// "Id" is not found through "ID".
const TvynDbFieldDescription *TvynView::description(const QString &field) const
{
    auto it = Fields.find(field);
    if (it == Fields.end())
        it = Fields.find(field.toUpper());
    return it != Fields.end() ? &it->second : nullptr;
}

QString TvynView::getDescription(const QString &field) const
{
    const TvynDbFieldDescription *d = description(field);
    return d ? d->Description : QString();
}

bool TvynView::FieldExists(const QString &field) const
{
    return description(field) != nullptr;
}

bool TvynView::IsType(const QString &field, vynDbFieldTypes type) const
{
    const TvynDbFieldDescription *d = description(field);
    return d && d->Type == type;
}

QString TvynView::getPrimaryKey() const
{
    return PrimaryKey;
}

// A column without a description gets dbfDefault instead of an error, so a condition on it can
// still be built.
vynDbFieldTypes TvynView::typeOf(const QString &field) const
{
    const TvynDbFieldDescription *d = description(field);
    return d ? d->Type : dbfDefault;
}

QString TvynView::MakeWhere(const TvynRecord *values, const QString &base) const
{
    if (!values || values->empty())
        return base;
    const TvynDbEngine *engine = getDbE();
    // The clause starts as a copy of base, which itself stays untouched: finishWhere needs the
    // original to decide whether the keyword must be put in front.
    QString clause = base;
    for (const auto &[column, value] : *values)
        TvynFunkcje::Joiner(clause,
                            engine->ColumnName(column) + engine->getOperator(woEqual)
                                + comparedValue(value, typeOf(column), false),
                            kAnd);
    return finishWhere(clause, base);
}

// Builds the text of one condition, without a leading WHERE or AND; MakeWhere joins the results.
// The operator picks the form: a list, a range, a null test, or a plain comparison for the rest.
QString TvynView::condition(const QString &column, const TvynDbWhereConditions &c) const
{
    const TvynDbEngine *engine = getDbE();
    // Upper case is applied to the column and to the value alike; changing just one side would
    // make mixed-case data fail to match.
    const QString field = c.UpperCase ? engine->UpperCaseField(engine->ColumnName(column)) : engine->ColumnName(column);
    const QString value = c.UpperCase ? c.Value.toUpper() : c.Value;
    // AsText overrides the column's described type. An integer column is then compared as text:
    // its list lines are not split at commas and the key table is not tried.
    const int type = c.AsText ? dbfText : typeOf(column);

    switch (c.Operator) {
    case woIn: {
        // The subselect goes in from c.Value, not from the upper-cased copy, so that quoted texts
        // inside it keep their case.
        if (c.Value2 == vynSubSelectCondition)
            return field + QStringLiteral(" IN ( ") + c.Value + QStringLiteral(" )");
        QStringList parts;
        // For an integer column "1,2\n3" gives the three parts 1, 2 and 3; for other types a comma
        // belongs to the value, so "Smith, J" stays one item.
        for (const QString &line : lines(value))
            // A line may carry several integer keys joined by commas.
            parts << (type == dbfInteger ? line.split(u',') : QStringList{line});
        if (type == dbfInteger) {
            const QString joined = keyTableCondition(field, parts, getDbT());
            if (!joined.isEmpty())
                return joined;
        }
        QStringList items;
        for (const QString &part : parts)
            items << engine->WhereValue(part, type, false);
        // Firebird does not accept an IN with nothing between the parentheses, so even an empty
        // list needs one item.
        if (items.isEmpty())
            items << engine->NullForm;   // an empty list matches no row
        // Firebird takes at most 1,500 values in one list: longer lists go in OR-joined groups.
        constexpr qsizetype kGroup = 1000;
        if (items.size() <= kGroup)
            return field + QStringLiteral(" IN ( ") + items.join(QStringLiteral(", ")) + QStringLiteral(" )");
        QStringList groups;
        // 2500 items give groups of 1000, 1000 and 500; mid() stops at the end of the list, so the
        // last group needs no special case.
        for (qsizetype i = 0; i < items.size(); i += kGroup)
            groups << field + QStringLiteral(" IN ( ") + items.mid(i, kGroup).join(QStringLiteral(", "))
                    + QStringLiteral(" )");
        // The outer parentheses hold the OR-joined groups together. MakeWhere joins conditions
        // with AND, which binds tighter than OR and would otherwise attach to a single group.
        return QStringLiteral("( ") + groups.join(QStringLiteral(" OR ")) + QStringLiteral(" )");
    }
    case woBetween: {
        // The upper bound gets the same case treatment as the field and the lower bound. BETWEEN
        // includes both ends, and a lower bound above the upper one matches no row.
        const QString upper = c.UpperCase ? c.Value2.toUpper() : c.Value2;
        return field + QStringLiteral(" BETWEEN ") + comparedValue(value, type, false) + QStringLiteral(" AND ")
            + comparedValue(upper, type, false);
    }
    // Null tests have no right-hand side, so Value and Value2 play no part here.
    case woIsNull:
    case woIsNotNull: return field + engine->getOperator(c.Operator);
    default: {
        const QString op = engine->getOperator(c.Operator);
        // A master-detail condition keeps a reference such as ":ID" bare, so that it acts as a
        // parameter; written as a literal it would be compared as the text ":ID". A value of
        // another shape falls through to the ordinary literal.
        if (c.Value2 == vynMasterDetailCondition && isParameterReference(value))
            return field + op + value;
        return field + op + comparedValue(value, type, c.Operator == woLike);
    }
    }
}

QString TvynView::comparedValue(const QString &value, int type, bool like) const
{
    const TvynDbEngine *engine = getDbE();
    bool number = false;
    // The literal is made first because the same call reports through number whether the value
    // reads as a number; the column test below relies on that answer.
    const QString literal = engine->WhereValue(value, type, like, &number);
    const bool numeric = type == dbfInteger || type == dbfDecimal;
    // In an integer column "12" stays a literal, while a name that FieldExists knows becomes that
    // column, written in upper case. For a text column the value is left a literal even when it
    // equals a column name.
    if (numeric && !number
        && vyn::rtl::isSqlColumnReference(value, [this](const QString &name) { return FieldExists(name); }))
        return engine->ColumnName(value.toUpper());
    return literal;
}

QString TvynView::MakeWhere(const TvynConditions *conditions, const QString &base) const
{
    if (!conditions || conditions->empty())
        return base;
    QString clause = base;
    for (const auto &[column, c] : *conditions)
        TvynFunkcje::Joiner(clause, condition(column, c), kAnd);
    return finishWhere(clause, base);
}

// Going through MakeWhere gives the key the literal form of its column's type. With an empty base
// the result starts with " WHERE ", ready to be appended to a table name.
QString TvynView::pkWhere(const QString &pkValue) const
{
    const TvynRecord key{{PrimaryKey, pkValue}};
    return MakeWhere(&key, QString());
}

int TvynView::RecordCount(const QString &where, TvynDbTech *t)
{
    // The where text follows the name directly, so it must bring its own leading space, as
    // MakeWhere's result does. COUNT over the key column counts the rows whose key is not null.
    // LastSql is stored before the run and so can still be read after a failure.
    LastSql = QStringLiteral("SELECT COUNT(") + PrimaryKey + QStringLiteral(") FROM ") + getName() + where;
    QString value;
    const int result = tech(t)->SelField(LastSql, value, false);
    if (result < 0)
        return -1;
    return value.toInt();
}

// A failed count comes back as -1 and therefore reads as false, the same as no matching row.
bool TvynView::RecExists(const QString &where, TvynDbTech *t)
{
    return RecordCount(where, t) > 0;
}

bool TvynView::PkExists(const QString &pkValue, TvynDbTech *t)
{
    return RecExists(pkWhere(pkValue), t);
}

int TvynView::SelectFieldWhere(QString &out, const QString &field, const QString &where, TvynDbTech *t)
{
    LastSql = QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + getName() + where;
    return tech(t)->SelField(LastSql, out, false);
}

int TvynView::SelectFieldPk(QString &out, const QString &field, const QString &pkValue, TvynDbTech *t)
{
    return SelectFieldWhere(out, field, pkWhere(pkValue), t);
}

int TvynView::SelectPkValue(const QString &where, TvynDbTech *t)
{
    QString text;
    const int result = SelectFieldWhere(text, PrimaryKey, where, t);
    // Zero and negative results are passed on unchanged; the text is converted to a key only after
    // a positive result.
    if (result <= 0)
        return result;
    return text.trimmed().toInt();
}

int TvynView::SelectListWhere(vyn::data::StringList *list, const QString &field, const QString &where, bool withPk,
                              bool distinct, bool addEmpty, TvynDbTech *t)
{
    return SelectListWhereOrder(list, field, where, QString(), withPk, distinct, addEmpty, t);
}

int TvynView::SelectListWhereOrder(vyn::data::StringList *list, const QString &field, const QString &where,
                                   const QString &order, bool withPk, bool distinct, bool addEmpty, TvynDbTech *t)
{
    QString effectiveWhere = where;
    // With the key asked for, this filter is skipped and rows with a null or empty field stay in
    // the list.
    if (!withPk) {
        // Leave out nulls and, for text columns, empty texts.
        TvynConditions skip;
        skip.emplace(field, TvynDbWhereConditions(woIsNotNull, QString(), QString(), false, false));
        if (IsType(field, dbfText))
            skip.emplace(field, TvynDbWhereConditions(woNotEqual, QString(), QString(), false, false));
        effectiveWhere = MakeWhere(&skip, where);
    }
    // DISTINCT covers all selected columns: with withPk the pair of field and key must be unique,
    // so one text held by two records appears twice.
    LastSql = QStringLiteral("SELECT ") + (distinct ? QStringLiteral("DISTINCT ") : QString()) + field
        + (withPk ? QStringLiteral(", ") + PrimaryKey : QString()) + QStringLiteral(" FROM ") + getName()
        + effectiveWhere + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
    list->clear();
    const int result = tech(t)->SelList(LastSql, list, withPk, false);
    // The empty entry goes to the end, only when rows were found and none is empty already. Its
    // object is -1 where the others carry keys, else 0. The returned result does not count it.
    if (result > 0 && addEmpty && list->indexOf(QString()) < 0)
        list->add(QString(), withPk ? -1 : 0);
    return result;
}

int TvynView::SelectRecordWhereFields(TvynRecord *record, const QString &fields, const QString &where, bool clear,
                                      TvynDbTech *t)
{
    // With clear false the record keeps its earlier content going into the read, which lets a
    // caller gather several reads in one record.
    if (clear)
        record->clear();
    LastSql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") + getName() + where;
    return tech(t)->SelRecord(LastSql, record, false);
}

int TvynView::SelectRecordWhere(TvynRecord *record, const QString &where, bool clear, TvynDbTech *t)
{
    return SelectRecordWhereFields(record, QStringLiteral("*"), where, clear, t);
}

int TvynView::SelectRecordPk(TvynRecord *record, const QString &pkValue, bool clear, TvynDbTech *t)
{
    return SelectRecordWhere(record, pkWhere(pkValue), clear, t);
}

int TvynView::SelectRecordEqual(TvynRecord *record, const QString &column, const QString &value, bool clear,
                                TvynDbTech *t)
{
    if (clear)
        record->clear();
    // A parameter can stand for a value but not for a column name, so the name goes into the text
    // and must first be one this object describes. The record has already been cleared by then if
    // clear was set.
    if (!FieldExists(column))
        return -1;
    // LastSql shows the "?" and not the value that was looked up.
    LastSql = QStringLiteral("SELECT * FROM ") + getName() + kWhere + column + QStringLiteral(" = ?");
    return tech(t)->SelRecordBound(LastSql, QVariantList{value}, record);
}

int TvynView::SelectRecordSet(TvynRecordSet *records, const QString &where, const QString &order, bool clear,
                              TvynDbTech *t)
{
    if (clear)
        records->clear();
    LastSql = QStringLiteral("SELECT * FROM ") + getName() + where
        + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order);
    return tech(t)->SelRecordSet(LastSql, records, false);
}

// No position between rows is kept in this object: the same where gives the same statement on each
// call, and stepping and the eof flag are left to SelNextRecord.
int TvynView::SelectRecordNextWhere(TvynRecord *record, const QString &where, bool &eof, bool clear, TvynDbTech *t)
{
    if (clear)
        record->clear();
    LastSql = QStringLiteral("SELECT * FROM ") + getName() + where;
    return tech(t)->SelNextRecord(LastSql, record, eof, false);
}
