// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filter criteria to SQL condition text: " ( ", per condition " ( " ... " ) ", nested lists with
// their own brackets, the list's connector between items, " ) ". An empty list gives " (  ) ",
// the marker callers take for "no filter". Callers differ only through the options.
//
// Negated lists (NOT AND, NOT OR) are written " NOT" + the list's text with AND / OR between
// items; a nested list without conditions is left out with its connector; NOT BETWEEN is written
// like BETWEEN. Values reach the text only through `literal`. A condition whose field is no column
// name (an identifier, optionally with its table's) is left out with a WARNING line.

#include "FilterCriteria.h"
#include "vynwidgets_export.h"

#include <QChar>
#include <QStringList>
#include <functional>

namespace vyn::widgets {

// The text of an empty criteria list.
VYNWIDGETS_EXPORT QString emptyFilterSql();

struct FilterSqlOptions
{
    // The field expression of a condition (default: its bound field).
    std::function<QString(const FilterCondition &)> fieldExpression;
    // The field-type name handed to `literal` (default: "").
    std::function<QString(const FilterCondition &)> typeName;
    // The SQL literal of a value text of that type (default: quoted text, numbers of
    // "FT_INT"/"FT_FLOAT" fields as they are).
    std::function<QString(const QString &text, const QString &typeName)> literal;
    // The text of a non-null value (default: locale-neutral, dates as yyyy-MM-dd).
    std::function<QString(const QVariant &)> valueToText;
    // Applied to the value text right after it is read (e.g. upper case); not to BETWEEN bounds.
    std::function<QString(const QString &)> valueText;
    // The view's wildcards, replaced by "%" and "_" in LIKE and NOT LIKE values (a null QChar: none).
    QChar percentWildcard = QLatin1Char('*');
    QChar underscoreWildcard = QLatin1Char('?');
};

VYNWIDGETS_EXPORT QString filterToSql(const FilterItemList &criteria, const FilterSqlOptions &options = {});

// The criteria's own text form in SQL words: values as typed (wildcards kept), text quoted,
// numbers bare, dates and date-times in `dateFormat` (FormatDateTime tokens, "/" written as is).
VYNWIDGETS_EXPORT QString filterCriteriaSqlText(const FilterItemList &criteria, const QString &dateFormat);

// The default literal: quoted (quotes doubled), numbers of number types unquoted.
VYNWIDGETS_EXPORT QString defaultSqlLiteral(const QString &text, const QString &typeName);

// Comma text of a string list (elements with blanks, commas or quotes in double quotes) and its
// reading (double quotes enclose an element, unquoted blanks also separate).
VYNWIDGETS_EXPORT QString commaText(const QStringList &items);
VYNWIDGETS_EXPORT QStringList splitCommaText(const QString &text);

}   // namespace vyn::widgets
