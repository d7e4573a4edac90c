// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mail object of the mail library vyn_mmn_2009: made by its exported factory
// _CreateClassInstance (MailSenderFactory), deleted by the caller before the library is released.
// The operations keep the library's order.

#include <QByteArray>
#include <QString>

class MailSender
{
public:
    virtual ~MailSender() = default;
    // security: 0 none, 3 implicit TLS, 4 STARTTLS; authenticate 1: log in with login and password.
    virtual void Setup(const QString &server, const QString &login, const QString &password, int port, int security,
                       int authenticate) = 0;
    virtual bool TestConnection() = 0;   // connects, logs in and quits
    virtual void AddRecipient(const QString &name, const QString &address) = 0;
    virtual void SetCharset(const QString &charset) = 0;
    virtual void SetContentType(const QString &contentType) = 0;
    virtual void AddAttachment(const QString &path) = 0;
    virtual void AddStreamAttachment(const QByteArray &bytes, const QString &name) = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    // The two leading texts are unused. An empty sender address takes the login when it is an
    // e-mail address.
    virtual void SetMessage(const QString &, const QString &, const QString &senderName, const QString &senderAddress,
                            const QString &subject, const QString &body) = 0;
    // True only when the server accepted the message for every recipient.
    virtual bool Send() = 0;
    // After the eleven: why the last TestConnection or Send failed, for the log (never the password).
    virtual QString LastError() const = 0;
    // The same for the person, in Polish.
    virtual QString LastReason() const = 0;
    // From another thread while TestConnection or Send runs: it ends soon, failed.
    virtual void Cancel() = 0;
};

using MailSenderFactory = MailSender *(*)();
