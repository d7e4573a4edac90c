// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

// An SMTP server on 127.0.0.1 at a port the system chooses, on a thread of its own so that a
// blocking client in the test's thread can talk to it: EHLO, AUTH PLAIN and LOGIN against one login
// and password, MAIL, RCPT (chosen addresses refused with 550), DATA, RSET, NOOP, QUIT. It records
// every command line and every message as received (dot-stuffing undone).
class SmtpSink
{
public:
    SmtpSink(QString login, QString password);
    ~SmtpSink();

    quint16 port() const;
    void refuse(const QString &address);   // RCPT TO:<address> answered 550

    QList<QByteArray> commands() const;   // every line the client sent outside DATA
    QList<QByteArray> messages() const;   // each message's text between DATA and the final dot

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
