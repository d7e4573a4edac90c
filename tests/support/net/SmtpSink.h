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
// every command line and every message as received (dot-stuffing undone). With a certificate it
// speaks TLS from the first byte or offers STARTTLS.
class SmtpSink
{
public:
    enum class Tls { None, Implicit, StartTls };

    SmtpSink(QString login, QString password);
    // With a certificate and its key (PEM): TLS from the first byte, or offered through STARTTLS.
    SmtpSink(QString login, QString password, Tls tls, QByteArray certificatePem, QByteArray keyPem);
    ~SmtpSink();

    quint16 port() const;
    void refuse(const QString &address);   // RCPT TO:<address> answered 550

    QList<QByteArray> commands() const;   // every line the client sent outside DATA
    QList<QByteArray> messages() const;   // each message's text between DATA and the final dot

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
