// SPDX-License-Identifier: GPL-3.0-or-later
// The SMTP session against a sink on loopback: one message to several recipients in order, the
// login checked, a refused recipient ending the session before the data, addresses that could
// inject commands refused before connecting, a server that does not answer (the reply timeout and
// the cancel, with their reasons); no error text holds the password.

#include "SmtpSession.h"
#include "SilentServer.h"
#include "SmtpSink.h"

#include "LoopbackCertificate.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

using namespace vyn::net;

namespace {

const QString kLogin = QStringLiteral("biuro@example.pl");
const QString kPassword = QStringLiteral("Tajne-Hasło-42");

SmtpSettings settingsFor(const SmtpSink &sink, const QString &password = kPassword)
{
    SmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = sink.port();
    s.authenticate = true;
    s.login = kLogin;
    s.password = password;
    s.connectTimeout = std::chrono::milliseconds(5'000);
    s.transferTimeout = std::chrono::milliseconds(20'000);
    return s;
}

QList<QByteArray> withVerb(const QList<QByteArray> &commands, const char *verb)
{
    QList<QByteArray> out;
    for (const QByteArray &c : commands)
        if (c.toUpper().startsWith(verb))
            out << c;
    return out;
}

const QByteArray kMessage =
    "Subject: Test\r\n\r\nLine one\r\n.starts with a dot\r\nZa\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\r\n";

}   // namespace

TEST(Smtp, OneMessageReachesEveryRecipientInOrder)
{
    SmtpSink sink(kLogin, kPassword);
    const QStringList to{QStringLiteral("anna@example.pl"), QStringLiteral("jan@example.pl"),
                         QStringLiteral("ola@example.pl")};
    const SmtpResult r = smtpSend(settingsFor(sink), kLogin, to, kMessage);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(withVerb(sink.commands(), "RCPT"),
              (QList<QByteArray>{"RCPT TO:<anna@example.pl>", "RCPT TO:<jan@example.pl>", "RCPT TO:<ola@example.pl>"}));
    EXPECT_EQ(withVerb(sink.commands(), "MAIL"), QList<QByteArray>{"MAIL FROM:<biuro@example.pl>"});
    EXPECT_EQ(withVerb(sink.commands(), "AUTH").size(), 1);
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().at(0), kMessage);
}

TEST(Smtp, RefusalsDeliverNothingAndNeverShowThePassword)
{
    struct Case
    {
        const char *what;
        QString password;
        QStringList to;
        bool connects;
    };
    const QString good = QStringLiteral("anna@example.pl");
    const Case cases[] = {
        {"wrong password", QStringLiteral("zle-haslo"), {good}, true},
        {"one of three recipients refused",
         kPassword,
         {good, QStringLiteral("nikt@example.pl"), QStringLiteral("ola@example.pl")},
         true},
        {"a recipient carrying a command", kPassword, {QStringLiteral("a@b.pl\r\nRCPT TO:<x@y.pl>")}, false},
        {"a recipient in angle brackets", kPassword, {QStringLiteral("<a@b.pl>")}, false},
        {"a recipient without @", kPassword, {QStringLiteral("anna.example.pl")}, false},
        {"no recipient", kPassword, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SmtpSink sink(kLogin, kPassword);
        sink.refuse(QStringLiteral("nikt@example.pl"));
        const SmtpResult r = smtpSend(settingsFor(sink, c.password), kLogin, c.to, kMessage);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(sink.messages().isEmpty());
        EXPECT_TRUE(withVerb(sink.commands(), "DATA").isEmpty());
        EXPECT_EQ(!sink.commands().isEmpty(), c.connects);
        EXPECT_FALSE(r.detail.isEmpty());
        EXPECT_FALSE(r.detail.contains(kPassword));
        EXPECT_FALSE(r.detail.contains(c.password));
    }
    // A sender carrying a header line is refused too.
    SmtpSink sink(kLogin, kPassword);
    EXPECT_FALSE(smtpSend(settingsFor(sink), QStringLiteral("a@b.pl\nBcc: x@y.pl"), {good}, kMessage).ok);
    EXPECT_TRUE(sink.commands().isEmpty());
}

TEST(Smtp, ConnectionTestLogsInAndSendsNothing)
{
    SmtpSink sink(kLogin, kPassword);
    const SmtpResult ok = smtpTest(settingsFor(sink));
    EXPECT_TRUE(ok.ok) << ok.detail.toStdString();
    EXPECT_FALSE(smtpTest(settingsFor(sink, QStringLiteral("zle-haslo"))).ok);
    EXPECT_EQ(withVerb(sink.commands(), "AUTH").size(), 2);
    EXPECT_TRUE(withVerb(sink.commands(), "MAIL").isEmpty());
    EXPECT_TRUE(sink.messages().isEmpty());
}

TEST(Smtp, NothingListeningFailsAfterTheConnectTimeout)
{
    const quint16 closed = LoopbackHttpServer::closedPort();
    SmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = closed;
    s.connectTimeout = std::chrono::milliseconds(2'000);
    const SmtpResult r = smtpSend(s, kLogin, {QStringLiteral("anna@example.pl")}, kMessage);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.detail.isEmpty());
    // A server name that is no host name never reaches libcurl.
    s.server = QStringLiteral("127.0.0.1/x?y");
    EXPECT_FALSE(smtpSend(s, kLogin, {QStringLiteral("anna@example.pl")}, kMessage).ok);
}

// A server that takes the connection and never says a word: the session ends at the reply
// timeout with the reason for the person, and at once when cancelled.
TEST(Smtp, ASilentServerEndsAtTheReplyTimeoutOrTheCancel)
{
    const SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    SmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = silent.port();
    s.connectTimeout = std::chrono::milliseconds(1'000);
    s.replyTimeout = std::chrono::seconds(1);
    const SmtpResult late = smtpSend(s, kLogin, {QStringLiteral("anna@example.pl")}, kMessage);
    EXPECT_FALSE(late.ok);
    EXPECT_EQ(late.reason, QStringLiteral("Serwer poczty nie odpowiedział w ciągu 1 s."));

    // Waits of their defaults, cancelled from the start.
    const std::atomic<bool> cancelled{true};
    SmtpSettings c;
    c.server = s.server;
    c.port = s.port;
    c.cancelled = &cancelled;
    EXPECT_EQ(c.connectTimeout, std::chrono::seconds(15));
    EXPECT_EQ(c.replyTimeout, std::chrono::seconds(15));
    const SmtpResult stopped = smtpTest(c);
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.reason, QStringLiteral("Wysyłanie przerwano."));
}

// STARTTLS required of a server that offers none: the session ends before the login, so the
// password never goes out in the clear.
TEST(Smtp, StartTlsNeverFallsBackToPlainText)
{
    SmtpSink sink(kLogin, kPassword);
    SmtpSettings s = settingsFor(sink);
    s.security = SmtpSecurity::StartTls;
    for (const SmtpResult &r : {smtpSend(s, kLogin, {QStringLiteral("anna@example.pl")}, kMessage), smtpTest(s)}) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.detail.contains(kPassword));
    }
    EXPECT_FALSE(withVerb(sink.commands(), "EHLO").isEmpty());
    EXPECT_TRUE(withVerb(sink.commands(), "AUTH").isEmpty());
    EXPECT_TRUE(withVerb(sink.commands(), "MAIL").isEmpty());
    EXPECT_TRUE(sink.messages().isEmpty());
}

// The same message over implicit TLS and STARTTLS with the sink's certificate trusted through the
// CA file; not trusted, the session ends before the login.
TEST(Smtp, TlsWithTheCertificateChecked)
{
    LoopbackCertificate certificate;
    ASSERT_TRUE(certificate.make());
    for (const auto &[tls, security] : {std::pair{SmtpSink::Tls::Implicit, SmtpSecurity::Implicit},
                                        std::pair{SmtpSink::Tls::StartTls, SmtpSecurity::StartTls}}) {
        SCOPED_TRACE(int(security));
        for (const bool trusted : {true, false}) {
            SCOPED_TRACE(trusted);
            SmtpSink sink(kLogin, kPassword, tls, certificate.certificate, certificate.key);
            SmtpSettings s = settingsFor(sink);
            s.security = security;
            if (trusted)
                s.caFile = certificate.certificateFile();
            const SmtpResult r = smtpSend(s, kLogin, {QStringLiteral("anna@example.pl")}, kMessage);
            EXPECT_EQ(r.ok, trusted) << r.detail.toStdString();
            EXPECT_EQ(sink.messages().size(), trusted ? 1 : 0);
            EXPECT_EQ(withVerb(sink.commands(), "AUTH").size(), trusted ? 1 : 0);
            EXPECT_FALSE(r.detail.contains(kPassword));
            if (security == SmtpSecurity::StartTls) {
                // STARTTLS comes before any login.
                const QList<QByteArray> c = sink.commands();
                const qsizetype start = c.indexOf("STARTTLS");
                EXPECT_GE(start, 0);
                for (qsizetype i = 0; i < c.size(); ++i) {
                    if (c.at(i).startsWith("AUTH")) {
                        EXPECT_GT(i, start);
                    }
                }
            }
        }
    }
}
