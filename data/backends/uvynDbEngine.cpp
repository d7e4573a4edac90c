// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbEngine.h"

#include "Convert.h"
#include "Regional.h"
#include "SqlLiteral.h"

#include <QDateTime>
#include <QSet>

using namespace vynSqlGlobal;

// Turns field values given as text into SQL for one of two dialects, Firebird (IBX6_0) or Jet
// (JET4_0). SetDbEngine fills the quoting, escaping and format settings that the other methods
// read, so it must run first. InsertValue and WhereValue choose by column type and build literals
// through number, temporal, quoted and likePattern. BoundValue follows the insert rules but
// returns a QVariant for a bound parameter. Bad input is reported through the optional ok flag,
// together with the null form or an invalid QVariant.
TvynDbEngine::TvynDbEngine(QObject *owner) : QObject(owner)
{}

// Settings common to both dialects are assigned first, then the switch fills the rest. Each case
// assigns or clears the same set of members, so an object can change engines without keeping
// anything from the former one; a new member needs a line in both cases.
void TvynDbEngine::SetDbEngine(TDbEngine value)
{
    m_dbEngine = value;
    // The position in this list is the code that getOperator takes, 0 to 11, so reordering changes
    // the meaning of codes and a new entry needs a higher bound there.
    m_operators = {QStringLiteral("="),
                   QStringLiteral("<>"),
                   QStringLiteral(">"),
                   QStringLiteral(">="),
                   QStringLiteral("<"),
                   QStringLiteral("<="),
                   QStringLiteral(" BETWEEN a AND b"),
                   QStringLiteral(" LIKE "),
                   QStringLiteral(" STARTING WITH "),
                   QStringLiteral(" IN ( a )"),
                   QStringLiteral(" IS NULL"),
                   QStringLiteral(" IS NOT NULL")};
    // Marker that stands for NULL in a text value. InsertValue and BoundValue test for it before
    // looking at the type, so a text column cannot receive this exact text through them.
    NullValue = QStringLiteral("_@NULL");
    DecimalSep = QStringLiteral(".");
    // A copy taken now: a later change of the regional settings is seen only after another call of
    // SetDbEngine.
    m_localeDecimalSep = QString(vyn::rtl::regionalSettings().decimalSeparator);

    switch (value) {
    case IBX6_0:
        Separator = QStringLiteral(",");
        Suite = TwinsInsert = TwinsWhere = QStringLiteral("'");
        // Firebird's LIKE knows only % and _; they and the escape character itself are escaped.
        SpecCharsWhere = QStringLiteral("%_\\");
        // The letter a is a placeholder that likePattern swaps for the special character, so %
        // becomes \%.
        SpecCharsTreating = QStringLiteral("\\a");
        // Firebird has no default escape character in LIKE, so without this clause the backslashes
        // would be matched as text.
        LikeEscape = QStringLiteral(" ESCAPE '\\'");
        NullForm = QStringLiteral("NULL");
        // Firebird reads a date with slashes as month first: 4 July 2024 has to be written
        // 07/04/2024.
        DateFormatInsert = DateFormatWhere = QStringLiteral("mm'/'dd'/'yyyy");
        // An empty function makes WhereValue return the bare literal.
        DateFunctionWhere.clear();
        TimeFormatInsert = TimeFormatWhere = QStringLiteral("hh':'nn':'ss");
        UpperCaseFunction = QStringLiteral("UPPER(a)");
        break;
    case JET4_0:
        Separator = QStringLiteral(",");
        Suite = TwinsInsert = TwinsWhere = QStringLiteral("'");
        SpecCharsWhere = QStringLiteral("[]%-_^");
        // Here % becomes [%], a one-character class, which is why no ESCAPE clause follows.
        SpecCharsTreating = QStringLiteral("[a]");
        LikeEscape.clear();
        NullForm = QStringLiteral("'NULL'");
        // Empty formats make temporal quote the caller's text as it is, without parsing it;
        // insertPattern reports the same to BoundValue.
        DateFormatInsert.clear();
        DateFormatWhere.clear();
        DateFunctionWhere = QStringLiteral("CDATE(a)");
        TimeFormatInsert.clear();
        TimeFormatWhere.clear();
        UpperCaseFunction = QStringLiteral("UCASE(a)");
        break;
    }
}

// Codes outside 1 to 11, negative ones included, fall back to "=". For example, 7 gives " LIKE "
// and 12 gives "=".
QString TvynDbEngine::getOperator(int op) const
{
    return op >= 1 && op <= 11 ? m_operators[size_t(op)] : m_operators[0];
}

QString TvynDbEngine::quoted(const QString &value, const QString &twins) const
{
    return vyn::rtl::sqlQuoted(value, Suite, twins);
}

// Normalizes and checks a number. With a decimal comma in the regional settings, "1 234,50"
// becomes 1234.50; text that already uses a dot passes too, since only the regional separator is
// replaced.
QString TvynDbEngine::number(const QString &value, bool decimal, bool *ok) const
{
    QString text = value;
    text.remove(QChar(u' '));
    // Integers skip this step, so a decimal separator in them is left for the check below to
    // judge.
    if (decimal && !m_localeDecimalSep.isEmpty() && m_localeDecimalSep != DecimalSep)
        text.replace(m_localeDecimalSep, DecimalSep);
    // The result enters the statement without quotes, so only text that passes this check may be
    // returned.
    const bool valid = decimal ? vyn::rtl::isSqlNumber(text) : vyn::rtl::isSqlInteger(text);
    if (ok)
        *ok = valid;
    // A rejected number looks the same as a real NULL; ok is what tells the two apart.
    return valid ? text : NullForm;
}

// Parses the text and writes it again in the engine's format. For Firebird, 4 July 2024 15:30
// gives '07/04/2024 15:30:00' as a date with time and '07/04/2024' as a date.
QString TvynDbEngine::temporal(const QString &value, int type, Use use, bool *ok) const
{
    const QString &dateFormat = use == Use::Insert ? DateFormatInsert : DateFormatWhere;
    const QString &timeFormat = use == Use::Insert ? TimeFormatInsert : TimeFormatWhere;
    const QString &twins = use == Use::Insert ? TwinsInsert : TwinsWhere;
    QString pattern;
    switch (type) {
    case dbfDate: pattern = dateFormat; break;
    case dbfTime: pattern = timeFormat; break;
    default:
        // Both halves are needed; if either format is empty the pattern stays empty and the text
        // is quoted unparsed.
        if (!dateFormat.isEmpty() && !timeFormat.isEmpty())
            pattern = dateFormat + u' ' + timeFormat;
        break;
    }
    if (ok)
        *ok = true;
    // On this path ok stays true whatever the text holds, because nothing has been read yet.
    if (pattern.isEmpty())
        return quoted(value, twins);

    QDateTime moment;
    bool read = false;
    if (type == dbfDate) {
        QDate date;
        read = vyn::rtl::TryStrToDate(value, date);
        // FormatDateTime takes a date with time, so a plain date gets midnight. An unreadable date
        // leaves an invalid moment, which the test below discards.
        moment = QDateTime(date, QTime(0, 0));
    } else {
        read = vyn::rtl::TryStrToDateTime(value, moment);
    }
    if (!read) {
        if (ok)
            *ok = false;
        return NullForm;
    }
    return quoted(vyn::rtl::FormatDateTime(pattern, moment), twins);
}

// Makes a LIKE pattern in which the value's own wildcards match literally. For Firebird, O'Neil 5%
// becomes 'O''Neil 5\%' ESCAPE '\'. No wildcard is added, so the pattern matches the whole text.
QString TvynDbEngine::likePattern(const QString &value) const
{
    QString text;
    text.reserve(value.size() + 8);
    for (const QChar c : value) {
        // Each character is handled once, in one pass, so an escape character just added is not
        // escaped again.
        if (SpecCharsWhere.contains(c))
            text += QString(SpecCharsTreating).replace(QChar(u'a'), c);
        else if (TwinsWhere.contains(c))
            text += QString(2, c);
        else
            text += c;
    }
    return Suite + text + Suite + LikeEscape;
}

QString TvynDbEngine::InsertValue(const QString &value, int type, bool *ok) const
{
    if (ok)
        *ok = true;
    // A number or date left empty is no value: NULL, as is the null marker.
    const bool numberOrDate =
        type == dbfInteger || type == dbfDecimal || type == dbfDate || type == dbfTime || type == dbfDateTime;
    // Blank text in a text column is not NULL: it goes on to be quoted as an empty or blank
    // string.
    if (value == NullValue || (numberOrDate && value.trimmed().isEmpty()))
        return NullForm;
    switch (type) {
    case dbfInteger: return number(value, false, ok);
    case dbfDecimal: return number(value, true, ok);
    case dbfDate:
    case dbfTime:
    case dbfDateTime: return temporal(value, type, Use::Insert, ok);
    default: return quoted(value, TwinsInsert);   // text, and any column of unknown type
    }
}

// Tells whether temporal would find a pattern for this type on insert. The two must choose alike,
// or a bound value and a literal would treat the same date differently.
bool TvynDbEngine::insertPattern(int type) const
{
    switch (type) {
    case dbfDate: return !DateFormatInsert.isEmpty();
    case dbfTime: return !TimeFormatInsert.isEmpty();
    default: return !DateFormatInsert.isEmpty() && !TimeFormatInsert.isEmpty();
    }
}

// Counterpart of InsertValue for bound parameters: the same inputs count as NULL, but the value is
// neither quoted nor escaped. The flag is gathered in valid and handed out once at the end.
QVariant TvynDbEngine::BoundValue(const QString &value, int type, bool *ok) const
{
    bool valid = true;
    const bool numberOrDate =
        type == dbfInteger || type == dbfDecimal || type == dbfDate || type == dbfTime || type == dbfDateTime;
    QVariant bound;
    if (value == NullValue || (numberOrDate && value.trimmed().isEmpty())) {
        // NULL: the invalid QVariant
    } else if (type == dbfInteger || type == dbfDecimal) {
        // On failure number returns the null form, which is dropped here: bound stays invalid. Of
        // good values, "12.50" is bound as text and "1.5e3" as the double 1500.
        const QString text = number(value, type == dbfDecimal, &valid);
        // A literal with an exponent is a double to the server; any other keeps every digit.
        if (valid)
            bound = text.contains(u'e', Qt::CaseInsensitive) ? QVariant(text.toDouble()) : QVariant(text);
    } else if (numberOrDate && insertPattern(type)) {
        QDateTime moment;
        if (type == dbfDate) {
            QDate date;
            valid = vyn::rtl::TryStrToDate(value, date);
            bound = date;
        } else {
            valid = vyn::rtl::TryStrToDateTime(value, moment);
            // Cuts off milliseconds, so the bound value carries whole seconds like the hh:nn:ss
            // literal.
            const QTime seconds(moment.time().hour(), moment.time().minute(), moment.time().second());
            bound = type == dbfTime ? QVariant(seconds) : QVariant(QDateTime(moment.date(), seconds));
        }
        // A QVariant that holds an invalid QDate still counts as valid itself, so it has to be
        // replaced to become NULL.
        if (!valid)
            bound = QVariant();
    } else {
        bound = value;   // text, a column of unknown type, a date without an insert format
    }
    if (ok)
        *ok = valid;
    return bound;
}

// Builds the right-hand side of a condition. The like flag matters only for dbfText; other types
// ignore it. The null marker has no special meaning here: in a text column it is quoted like any
// other value.
QString TvynDbEngine::WhereValue(const QString &value, int type, bool like, bool *ok) const
{
    if (ok)
        *ok = true;
    switch (type) {
    case dbfInteger: return number(value, false, ok);
    case dbfDecimal: return number(value, true, ok);
    case dbfDate:
    case dbfTime:
    case dbfDateTime: {
        // Kept in a local because ok may be null, while the choice below needs the outcome anyway.
        bool read = true;
        const QString literal = temporal(value, type, Use::Where, &read);
        if (ok)
            *ok = read;
        // A failed read gives the null form, which must not be wrapped in the conversion function.
        if (DateFunctionWhere.isEmpty() || !read)
            return literal;
        // The replacement is case sensitive and does not rescan what it inserts: in CDATE(a) only
        // the small letter is swapped, and letters inside the literal stay as they are.
        return QString(DateFunctionWhere).replace(QChar(u'a'), literal);
    }
    case dbfText: return like ? likePattern(value) : quoted(value, TwinsWhere);
    default: return quoted(value, TwinsWhere);   // a column of unknown type
    }
}

// Quotes a column name that Firebird would otherwise take for a keyword; other names come back
// unchanged, in their own letter case.
QString TvynDbEngine::ColumnName(const QString &column) const
{
    // The reserved words of Firebird 3 that a table could otherwise use as a column name.
    static const QSet<QString> reserved = {
        QStringLiteral("ADD"),
        QStringLiteral("ADMIN"),
        QStringLiteral("ALL"),
        QStringLiteral("ALTER"),
        QStringLiteral("AND"),
        QStringLiteral("ANY"),
        QStringLiteral("AS"),
        QStringLiteral("AT"),
        QStringLiteral("AVG"),
        QStringLiteral("BEGIN"),
        QStringLiteral("BETWEEN"),
        QStringLiteral("BIGINT"),
        QStringLiteral("BIT_LENGTH"),
        QStringLiteral("BLOB"),
        QStringLiteral("BOOLEAN"),
        QStringLiteral("BOTH"),
        QStringLiteral("BY"),
        QStringLiteral("CASE"),
        QStringLiteral("CAST"),
        QStringLiteral("CHAR"),
        QStringLiteral("CHAR_LENGTH"),
        QStringLiteral("CHARACTER"),
        QStringLiteral("CHARACTER_LENGTH"),
        QStringLiteral("CHECK"),
        QStringLiteral("CLOSE"),
        QStringLiteral("COLLATE"),
        QStringLiteral("COLUMN"),
        QStringLiteral("COMMIT"),
        QStringLiteral("CONNECT"),
        QStringLiteral("CONSTRAINT"),
        QStringLiteral("CORR"),
        QStringLiteral("COUNT"),
        QStringLiteral("COVAR_POP"),
        QStringLiteral("COVAR_SAMP"),
        QStringLiteral("CREATE"),
        QStringLiteral("CROSS"),
        QStringLiteral("CURRENT"),
        QStringLiteral("CURRENT_CONNECTION"),
        QStringLiteral("CURRENT_DATE"),
        QStringLiteral("CURRENT_ROLE"),
        QStringLiteral("CURRENT_TIME"),
        QStringLiteral("CURRENT_TIMESTAMP"),
        QStringLiteral("CURRENT_TRANSACTION"),
        QStringLiteral("CURRENT_USER"),
        QStringLiteral("CURSOR"),
        QStringLiteral("DATE"),
        QStringLiteral("DAY"),
        QStringLiteral("DEC"),
        QStringLiteral("DECIMAL"),
        QStringLiteral("DECLARE"),
        QStringLiteral("DEFAULT"),
        QStringLiteral("DELETE"),
        QStringLiteral("DELETING"),
        QStringLiteral("DETERMINISTIC"),
        QStringLiteral("DISCONNECT"),
        QStringLiteral("DISTINCT"),
        QStringLiteral("DOUBLE"),
        QStringLiteral("DROP"),
        QStringLiteral("ELSE"),
        QStringLiteral("END"),
        QStringLiteral("ESCAPE"),
        QStringLiteral("EXECUTE"),
        QStringLiteral("EXISTS"),
        QStringLiteral("EXTERNAL"),
        QStringLiteral("EXTRACT"),
        QStringLiteral("FALSE"),
        QStringLiteral("FETCH"),
        QStringLiteral("FILTER"),
        QStringLiteral("FLOAT"),
        QStringLiteral("FOR"),
        QStringLiteral("FOREIGN"),
        QStringLiteral("FROM"),
        QStringLiteral("FULL"),
        QStringLiteral("FUNCTION"),
        QStringLiteral("GDSCODE"),
        QStringLiteral("GLOBAL"),
        QStringLiteral("GRANT"),
        QStringLiteral("GROUP"),
        QStringLiteral("HAVING"),
        QStringLiteral("HOUR"),
        QStringLiteral("IN"),
        QStringLiteral("INDEX"),
        QStringLiteral("INNER"),
        QStringLiteral("INSENSITIVE"),
        QStringLiteral("INSERT"),
        QStringLiteral("INSERTING"),
        QStringLiteral("INT"),
        QStringLiteral("INTEGER"),
        QStringLiteral("INTO"),
        QStringLiteral("IS"),
        QStringLiteral("JOIN"),
        QStringLiteral("LEADING"),
        QStringLiteral("LEFT"),
        QStringLiteral("LIKE"),
        QStringLiteral("LONG"),
        QStringLiteral("LOWER"),
        QStringLiteral("MAX"),
        QStringLiteral("MERGE"),
        QStringLiteral("MIN"),
        QStringLiteral("MINUTE"),
        QStringLiteral("MONTH"),
        QStringLiteral("NATIONAL"),
        QStringLiteral("NATURAL"),
        QStringLiteral("NCHAR"),
        QStringLiteral("NO"),
        QStringLiteral("NOT"),
        QStringLiteral("NULL"),
        QStringLiteral("NUMERIC"),
        QStringLiteral("OCTET_LENGTH"),
        QStringLiteral("OF"),
        QStringLiteral("OFFSET"),
        QStringLiteral("ON"),
        QStringLiteral("ONLY"),
        QStringLiteral("OPEN"),
        QStringLiteral("OR"),
        QStringLiteral("ORDER"),
        QStringLiteral("OUTER"),
        QStringLiteral("OVER"),
        QStringLiteral("PARAMETER"),
        QStringLiteral("PLAN"),
        QStringLiteral("POSITION"),
        QStringLiteral("POST_EVENT"),
        QStringLiteral("PRECISION"),
        QStringLiteral("PRIMARY"),
        QStringLiteral("PROCEDURE"),
        QStringLiteral("REAL"),
        QStringLiteral("RECORD_VERSION"),
        QStringLiteral("RECREATE"),
        QStringLiteral("RECURSIVE"),
        QStringLiteral("REFERENCES"),
        QStringLiteral("RELEASE"),
        QStringLiteral("RETURN"),
        QStringLiteral("RETURNING_VALUES"),
        QStringLiteral("RETURNS"),
        QStringLiteral("REVOKE"),
        QStringLiteral("RIGHT"),
        QStringLiteral("ROLLBACK"),
        QStringLiteral("ROW"),
        QStringLiteral("ROW_COUNT"),
        QStringLiteral("ROWS"),
        QStringLiteral("SAVEPOINT"),
        QStringLiteral("SCROLL"),
        QStringLiteral("SECOND"),
        QStringLiteral("SELECT"),
        QStringLiteral("SENSITIVE"),
        QStringLiteral("SET"),
        QStringLiteral("SIMILAR"),
        QStringLiteral("SMALLINT"),
        QStringLiteral("SOME"),
        QStringLiteral("SQLCODE"),
        QStringLiteral("SQLSTATE"),
        QStringLiteral("START"),
        QStringLiteral("STDDEV_POP"),
        QStringLiteral("STDDEV_SAMP"),
        QStringLiteral("SUM"),
        QStringLiteral("TABLE"),
        QStringLiteral("THEN"),
        QStringLiteral("TIME"),
        QStringLiteral("TIMESTAMP"),
        QStringLiteral("TO"),
        QStringLiteral("TRAILING"),
        QStringLiteral("TRIGGER"),
        QStringLiteral("TRIM"),
        QStringLiteral("TRUE"),
        QStringLiteral("UNION"),
        QStringLiteral("UNIQUE"),
        QStringLiteral("UNKNOWN"),
        QStringLiteral("UPDATE"),
        QStringLiteral("UPDATING"),
        QStringLiteral("UPPER"),
        QStringLiteral("USER"),
        QStringLiteral("USING"),
        QStringLiteral("VALUE"),
        QStringLiteral("VALUES"),
        QStringLiteral("VAR_POP"),
        QStringLiteral("VAR_SAMP"),
        QStringLiteral("VARCHAR"),
        QStringLiteral("VARIABLE"),
        QStringLiteral("VARYING"),
        QStringLiteral("VIEW"),
        QStringLiteral("WHEN"),
        QStringLiteral("WHERE"),
        QStringLiteral("WHILE"),
        QStringLiteral("WITH"),
        QStringLiteral("YEAR"),
    };
    if (m_dbEngine != IBX6_0)
        return column;
    // Firebird folds unquoted names to upper case but takes quoted ones exactly, so the quoted
    // form has to be in capitals: date becomes "DATE" and still names a column created without
    // quotes.
    const QString upper = column.toUpper();
    return reserved.contains(upper) ? u'"' + upper + u'"' : column;
}

// Wraps a field for comparison without regard to case: on Firebird, nazwa becomes UPPER(nazwa).
// The letters a in the field name are not replaced again, and without a function the field is
// returned as given.
QString TvynDbEngine::UpperCaseField(const QString &field) const
{
    if (UpperCaseFunction.isEmpty())
        return field;
    return QString(UpperCaseFunction).replace(QChar(u'a'), field);
}
