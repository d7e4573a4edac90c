// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbNamedParams.h"

#include "FbSqlText.h"

namespace vyn::fb {

namespace detail {

namespace {

// `from` is the first character after the opening quote; the result is the index just past the
// closing one, or -1 when the text ends first. For 'it''s' with from = 1, the pair at 3 and 4 is
// stepped over and the result is 7.
qsizetype closeQuote(const QString &sql, qsizetype from, QChar quote)
{
    // A doubled quote stands for one inside the text.
    for (qsizetype i = from; i < sql.size(); ++i) {
        if (sql[i] != quote)
            continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote)
            ++i;
        else
            return i + 1;
    }
    return -1;
}

QChar closingDelimiter(QChar open)
{
    switch (open.unicode()) {
    case '(': return u')';
    case '[': return u']';
    case '{': return u'}';
    case '<': return u'>';
    default: return open;
    }
}

}   // namespace

// Expects pos to be inside the text. On None pos is left where it was, so the caller can look at
// the character itself; otherwise pos moves past what was skipped.
Skip skipQuotedOrComment(const QString &sql, qsizetype &pos)
{
    const QChar c = sql[pos];
    const QChar next = pos + 1 < sql.size() ? sql[pos + 1] : QChar();
    // -2 means that nothing to skip starts here, -1 that it starts but has no end.
    qsizetype end = -2;
    if (c == u'\'' || c == u'"') {
        end = closeQuote(sql, pos + 1, c);
    } else if ((c == u'q' || c == u'Q') && next == u'\'' && pos + 2 < sql.size()
               && (pos == 0 || !(sql[pos - 1].isLetterOrNumber() || sql[pos - 1] == u'_'))) {
        // q'<delimiter>text<closing delimiter>'
        const QString closing = QString(closingDelimiter(sql[pos + 2])) + u'\'';
        // A quote inside the text does not end it, as only the delimiter and quote together do: in
        // q'{it's}' the pair is found at 7, so end is 9.
        const qsizetype at = sql.indexOf(closing, pos + 3);
        end = at < 0 ? -1 : at + 2;
    } else if (c == u'-' && next == u'-') {
        // A line comment on the last line needs no newline to be complete, so it ends with the
        // text and is not Unterminated.
        const qsizetype at = sql.indexOf(u'\n', pos);
        end = at < 0 ? sql.size() : at + 1;
    } else if (c == u'/' && next == u'*') {
        const qsizetype at = sql.indexOf(QStringLiteral("*/"), pos + 2);
        end = at < 0 ? -1 : at + 2;
    }
    if (end == -2)
        return Skip::None;
    if (end == -1) {
        pos = sql.size();
        return Skip::Unterminated;
    }
    pos = end;
    return Skip::Done;
}

}   // namespace detail

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

}   // namespace

FbNamedSql parseNamedParameters(const QString &sql)
{
    FbNamedSql result;
    result.sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype start = i;
        // An unterminated text is copied to the end unchanged, just like a finished one, so
        // nothing in it is taken for a parameter.
        if (detail::skipQuotedOrComment(sql, i) != detail::Skip::None) {
            result.sql += QStringView(sql).mid(start, i - start);
            continue;
        }
        const QChar c = sql[i];
        // Both colons are consumed together; otherwise the second one in "a::b" would start a
        // parameter named B.
        if (c == u':' && i + 1 < sql.size() && sql[i + 1] == u':') {
            result.sql += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            // With ":id" and ":Id" in one text, names holds ID twice, one entry for each mark.
            result.names << sql.mid(i + 1, end - i - 1).toUpper();
            result.sql += u'?';
            i = end;
        } else {
            // The empty entry keeps names in step with the marks, so that names[n] belongs to the
            // n-th "?".
            if (c == u'?')
                result.names << QString();
            result.sql += c;
            ++i;
        }
    }
    return result;
}

}   // namespace vyn::fb
