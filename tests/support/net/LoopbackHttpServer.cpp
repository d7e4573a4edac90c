// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackHttpServer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>

namespace {

// Serves HTTP or HTTPS from a thread whose event loop drives the sockets, while the public methods
// run on the caller's thread. A request travels from readRequests(), which records it, through
// answerFor(), which picks the answer, to respond(), which writes it. The answer tables and the
// request log are shared by both threads under one mutex. The constructor sets the certificate
// first, starts the thread and waits for its port; the destructor ends the loop and joins the
// thread.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}   // namespace

struct LoopbackHttpServer::Impl : QThread
{
    // Guards answers, scripts and requests. The certificate and key need no lock because they are
    // set before the thread starts; connections is touched on the server's thread alone.
    mutable QMutex mutex;
    QHash<QByteArray, Answer> answers;
    QHash<QByteArray, Answer> scripts;
    QList<Request> requests;
    std::promise<quint16> ready;
    quint16 port = 0;
    int connections = 0;
    QByteArray certificate;   // PEM; empty: plain HTTP
    QByteArray key;

    // A script wins over a served body, and an unknown path gets 404. The match is on the exact
    // request target, so "/a?x=1" needs an entry of its own beside "/a". The answer is returned as
    // a copy, usable after the lock is released.
    Answer answerFor(const QByteArray &path)
    {
        QMutexLocker lock(&mutex);
        if (scripts.contains(path))
            return scripts.value(path);
        if (answers.contains(path))
            return answers.value(path);
        Answer missing;
        missing.status = 404;
        missing.body = "not found";
        return missing;
    }

    void respond(QTcpSocket *socket, const Answer &answer)
    {
        // The socket stays open, so the client has to end the wait by its own timeout.
        if (answer.neverAnswer)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonOf(answer.status) + "\r\n";
        head += "Content-Type: " + answer.contentType + "\r\n";
        if (!answer.location.isEmpty())
            head += "Location: " + answer.location + "\r\n";
        // With cutAfter 3 and a body of 10 bytes the header still announces 10, then 3 are sent
        // and the connection closes, so the client sees a broken transfer. A cutAfter of 0 sends
        // the headers alone; -1 turns the cut off.
        const bool closing = answer.cutAfter >= 0 || !answer.withLength;
        if (answer.withLength)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        if (closing)
            head += "Connection: close\r\n";
        head += "\r\n";
        socket->write(head);
        socket->write(answer.cutAfter >= 0 ? answer.body.left(answer.cutAfter) : answer.body);
        if (closing)
            socket->disconnectFromHost();   // after the written bytes are sent
    }

    // A read may bring half a request or several at once: the loop answers each one that has its
    // blank line, and the rest waits in the socket's "buffer" property for the next readyRead.
    void readRequests(QTcpSocket *socket, int connection)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
            const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
            buffer.remove(0, end + 4);
            // For "GET /a HTTP/1.1" the method is "GET" and the path "/a"; value() gives an empty
            // array where a word is missing.
            Request request{line.value(0), line.value(1), connection};
            {
                QMutexLocker lock(&mutex);
                requests.append(request);
            }
            // Answered only after the request is in the log, so a client that holds its answer
            // will find the request there.
            respond(socket, answerFor(request.path));
        }
        socket->setProperty("buffer", buffer);
    }

    // The servers are created here, not in the constructor, so that they and their sockets belong
    // to this thread and its event loop.
    void run() override
    {
        QSslServer secure;
        QTcpServer plain;
        QTcpServer &server = certificate.isEmpty() ? plain : secure;
        if (!certificate.isEmpty()) {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(certificate, QSsl::Pem));
            configuration.setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem));
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            secure.setSslConfiguration(configuration);
        }
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            // The constructor is blocked on this promise; without a value it would wait forever.
            ready.set_value(0);
            return;
        }
        // A TLS connection is pending once its handshake is done.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                const int connection = ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, connection] { readRequests(socket, connection); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Published after the handler is connected, so no client can come in by this port before
        // there is someone to take it.
        ready.set_value(server.serverPort());
        exec();
    }
};

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(QByteArray(), QByteArray())
{}

LoopbackHttpServer::LoopbackHttpServer(const QByteArray &certificatePem, const QByteArray &keyPem)
    : d(std::make_unique<Impl>())
{
    d->certificate = certificatePem;
    d->key = keyPem;
    std::future<quint16> port = d->ready.get_future();
    d->start();
    // Blocks until run() has published its port, or 0 if it could not listen.
    d->port = port.get();
    if (d->port == 0)
        qFatal("LoopbackHttpServer: cannot listen on 127.0.0.1");
    // A loopback interface that is down still lets the server listen but takes no connection: the
    // program stops here with the reason, not in a test reading answers that never came.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, d->port);
    if (!probe.waitForConnected(10000))
        qFatal("LoopbackHttpServer: 127.0.0.1:%u takes no connection (%s): is the loopback interface up?",
               unsigned(d->port), qPrintable(probe.errorString()));
    probe.abort();
}

// The thread must have finished before Impl is destroyed, since its handlers use Impl's members.
LoopbackHttpServer::~LoopbackHttpServer()
{
    d->quit();
    d->wait();
}

quint16 LoopbackHttpServer::port() const
{
    return d->port;
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return (d->certificate.isEmpty() ? QStringLiteral("http://127.0.0.1:%1") : QStringLiteral("https://127.0.0.1:%1"))
               .arg(d->port)
        + path;
}

void LoopbackHttpServer::serve(const QByteArray &path, const QByteArray &body, const QByteArray &contentType)
{
    Answer answer;
    answer.body = body;
    answer.contentType = contentType;
    QMutexLocker lock(&d->mutex);
    d->answers.insert(path, answer);
}

// Hides a body served under the same path until clearScripts(); a second script for the path
// replaces the first.
void LoopbackHttpServer::script(const QByteArray &path, const Answer &answer)
{
    QMutexLocker lock(&d->mutex);
    d->scripts.insert(path, answer);
}

void LoopbackHttpServer::clearScripts()
{
    QMutexLocker lock(&d->mutex);
    d->scripts.clear();
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests;
}

// Takes no lock itself: requests() does, and the mutex is not recursive.
QList<QByteArray> LoopbackHttpServer::paths() const
{
    QList<QByteArray> result;
    for (const Request &request : requests())
        result.append(request.path);
    return result;
}

void LoopbackHttpServer::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->requests.clear();
}

// The port is free only at the moment of the call; another process may take it later.
quint16 LoopbackHttpServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
