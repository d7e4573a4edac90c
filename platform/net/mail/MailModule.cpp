// SPDX-License-Identifier: GPL-3.0-or-later
// The mail library: a MailSender over the SMTP session and the MIME writer of vynnet.

#include "IniFile.h"
#include "MailSender.h"
#include "MimeMessage.h"
#include "Paths.h"
#include "SmtpSession.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <atomic>

namespace {

using namespace vyn::net;

// Wraps the SMTP session and the MIME writer in the MailSender interface, created through one
// exported C function. Setup fills the connection settings, the adding methods and SetMessage
// collect a message, and Send renders it and runs one session. Failures while collecting are
// remembered and reported by Send. TestConnection and Send both pass their result through keep,
// which feeds LastError and LastReason. Cancel sets a flag that the running session watches
// through a pointer.
SmtpSecurity securityOf(int code)
{
    return code == 3 ? SmtpSecurity::Implicit : code == 4 ? SmtpSecurity::StartTls : SmtpSecurity::None;
}

constexpr int kMostWaited = 15;   // seconds for the connect and for each answer

// An out-of-range value gives `most` and is not clamped to the nearer end: with 15, a value of 5
// stays 5, while 0, -3 and 30 all become 15.
int secondsIn(int value, int most)
{
    return value > 0 && value <= most ? value : most;
}

// The installation file's [mail] section: the CA file trusted besides the system's store, the
// connect and reply timeouts in seconds (at most 15) and the whole transfer's (120 by default).
void readInstallSettings(SmtpSettings &s)
{
    const vyn::rtl::IniFile file(vyn::rtl::basePath(QStringLiteral("tarvo-install.ini")));
    const QString section = QStringLiteral("mail");
    s.caFile = file.ReadString(section, QStringLiteral("CA_FILE"), QString());
    // The default of 0 lies outside the accepted range on purpose of secondsIn, so a missing key
    // gives 15 seconds.
    s.connectTimeout =
        std::chrono::seconds(secondsIn(file.ReadInteger(section, QStringLiteral("CONNECT_TIMEOUT"), 0), kMostWaited));
    s.replyTimeout =
        std::chrono::seconds(secondsIn(file.ReadInteger(section, QStringLiteral("REPLY_TIMEOUT"), 0), kMostWaited));
    const int transfer = file.ReadInteger(section, QStringLiteral("TRANSFER_TIMEOUT"), 120);
    // No upper limit here: 600 is kept, while 0 or a negative number falls back to 120.
    s.transferTimeout = std::chrono::seconds(transfer > 0 ? transfer : 120);
}

class SmtpMailSender final : public MailSender
{
public:
    // Must come before TestConnection and Send: until then the server is empty, which the session
    // refuses, and the cancel flag is not connected.
    void Setup(const QString &server, const QString &login, const QString &password, int port, int security,
               int authenticate) override
    {
        m_settings.server = server;
        m_settings.login = login;
        m_settings.password = password;
        m_settings.port = port;
        m_settings.security = securityOf(security);
        // Any value other than 1 turns the login off.
        m_settings.authenticate = authenticate == 1;
        m_settings.cancelled = &m_cancelled;
        readInstallSettings(m_settings);
    }
    bool TestConnection() override { return keep(smtpTest(m_settings)); }
    void AddRecipient(const QString &name, const QString &address) override { m_message.to.append({name, address}); }
    void SetCharset(const QString &) override {}       // always UTF-8
    void SetContentType(const QString &) override {}   // always text/plain
    // Reads the whole file into memory now, so later changes on disk do not matter. The method
    // returns nothing, so a file that cannot be opened is noted in m_unreadable and makes Send
    // fail before it connects.
    void AddAttachment(const QString &path) override
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_message.attachments.append({QFileInfo(path).fileName(), file.readAll()});
        else
            m_unreadable = true;
    }
    void AddStreamAttachment(const QByteArray &bytes, const QString &name) override
    {
        m_message.attachments.append({name, bytes});
    }
    void Connect() override {}   // each send is one session
    void Disconnect() override {}
    // Replaces the sender, subject and body, while recipients and attachments add up over the
    // object's life.
    void SetMessage(const QString &, const QString &, const QString &senderName, const QString &senderAddress,
                    const QString &subject, const QString &body) override
    {
        const QString address =
            senderAddress.isEmpty() && smtpAddressValid(m_settings.login) ? m_settings.login : senderAddress;
        m_message.from = {senderName, address};
        m_message.subject = subject;
        m_message.body = body;
    }
    bool Send() override
    {
        if (m_unreadable || m_message.to.isEmpty()) {
            m_error = m_unreadable ? QStringLiteral("an attachment cannot be read") : QStringLiteral("no recipient");
            m_reason = m_unreadable ? QStringLiteral("Nie można odczytać załącznika.")
                                    : QStringLiteral("Nie podano odbiorcy.");
            return false;
        }
        // The same list feeds the To header and the SMTP recipients, so everyone who gets the mail
        // is visible in it.
        QStringList recipients;
        for (const MailAddress &a : m_message.to)
            recipients << a.address;
        const QByteArray text = mimeText(m_message, QDateTime::currentDateTime());
        return keep(smtpSend(m_settings, m_message.from.address, recipients, text));
    }
    QString LastError() const override { return m_error; }
    QString LastReason() const override { return m_reason; }
    // May be called from another thread while Send blocks, which is why the flag is atomic.
    void Cancel() override { m_cancelled = true; }

private:
    // A success clears the texts of an earlier failure.
    bool keep(const SmtpResult &result)
    {
        m_error = result.ok ? QString() : result.detail;
        m_reason = result.ok ? QString() : result.reason;
        return result.ok;
    }

    // m_settings holds this member's address, so the object must stay alive until a running
    // session has returned.
    std::atomic<bool> m_cancelled{false};
    SmtpSettings m_settings;
    MailMessage m_message;
    bool m_unreadable = false;
    QString m_error;
    QString m_reason;
};

}   // namespace

// C linkage keeps the name unmangled and the attribute exports it even from a build that hides
// symbols, so it can be looked up by name.
extern "C" __attribute__((visibility("default"))) MailSender *_CreateClassInstance()
{
    return new SmtpMailSender;   // the caller deletes it
}
