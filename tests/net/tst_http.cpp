// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP client against a server on loopback: bodies, failures of every kind, redirects, the
// kept connection, and HTTPS with its certificate checked.
#include "HttpClient.h"
#include "LoopbackCertificate.h"
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vyn::net::HttpClient;
using vyn::net::HttpError;
using vyn::net::HttpSettings;
using Answer = LoopbackHttpServer::Answer;

namespace {

// Drives HttpClient against scripted servers on loopback and compares the error, status and body
// it returns with what each case expects. The helpers build bodies, limits and answers; a test
// hands an answer to the server under a path, fetches that path, then checks the result. The rows
// and the helpers depend on each other: a body of 1001 bytes is too large only because
// shortWaits() sets the limit at 1000. Where the result alone proves too little, the tests also
// read the server's own record of requests, to show which paths were asked for and over which
// connection.
QByteArray bytes(qsizetype size)
{
    // Each fill byte is overwritten by a letter that depends on its index alone: byte 0 is 'a',
    // byte 25 'z', byte 26 'a' again. So bytes(300) equals the first 300 bytes of bytes(600),
    // which the "ended by closing" row relies on.
    QByteArray body(size, 'x');
    for (qsizetype i = 0; i < size; ++i)
        body[i] = char('a' + i % 26);
    return body;
}

// The 300 ms total wait is what ends the "never answered" row, so raising it slows the test by as
// much. The limit of 1000 bytes has to move together with the 1000 and 1001 byte rows.
HttpSettings shortWaits()
{
    HttpSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(2000);
    settings.totalTimeout = std::chrono::milliseconds(300);
    settings.bodyLimit = 1000;
    return settings;
}

struct AnswerCase
{
    const char *name;
    Answer answer;
    HttpError error;
    // Expected on failures too: 200 for a truncated or oversized body, as the status line came
    // first, and 0 when no answer came.
    long status;
    QByteArray body;   // expected on success
};

// The flag decides what an early end means. With the length announced, 300 bytes of 600 are a
// truncated body; without it, closing the connection is the normal end, and the same 300 bytes are
// a success.
Answer cut(QByteArray body, qsizetype after, bool withLength)
{
    Answer answer = Answer::with(200, std::move(body));
    answer.cutAfter = after;
    answer.withLength = withLength;
    return answer;
}

Answer silent()
{
    Answer answer;
    answer.neverAnswer = true;
    return answer;
}

}   // namespace

TEST(HttpClient, AnswersOfTheServer)
{
    const AnswerCase cases[] = {
        {"plain body", Answer::with(200, "hello"), HttpError::None, 200, "hello"},
        {"empty body", Answer::with(200, ""), HttpError::None, 200, ""},
        {"body at the limit", Answer::with(200, bytes(1000)), HttpError::None, 200, bytes(1000)},
        {"not found", Answer::with(404, "gone"), HttpError::HttpStatus, 404, {}},
        {"server error", Answer::with(500, "boom"), HttpError::HttpStatus, 500, {}},
        {"cut under its length", cut(bytes(600), 300, true), HttpError::Truncated, 200, {}},
        {"ended by closing", cut(bytes(600), 300, false), HttpError::None, 200, bytes(300)},
        {"too large with length", Answer::with(200, bytes(1001)), HttpError::TooLarge, 200, {}},
        {"too large without length", cut(bytes(5000), -1, false), HttpError::TooLarge, 200, {}},
        {"never answered", silent(), HttpError::Timeout, 0, {}},
    };
    LoopbackHttpServer server;
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        server.script("/case", c.answer);
        // A new client for each row, so that no connection from a cut or silent answer carries
        // over to the next one.
        HttpClient client(shortWaits());
        const vyn::net::HttpResult result = client.get(server.url("/case"));
        EXPECT_EQ(result.error, c.error) << result.detail.toStdString();
        EXPECT_EQ(result.status, c.status);
        // A failed row leaves its expected body empty and only the error and status are compared,
        // so this test makes no claim about the body after a failure.
        if (c.error == HttpError::None) {
            EXPECT_EQ(result.body, c.body);
        }
        EXPECT_EQ(result.ok(), c.error == HttpError::None);
    }
}

TEST(HttpClient, AddressesThatNeverReachAServer)
{
    struct Case
    {
        const char *name;
        QString url;
        HttpError error;
    };
    // The first address is well formed and fails only on connecting; the others must be turned
    // down as addresses, which is why the two errors are kept apart.
    const Case cases[] = {
        {"closed port", QStringLiteral("http://127.0.0.1:%1/x").arg(LoopbackHttpServer::closedPort()),
         HttpError::NoConnection},
        {"other scheme", QStringLiteral("ftp://127.0.0.1/x"), HttpError::AddressRefused},
        {"file scheme", QStringLiteral("file:///etc/hostname"), HttpError::AddressRefused},
        {"not an address", QStringLiteral("http://"), HttpError::AddressRefused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient client(shortWaits());
        EXPECT_EQ(client.get(c.url).error, c.error);
    }
}

TEST(HttpClient, AnUnreadableCaFileFailsAsACertificateError)
{
    LoopbackHttpServer server;
    server.serve("/x", "plain");
    HttpSettings settings = shortWaits();
    settings.caFile = QStringLiteral("/nonexistent/tarvo-ca.pem");
    HttpClient client(settings);
    // The server speaks plain HTTP and presents no certificate, so the expected error can only
    // come from the CA file that cannot be read.
    const vyn::net::HttpResult result = client.get(QStringLiteral("https://127.0.0.1:%1/x").arg(server.port()));
    EXPECT_EQ(result.error, HttpError::Certificate) << result.detail.toStdString();
    EXPECT_TRUE(result.body.isEmpty());
}

TEST(HttpClient, FollowsAtMostThreeRedirects)
{
    LoopbackHttpServer server;
    // Three redirects: /hop1 to /hop2, /hop2 to /hop3, /hop3 to /hop4, where the body is.
    for (int i = 1; i <= 3; ++i) {
        Answer hop = Answer::with(302, "");
        hop.location = "/hop" + QByteArray::number(i + 1);
        server.script("/hop" + QByteArray::number(i), hop);
    }
    server.serve("/hop4", "three hops");
    server.serve("/hop5", "four hops");

    HttpClient client(shortWaits());
    const vyn::net::HttpResult three = client.get(server.url("/hop1"));
    EXPECT_EQ(three.error, HttpError::None) << three.detail.toStdString();
    EXPECT_EQ(three.body, "three hops");

    server.clearScripts();
    // Now /hop4 redirects as well, so /hop5 lies four redirects away, one more than allowed.
    for (int i = 1; i <= 4; ++i) {
        Answer hop = Answer::with(302, "");
        hop.location = "/hop" + QByteArray::number(i + 1);
        server.script("/hop" + QByteArray::number(i), hop);
    }
    // Empties the record, so that the check of paths() below speaks of the second fetch alone.
    server.clearRequests();
    const vyn::net::HttpResult four = client.get(server.url("/hop1"));
    EXPECT_EQ(four.error, HttpError::AddressRefused);
    // The fourth redirect must be refused before its target is requested, not after.
    EXPECT_FALSE(server.paths().contains("/hop5"));
}

TEST(HttpClient, KeepsTheConnectionOnlyWhenAsked)
{
    LoopbackHttpServer server;
    server.serve("/a", "a");
    server.serve("/b", "b");
    {
        HttpClient client;
        ASSERT_TRUE(client.get(server.url("/a")).ok());
        ASSERT_TRUE(client.get(server.url("/b")).ok());
    }
    {
        HttpClient client;
        client.setKeepConnection(false);
        ASSERT_TRUE(client.get(server.url("/a")).ok());
        ASSERT_TRUE(client.get(server.url("/b")).ok());
    }
    const QList<LoopbackHttpServer::Request> requests = server.requests();
    // Stops the test here if a request is missing, as the lines below index all four. Requests 0
    // and 1 come from the first client, 2 and 3 from the one told not to keep its connection.
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].connection, requests[1].connection);
    EXPECT_NE(requests[2].connection, requests[3].connection);
    EXPECT_NE(requests[1].connection, requests[2].connection);
    for (const LoopbackHttpServer::Request &request : requests)
        EXPECT_EQ(request.method, "GET");
}


TEST(HttpClient, HttpsChecksTheCertificateAndNeverFallsBackToHttp)
{
    LoopbackCertificate certificate;
    ASSERT_TRUE(certificate.make()) << "the openssl tool could not make a certificate";
    LoopbackHttpServer secure(certificate.certificate, certificate.key);
    LoopbackHttpServer plain;
    secure.serve("/x", "secret");
    plain.serve("/y", "plain");
    Answer toPlain = Answer::with(302, "");
    // A full address rather than a path, so the redirect changes both scheme and port.
    toPlain.location = plain.url(QStringLiteral("/y")).toUtf8();
    secure.script("/to-http", toPlain);
    Answer toSecure = Answer::with(302, "");
    toSecure.location = secure.url(QStringLiteral("/x")).toUtf8();
    secure.script("/to-https", toSecure);

    struct Case
    {
        const char *name;
        bool trusted;   // the CA file names the server's certificate
        const char *path;
        HttpError error;
        QByteArray body;
    };
    const Case cases[] = {
        {"trusted through the CA file", true, "/x", HttpError::None, "secret"},
        {"unknown to the system's store", false, "/x", HttpError::Certificate, {}},
        {"a redirect within https", true, "/to-https", HttpError::None, "secret"},
        {"a redirect to plain http", true, "/to-http", HttpError::AddressRefused, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpSettings settings;
        if (c.trusted)
            settings.caFile = certificate.certificateFile();
        HttpClient client(settings);
        const vyn::net::HttpResult result = client.get(secure.url(QString::fromLatin1(c.path)));
        EXPECT_EQ(result.error, c.error) << result.detail.toStdString();
        // Compared in failing rows too: a refused certificate or redirect must leave the body
        // empty.
        EXPECT_EQ(result.body, c.body);
    }
    // Shows that the redirect to plain http was refused before anything was sent there; the error
    // alone would not prove it.
    EXPECT_TRUE(plain.paths().isEmpty());
}
