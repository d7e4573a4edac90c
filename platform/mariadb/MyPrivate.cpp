// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyPrivate.h"

#include "Convert.h"
#include "Cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cstring>

namespace vyn::mariadb {

void MyConnection::Private::release()
{
    if (mysql) {
        mysql_close(mysql);
        mysql = nullptr;
    }
}

MyError errorOf(MYSQL *mysql)
{
    MyError e;
    e.code = mysql_errno(mysql);
    e.sqlState = QString::fromLatin1(mysql_sqlstate(mysql));
    e.text = vyn::rtl::fromCp1250(mysql_error(mysql));
    if (e.text.isEmpty() && e.code == 0)
        e.text = QStringLiteral("unknown client error");
    return e;
}

MyError errorOf(MYSQL_STMT *stmt)
{
    MyError e;
    e.code = mysql_stmt_errno(stmt);
    e.sqlState = QString::fromLatin1(mysql_stmt_sqlstate(stmt));
    e.text = vyn::rtl::fromCp1250(mysql_stmt_error(stmt));
    if (e.text.isEmpty() && e.code == 0)
        e.text = QStringLiteral("unknown client error");
    return e;
}

MyError clientError(const QString &text)
{
    MyError e;
    e.code = 2000;   // CR_UNKNOWN_ERROR
    e.text = text;
    return e;
}

void StmtCloser::operator()(MYSQL_STMT *stmt) const
{
    if (stmt)
        mysql_stmt_close(stmt);
}

namespace {

MYSQL_TIME timeOf(const QDate &date, const QTime &time, enum_mysql_timestamp_type type)
{
    MYSQL_TIME t;
    std::memset(&t, 0, sizeof t);
    if (date.isValid()) {
        t.year = unsigned(date.year());
        t.month = unsigned(date.month());
        t.day = unsigned(date.day());
    }
    if (time.isValid()) {
        t.hour = unsigned(time.hour());
        t.minute = unsigned(time.minute());
        t.second = unsigned(time.second());
        t.second_part = static_cast<unsigned long>(time.msec()) * 1000;
    }
    t.time_type = type;
    return t;
}

}   // namespace

BoundValues::BoundValues(const QVariantList &values)
{
    m_binds.resize(size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        MYSQL_BIND &b = m_binds[size_t(i)];
        std::memset(&b, 0, sizeof b);
        const QVariant &v = values[i];
        if (!v.isValid() || v.isNull()) {
            b.buffer_type = MYSQL_TYPE_NULL;
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            m_integers.push_back(v.toLongLong());
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &m_integers.back();
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            m_doubles.push_back(v.toDouble());
            b.buffer_type = MYSQL_TYPE_DOUBLE;
            b.buffer = &m_doubles.back();
            break;
        case QMetaType::QDate:
            m_times.push_back(timeOf(v.toDate(), QTime(), MYSQL_TIMESTAMP_DATE));
            b.buffer_type = MYSQL_TYPE_DATE;
            b.buffer = &m_times.back();
            break;
        case QMetaType::QDateTime:
            m_times.push_back(timeOf(v.toDateTime().date(), v.toDateTime().time(), MYSQL_TIMESTAMP_DATETIME));
            b.buffer_type = MYSQL_TYPE_DATETIME;
            b.buffer = &m_times.back();
            break;
        case QMetaType::QTime:
            m_times.push_back(timeOf(QDate(), v.toTime(), MYSQL_TIMESTAMP_TIME));
            b.buffer_type = MYSQL_TYPE_TIME;
            b.buffer = &m_times.back();
            break;
        case QMetaType::QByteArray:
            m_bytes.push_back(v.toByteArray());
            b.buffer_type = MYSQL_TYPE_BLOB;
            b.buffer = m_bytes.back().data();
            b.buffer_length = static_cast<unsigned long>(m_bytes.back().size());
            break;
        default:
            m_bytes.push_back(vyn::rtl::toCp1250(v.toString()));
            b.buffer_type = MYSQL_TYPE_STRING;
            b.buffer = m_bytes.back().data();
            b.buffer_length = static_cast<unsigned long>(m_bytes.back().size());
            break;
        }
    }
}

StmtPtr executeStatement(MYSQL *mysql, const QString &sql, const QVariantList &values, MyError &error)
{
    error = MyError();
    if (!mysql) {
        error = clientError(QStringLiteral("not connected"));
        return nullptr;
    }
    StmtPtr stmt(mysql_stmt_init(mysql));
    if (!stmt) {
        error = errorOf(mysql);
        return nullptr;
    }
    const QByteArray text = vyn::rtl::toCp1250(sql);
    if (mysql_stmt_prepare(stmt.get(), text.constData(), static_cast<unsigned long>(text.size())) != 0) {
        error = errorOf(stmt.get());
        return nullptr;
    }
    if (mysql_stmt_param_count(stmt.get()) != static_cast<unsigned long>(values.size())) {
        error = clientError(QStringLiteral("the statement has %1 parameters, %2 values given")
                                .arg(mysql_stmt_param_count(stmt.get()))
                                .arg(values.size()));
        return nullptr;
    }
    BoundValues bound(values);
    if ((bound.size() && mysql_stmt_bind_param(stmt.get(), bound.binds())) || mysql_stmt_execute(stmt.get()) != 0) {
        error = errorOf(stmt.get());
        return nullptr;
    }
    return stmt;
}

QString positionalSql(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](QChar end) {   // a quoted part, its doubled or escaped quotes kept
        out += sql[i++];
        while (i < n) {
            const QChar c = sql[i];
            out += c;
            ++i;
            if (c == u'\\' && end != u'`' && i < n) {
                out += sql[i++];
            } else if (c == end) {
                if (i < n && sql[i] == end) {
                    out += sql[i++];
                } else {
                    return;
                }
            }
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            copyUntil(c);
        } else if ((c == u'-' && i + 2 < n && sql[i + 1] == u'-' && sql[i + 2].isSpace()) || c == u'#') {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')
                   && (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            if (names)
                names->append(sql.mid(i + 1, j - i - 1).toUpper());
            out += u'?';
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString quotedIdentifier(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        return QString();
    return u'`' + name + u'`';
}

}   // namespace vyn::mariadb
