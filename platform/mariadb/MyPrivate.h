// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the connection and the query share: the client handles, bound values and errors.

#include "MyConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <deque>
#include <memory>
#include <mysql.h>
#include <vector>

namespace vyn::mariadb {

struct MyConnection::Private
{
    MYSQL *mysql = nullptr;
    MyConnectParams params;   // without the password
    MyError error;

    void release();
};

MyError errorOf(MYSQL *mysql);
MyError errorOf(MYSQL_STMT *stmt);
MyError clientError(const QString &text);

struct StmtCloser
{
    void operator()(MYSQL_STMT *stmt) const;
};
using StmtPtr = std::unique_ptr<MYSQL_STMT, StmtCloser>;

// Values bound to a statement's "?" marks; the storage lives as long as the binding.
class BoundValues
{
public:
    explicit BoundValues(const QVariantList &values);
    MYSQL_BIND *binds() { return m_binds.empty() ? nullptr : m_binds.data(); }
    size_t size() const { return m_binds.size(); }

private:
    std::vector<MYSQL_BIND> m_binds;
    std::deque<QByteArray> m_bytes;
    std::deque<long long> m_integers;
    std::deque<double> m_doubles;
    std::deque<MYSQL_TIME> m_times;
};

// Prepares and executes a statement with its values; null (and `error` set) on failure.
StmtPtr executeStatement(MYSQL *mysql, const QString &sql, const QVariantList &values, MyError &error);

// The statement with each :NAME outside quotes and comments replaced by "?", and the names in the
// order of the marks (upper case).
QString positionalSql(const QString &sql, QStringList *names);

// A plain identifier (letters, digits, "_"), quoted for a statement; empty when it is not one.
QString quotedIdentifier(const QString &name);

}   // namespace vyn::mariadb
