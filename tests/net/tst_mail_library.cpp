// SPDX-License-Identifier: GPL-3.0-or-later
// The mail library loaded by absolute path beside the program: its factory's object sends a
// message with its attachments to the loopback SMTP server, takes the login as sender when none is
// given, fails without a usable sender or with an unreadable attachment, and tests the connection.

#include "LoopbackCertificate.h"
#include "MailSender.h"
#include "SmtpSink.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the mail library at run time, drives the object its factory returns through the MailSender
// interface, and judges the outcome by what SmtpSink recorded. Each object goes through Setup,
// then recipients, attachments and SetMessage, and last Send; TestConnection needs Setup alone.
// The sink is given the login and password it expects, so a test can fail the login or pass it and
// let something else fail. Objects must be destroyed before the library is unloaded.
const QString kMailLogin = QStringLiteral("biuro@example.pl");
const QString kMailPassword = QStringLiteral("Hasło-Poczty-7");

struct Library
{
    QLibrary library{QCoreApplication::applicationDirPath() + QStringLiteral("/vyn_mmn_2009.so")};
    // Returns null when the library cannot be loaded or lacks the symbol; errorString() then holds
    // the reason. The caller owns the object.
    std::unique_ptr<MailSender> make()
    {
        // resolve() loads the library on first use. The cast is unchecked, so MailSenderFactory
        // has to match the exported function exactly.
        auto factory = reinterpret_cast<MailSenderFactory>(library.resolve("_CreateClassInstance"));
        return std::unique_ptr<MailSender>(factory ? factory() : nullptr);
    }
};

}   // namespace

TEST(MailLibrary, SendsWithAttachmentsAndTestsTheConnection)
{
    Library lib;
    std::unique_ptr<MailSender> mail = lib.make();
    ASSERT_TRUE(mail) << lib.library.errorString().toStdString();
    SmtpSink sink(kMailLogin, kMailPassword);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Raport_żółty.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("żółty");
    }
    mail->Setup(QStringLiteral("127.0.0.1"), kMailLogin, kMailPassword, sink.port(), 0, 1);
    EXPECT_TRUE(mail->TestConnection());
    mail->AddRecipient(QStringLiteral("Żaneta"), QStringLiteral("zaneta@example.pl"));
    mail->AddRecipient(QStringLiteral("Jan"), QStringLiteral("jan@example.pl"));
    mail->SetCharset(QStringLiteral("UTF-8"));
    mail->AddAttachment(path);
    mail->AddStreamAttachment(QByteArray("PDF"), QStringLiteral("a.pdf"));
    // The sender's address is left empty, so the login has to stand in for it, as the MAIL FROM
    // check below confirms.
    mail->SetMessage({}, {}, QStringLiteral("Zakład"), QString(), QStringLiteral("Temat"), QStringLiteral("Treść"));
    EXPECT_TRUE(mail->Send());
    // One message although TestConnection() ran first: the test of the connection delivers
    // nothing.
    ASSERT_EQ(sink.messages().size(), 1);
    const QByteArray text = sink.messages().at(0);
    EXPECT_TRUE(text.contains("<biuro@example.pl>"));
    // The name is percent-encoded by UTF-8 byte: ż is C5 BC, ó is C3 B3, ł is C5 82, while
    // "ty.txt" stays as it is.
    EXPECT_TRUE(text.contains("filename*=UTF-8''Raport_%C5%BC%C3%B3%C5%82ty.txt"));
    EXPECT_TRUE(text.contains("filename=\"a.pdf\""));
    EXPECT_TRUE(sink.commands().contains("MAIL FROM:<biuro@example.pl>"));
    // The object's code lives in the library, so destroying it after unload() would call into
    // memory no longer mapped.
    mail.reset();
    EXPECT_TRUE(lib.library.unload());
}

TEST(MailLibrary, FailsWithoutASenderOrWithAnUnreadableFile)
{
    Library lib;
    // The sink accepts this login, so neither case below can be explained by refused credentials.
    SmtpSink sink(QStringLiteral("biuro"), kMailPassword);
    struct Case
    {
        const char *what;
        QString login;
        QString attachment;
    };
    const Case cases[] = {
        {"no sender and a login that is no address", QStringLiteral("biuro"), QString()},
        {"an unreadable attachment", QStringLiteral("biuro"), QStringLiteral("/nonexistent/plik.pdf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<MailSender> mail = lib.make();
        ASSERT_TRUE(mail);
        mail->Setup(QStringLiteral("127.0.0.1"), c.login, kMailPassword, sink.port(), 0, 1);
        mail->AddRecipient(QStringLiteral("Jan"), QStringLiteral("jan@example.pl"));
        if (!c.attachment.isEmpty())
            mail->AddAttachment(c.attachment);
        // Only the row without an attachment leaves the sender empty. The other gives a valid one,
        // so that the unreadable file is its sole reason to fail.
        mail->SetMessage({}, {}, QString(), c.attachment.isEmpty() ? QString() : kMailLogin, QStringLiteral("T"),
                         QStringLiteral("B"));
        EXPECT_FALSE(mail->Send());
    }
    EXPECT_TRUE(sink.messages().isEmpty());
    std::unique_ptr<MailSender> mail = lib.make();
    // The login is the right one here and the password wrong, so the connection test must really
    // log in to fail.
    mail->Setup(QStringLiteral("127.0.0.1"), QStringLiteral("biuro"), QStringLiteral("zle"), sink.port(), 0, 1);
    EXPECT_FALSE(mail->TestConnection());
}

// The installation file's [mail] CA_FILE makes the sink's certificate trusted under implicit TLS;
// without it the send fails before the login.
TEST(MailLibrary, TrustsTheInstallationFilesCaFile)
{
    LoopbackCertificate certificate;
    ASSERT_TRUE(certificate.make());
    QTemporaryDir home;
    const QByteArray before = qgetenv("TARVO_HOME");
    // Points the library at an empty folder before it is loaded, so the first send finds no
    // installation file.
    qputenv("TARVO_HOME", home.path().toLocal8Bit());
    Library lib;
    SmtpSink sink(kMailLogin, kMailPassword, SmtpSink::Tls::Implicit, certificate.certificate, certificate.key);
    // Each call makes a new object, and the installation file is written between the two calls;
    // the second send must take it up without the library being reloaded.
    const auto send = [&] {
        std::unique_ptr<MailSender> mail = lib.make();
        mail->Setup(QStringLiteral("127.0.0.1"), kMailLogin, kMailPassword, sink.port(), 3, 1);
        mail->AddRecipient(QStringLiteral("Jan"), QStringLiteral("jan@example.pl"));
        mail->SetMessage({}, {}, QString(), QString(), QStringLiteral("T"), QStringLiteral("B"));
        return mail->Send();
    };
    EXPECT_FALSE(send());
    // No command arrived at all: the session broke off at the TLS handshake, before the login
    // could be sent.
    EXPECT_TRUE(sink.commands().isEmpty());
    {
        QFile ini(home.filePath(QStringLiteral("tarvo-install.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[mail]\nCA_FILE=" + certificate.certificateFile().toLocal8Bit() + "\nCONNECT_TIMEOUT=5\n");
    }
    EXPECT_TRUE(send());
    // Only the second send was delivered.
    EXPECT_EQ(sink.messages().size(), 1);
    qputenv("TARVO_HOME", before);
}
