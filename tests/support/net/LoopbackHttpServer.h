// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// An HTTP/1.1 server on 127.0.0.1 at a port the system chooses, run on a thread of its own so that
// a blocking client in the test's thread can talk to it. It serves files set by the test and
// answers chosen paths by script; every request is recorded. Given a certificate and its key (PEM)
// it speaks HTTPS instead.
class LoopbackHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        QByteArray location;        // sent as Location (a redirect)
        qsizetype cutAfter = -1;    // close after this many body bytes
        bool withLength = true;     // without it the body ends when the connection closes
        bool neverAnswer = false;   // hold the connection open without a word

        static Answer with(int status, QByteArray body)
        {
            Answer answer;
            answer.status = status;
            answer.body = std::move(body);
            return answer;
        }
    };
    struct Request
    {
        QByteArray method;
        QByteArray path;
        int connection = 0;   // numbered in order of acceptance
    };

    LoopbackHttpServer();
    LoopbackHttpServer(const QByteArray &certificatePem, const QByteArray &keyPem);
    ~LoopbackHttpServer();

    quint16 port() const;
    QString url(const QString &path = {}) const;   // "http(s)://127.0.0.1:<port>" + path

    void serve(const QByteArray &path, const QByteArray &body, const QByteArray &contentType = "text/plain");
    void script(const QByteArray &path, const Answer &answer);
    void clearScripts();

    QList<Request> requests() const;
    QList<QByteArray> paths() const;
    void clearRequests();

    // A port nothing listens on (bound, then released).
    static quint16 closedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
