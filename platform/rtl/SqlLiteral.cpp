// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlLiteral.h"

#include "WholeMatch.h"

namespace vyn::rtl {

// Quotes text for SQL statements and tells integers, numbers and column names apart with
// whole-text patterns, each built once on first use.
QString sqlQuoted(const QString &text, const QString &quote, const QString &twins)
{
    QString inner = text;
    // With "'" as twins, O'Neil becomes O''Neil; the quote itself is doubled only when twins
    // contains it.
    for (const QChar c : twins)
        inner.replace(c, QString(2, c));
    return quote + inner + quote;
}

bool isSqlInteger(const QString &text)
{
    static const QRegularExpression re = wholeTextPattern(QStringLiteral("[+-]?[0-9]+"));
    return re.match(text).hasMatch();
}

bool isSqlNumber(const QString &text)
{
    // Takes "12.", ".5" and "1e-3", but not a lone "." or "e5".
    static const QRegularExpression re =
        wholeTextPattern(QStringLiteral("[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    return re.match(text).hasMatch();
}

bool isSqlColumnReference(const QString &text, const std::function<bool(const QString &)> &isColumn)
{
    static const QRegularExpression re = wholeTextPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    // An empty isColumn gives false before it could be called.
    return isColumn && re.match(text).hasMatch() && isColumn(text);
}

}   // namespace vyn::rtl
