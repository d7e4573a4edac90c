// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filter criteria of a view: a tree of item lists (AND, OR, NOT AND, NOT OR) whose items are
// conditions or nested lists. A condition names its view column and the bound field, an
// operator, a value (a QVariantList for BETWEEN, IN and their negations) and the value's text as
// the user saw it. Plain values, copied freely; no Qt Widgets.

#include "vynwidgets_export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace vyn::widgets {

enum class FilterOperator {
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Like,
    NotLike,
    Between,
    NotBetween,
    InList,
    NotInList,
    IsNull,   // the empty tests: SQL "IS" / "IS NOT" followed by NULL
    IsNotNull,
};

// Codes as stored: 0 AND, 1 OR, 2 NOT AND, 3 NOT OR.
enum class FilterBoolOperator { And = 0, Or = 1, NotAnd = 2, NotOr = 3 };

// The SQL word of an operator ("=", "<>", ..., "LIKE", "BETWEEN", "IN", "IS", "IS NOT").
VYNWIDGETS_EXPORT QString filterOperatorSql(FilterOperator op);
// The operator of an SQL word; false when the word is none of them.
VYNWIDGETS_EXPORT bool filterOperatorFromSql(const QString &word, FilterOperator *op);
// The captions of operators in the widgets' texts ("jest równe", "ORAZ"...).
VYNWIDGETS_EXPORT QString filterOperatorCaption(FilterOperator op);
VYNWIDGETS_EXPORT QString filterBoolOperatorCaption(FilterBoolOperator op);
// Whether the operator takes a list of values.
VYNWIDGETS_EXPORT bool filterOperatorTakesList(FilterOperator op);

struct FilterCondition
{
    QString column;   // the view column's name
    QString field;    // the field it is bound to
    FilterOperator op = FilterOperator::Equal;
    QVariant value;        // QVariantList for several values
    QString displayText;   // the value as shown to the user ("" = from the value)

    bool operator==(const FilterCondition &other) const = default;
};

struct FilterItem;

struct VYNWIDGETS_EXPORT FilterItemList
{
    FilterBoolOperator boolOperator = FilterBoolOperator::And;
    std::vector<FilterItem> items;

    bool isEmpty() const { return items.empty(); }
    FilterCondition &addCondition(const FilterCondition &condition);
    FilterItemList &addList(FilterBoolOperator op);
    // Removes the top-level conditions on `column`; true when any was removed.
    bool removeConditions(const QString &column);
    // The first top-level condition on `column`, or null.
    const FilterCondition *findCondition(const QString &column) const;
    void clear();

    bool operator==(const FilterItemList &other) const;
};

struct VYNWIDGETS_EXPORT FilterItem
{
    bool isList = false;
    FilterCondition condition;   // when !isList
    FilterItemList list;         // when isList

    bool operator==(const FilterItem &other) const;
};

// Here, where the element type is complete (a vector's clear() needs it).
inline void FilterItemList::clear()
{
    items.clear();
}

// Readable text of the criteria in the widgets' (Polish) texts, e.g.
// "Nazwa pasuje do '%ab%' ORAZ (Ilość jest większe od 5 LUB Ilość jest puste)".
// `caption` gives a column's caption (the column name when not given).
VYNWIDGETS_EXPORT QString filterCriteriaText(const FilterItemList &criteria,
                                             const std::function<QString(const QString &column)> &caption = {});

// Saving and loading criteria as text (a JSON document of ours). Loading fails (false, `criteria`
// untouched) on a text that is not such a document.
VYNWIDGETS_EXPORT QString saveFilterCriteria(const FilterItemList &criteria);
VYNWIDGETS_EXPORT bool loadFilterCriteria(const QString &text, FilterItemList *criteria);

}   // namespace vyn::widgets

Q_DECLARE_METATYPE(vyn::widgets::FilterItemList)
