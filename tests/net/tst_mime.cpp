// SPDX-License-Identifier: GPL-3.0-or-later
// The MIME writer read back by a small reader of the test's own: Polish display names and subject
// as encoded words, a quoted-printable body with long lines, trailing spaces and "=", attachments
// byte for byte with their names; a subject carrying a line break opens no header; the text sent
// through the SMTP session arrives unchanged.

#include "MimeMessage.h"
#include "MimeReader.h"
#include "SmtpSession.h"
#include "SmtpSink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vyn::net;
using namespace mime_reader;

namespace {

// Builds messages with mimeText(), reads the text back with the functions of mime_reader, and
// compares the result with the MailMessage it came from. One message rich in edge cases serves
// both the full read-back and the trip through SmtpSession to the sink; the other tests build
// small messages around a single header rule. Dates are passed in by the caller, which lets one
// test fix the Date header exactly.
QByteArray sha(const QByteArray &bytes)
{
    // Comparing digests keeps a failure readable where the data is a megabyte of binary.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

MailMessage polishMessage()
{
    MailMessage m;
    m.from = {QStringLiteral("Zakład Łódź"), QStringLiteral("biuro@example.pl")};
    // Three forms of recipient: a name that needs encoding, a name with quotes that need escaping,
    // and an address with no name.
    m.to = {{QStringLiteral("Żaneta Wójcik"), QStringLiteral("zaneta@example.pl")},
            {QStringLiteral("Jan \"Kowal\" Kowalski"), QStringLiteral("jan@example.pl")},
            {QString(), QStringLiteral("ola@example.pl")}};
    m.subject = QStringLiteral("Zażółć gęślą jaźń – zamówienie");
    // The 120 letters take two UTF-8 bytes each and six characters once written as =C4=85, so this
    // one line grows to 720 characters and must be broken softly. The line that starts with a dot
    // matters on the SMTP trip, where such dots are doubled on the wire.
    m.body = QStringLiteral("Dzień dobry,\nw załączniku raport = podsumowanie.  \n") + QString(120, u'ą')
        + QStringLiteral("\n.kropka na początku\n\nPozdrawiam");
    QByteArray pdf(1024 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, and bounded(256) covers all byte values,
    // zero and line breaks among them.
    QRandomGenerator generator(7);
    for (char &c : pdf)
        c = char(generator.bounded(256));
    m.attachments = {{QStringLiteral("raport.pdf"), pdf},
                     {QStringLiteral("Raport_żółty.txt"), QStringLiteral("żółty\r\n").toUtf8()}};
    return m;
}

}   // namespace

TEST(Mime, HeadersBodyAndAttachmentsReadBackExactly)
{
    const MailMessage m = polishMessage();
    // The offset of 3600 seconds is what the header below shows as +0100.
    const QByteArray text = mimeText(m, QDateTime(QDate(2026, 12, 30), QTime(21, 30), QTimeZone(3600)));
    // Splitting at the line feed leaves the carriage return on the line, so it counts towards the
    // 78 here.
    for (const QByteArray &line : text.split('\n'))
        EXPECT_LE(line.size(), 78) << line.left(80).toStdString();
    const Part message = parse(text);
    EXPECT_EQ(message.header("Date"), QByteArray("Wed, 30 Dec 2026 21:30:00 +0100"));
    EXPECT_TRUE(message.header("Message-ID").endsWith("@example.pl>"));
    EXPECT_EQ(decodeWords(message.header("From")), QStringLiteral("Zakład Łódź <biuro@example.pl>"));
    EXPECT_EQ(decodeWords(message.header("To")),
              QStringLiteral("Żaneta Wójcik <zaneta@example.pl>, \"Jan \\\"Kowal\\\" Kowalski\" <jan@example.pl>, "
                             "<ola@example.pl>"));
    EXPECT_EQ(decodeWords(message.header("Subject")), m.subject);

    const QList<Part> p = parts(message);
    // The body and two attachments; the loop below relies on attachment i being part i + 1.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p.at(0).header("Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    // replace() changes the string in place, so it works on a copy. Line breaks given as a bare
    // line feed come back as CRLF.
    QString body = m.body;
    EXPECT_EQ(QString::fromUtf8(quotedPrintableDecoded(p.at(0).body)), body.replace(u'\n', QStringLiteral("\r\n")));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Part &a = p.at(i + 1);
        EXPECT_EQ(parameter(a.header("Content-Disposition"), "filename"), m.attachments.at(i).name);
        // fromBase64() skips the line breaks inside the encoded text.
        EXPECT_EQ(sha(QByteArray::fromBase64(a.body)), sha(m.attachments.at(i).bytes));
    }
}

TEST(Mime, AHeaderTextOpensNoHeader)
{
    MailMessage m;
    m.from = {QStringLiteral("Biuro\r\nBcc: x@y.pl"), QStringLiteral("biuro@example.pl")};
    m.to = {{QString(), QStringLiteral("anna@example.pl")}};
    m.subject = QStringLiteral("x\r\nBcc: x@y.pl");
    m.body = QStringLiteral("treść");
    const Part message = parse(mimeText(m, QDateTime::currentDateTime()));
    EXPECT_EQ(message.count("Subject"), 1);
    EXPECT_EQ(message.count("Bcc"), 0);
    // The carriage return and the line feed each become a space, hence two spaces after the x: the
    // text survives, but as part of the subject.
    EXPECT_EQ(message.header("Subject"), QByteArray("x  Bcc: x@y.pl"));
    EXPECT_EQ(message.header("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    // The message has no attachment, so its text is the whole body and ends with a CRLF that
    // m.body lacks.
    EXPECT_EQ(QString::fromUtf8(quotedPrintableDecoded(message.body)), QStringLiteral("treść\r\n"));
}

// A subject longer than a line is folded, at its spaces when it has them, else as encoded words:
// no line of the headers passes 78 characters, and the subject reads back whole.
TEST(Mime, ALongSubjectIsFoldedIntoLinesOfAtMost78)
{
    const QString words = QStringLiteral("Zamowienie numer 42 na dostawe ").repeated(2000);
    const struct
    {
        const char *opis;
        // Trimmed where it is built from repeated words, so that no space at the very end has to
        // survive the folding.
        QString subject;
    } cases[] = {{"ASCII words", words.trimmed()},
                 {"one long word", QString(200'000, u'x')},
                 {"Polish", QStringLiteral("Zażółć gęślą jaźń ").repeated(3000).trimmed()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opis);
        MailMessage m;
        m.from = {QString(), QStringLiteral("biuro@example.pl")};
        m.to = {{QString(), QStringLiteral("anna@example.pl")}};
        m.subject = c.subject;
        const QByteArray text = mimeText(m, QDateTime::currentDateTime());
        // The first empty line ends the headers; body lines are not measured here.
        const QByteArray head = text.left(text.indexOf("\r\n\r\n"));
        qsizetype longest = 0;
        // Drops the carriage return before measuring, so a full 78 characters are allowed.
        for (const QByteArray &line : head.split('\n'))
            longest = qMax(longest, line.chopped(line.endsWith('\r') ? 1 : 0).size());
        EXPECT_LE(longest, 78);
        EXPECT_EQ(decodeWords(parse(text).header("Subject")), c.subject);
    }
}

TEST(Mime, TheTextSentArrivesUnchanged)
{
    SmtpSink sink(QStringLiteral("biuro@example.pl"), QStringLiteral("haslo"));
    SmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = sink.port();
    s.authenticate = true;
    s.login = QStringLiteral("biuro@example.pl");
    s.password = QStringLiteral("haslo");
    // Built once and kept: a second call would carry a later time, and the digests could no longer
    // match.
    const QByteArray text = mimeText(polishMessage(), QDateTime::currentDateTime());
    // The recipients are passed apart from the text and repeat the addresses in its To header.
    const SmtpResult r = smtpSend(
        s, QStringLiteral("biuro@example.pl"),
        {QStringLiteral("zaneta@example.pl"), QStringLiteral("jan@example.pl"), QStringLiteral("ola@example.pl")},
        text);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    ASSERT_EQ(sink.messages().size(), 1);
    // Equal digests show that the dots doubled for the transfer were undone and that no line break
    // was altered.
    EXPECT_EQ(sha(sink.messages().at(0)), sha(text));
}
