// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyConnection.h"

#include "Cp1250.h"
#include "MyPrivate.h"

namespace vyn::mariadb {

MyConnection::MyConnection() : d(std::make_unique<Private>())
{}

MyConnection::~MyConnection()
{
    d->release();
}

bool MyConnection::connect(const MyConnectParams &params)
{
    d->release();
    d->params = params;
    d->params.password.clear();
    d->error = MyError();
    d->mysql = mysql_init(nullptr);
    if (!d->mysql) {
        d->error = clientError(QStringLiteral("out of memory"));
        return false;
    }
    const unsigned int connectTimeout = unsigned(qMax(1, params.connectTimeoutSeconds));
    const unsigned int readTimeout = unsigned(qMax(1, params.readTimeoutSeconds));
    const QByteArray charset = params.characterSet.toLatin1();
    mysql_optionsv(d->mysql, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_optionsv(d->mysql, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    mysql_optionsv(d->mysql, MYSQL_OPT_WRITE_TIMEOUT, &readTimeout);
    if (!charset.isEmpty())
        mysql_optionsv(d->mysql, MYSQL_SET_CHARSET_NAME, charset.constData());
    // A server named by host connects over TCP, never through a local socket of the machine.
    const unsigned int protocol = MYSQL_PROTOCOL_TCP;
    mysql_optionsv(d->mysql, MYSQL_OPT_PROTOCOL, &protocol);

    const QByteArray host = params.server.toUtf8();
    const QByteArray user = vyn::rtl::toCp1250(params.user);
    QByteArray password = vyn::rtl::toCp1250(params.password);
    const QByteArray database = vyn::rtl::toCp1250(params.database);
    const bool ok = mysql_real_connect(d->mysql, host.constData(), user.constData(), password.constData(),
                                       database.isEmpty() ? nullptr : database.constData(),
                                       unsigned(qMax(0, params.port)), nullptr, 0)
        != nullptr;
    password.fill('\0');
    if (!ok) {
        d->error = errorOf(d->mysql);
        d->release();
        return false;
    }
    return true;
}

void MyConnection::close()
{
    d->release();
}

bool MyConnection::isConnected() const
{
    return d->mysql != nullptr;
}

MyConnectParams MyConnection::params() const
{
    return d->params;
}

qint64 MyConnection::execute(const QString &sql, const QVariantList &values)
{
    StmtPtr stmt = executeStatement(d->mysql, sql, values, d->error);
    if (!stmt)
        return -1;
    return qint64(mysql_stmt_affected_rows(stmt.get()));
}

const MyError &MyConnection::lastError() const
{
    return d->error;
}

}   // namespace vyn::mariadb
