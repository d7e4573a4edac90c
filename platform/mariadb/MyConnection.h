// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A connection to a MySQL or MariaDB server. Errors come back as values with the server's text;
// nothing throws. The password is kept only for the connect call and appears in no text.

#include "vynmariadb_export.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace vyn::mariadb {

struct MyConnectParams
{
    QString server;
    int port = 3306;
    QString user;
    QString password;
    QString database;
    QString characterSet = QStringLiteral("cp1250");
    int connectTimeoutSeconds = 10;
    int readTimeoutSeconds = 30;
};

struct MyError
{
    unsigned int code = 0;   // the server's or the client's error number
    QString sqlState;
    QString text;   // the server's message

    bool isError() const { return code != 0 || !text.isEmpty(); }
    explicit operator bool() const { return isError(); }
};

class MyQuery;

class VYNMARIADB_EXPORT MyConnection
{
public:
    MyConnection();
    ~MyConnection();
    MyConnection(const MyConnection &) = delete;
    MyConnection &operator=(const MyConnection &) = delete;

    // Closes an open connection first; false on failure (see lastError()).
    bool connect(const MyConnectParams &params);
    void close();
    bool isConnected() const;
    // The settings of the last connect, without the password.
    MyConnectParams params() const;

    // Runs one statement with its values bound to the "?" marks in order: the number of rows it
    // changed, or -1 on failure.
    qint64 execute(const QString &sql, const QVariantList &values = {});

    const MyError &lastError() const;

private:
    friend class MyQuery;
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::mariadb
