// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmtpSink.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <future>

namespace {

// What one connection is waiting for.
enum class Stage { Command, PlainCredentials, LoginName, LoginPassword, Data };

// What has to survive between two reads of one client: the unfinished line in buffer, the user
// name while AUTH LOGIN waits for the password, and the message text collected so far.
struct Connection
{
    Stage stage = Stage::Command;
    // startTls is a request from answer() to read(), cleared once the handshake starts. encrypted
    // is set by STARTTLS alone and stays false under implicit TLS.
    bool encrypted = false, startTls = false;
    QByteArray buffer, name, data;
};

// Every connection a TLS-capable socket, encrypted at once or on STARTTLS.
class SslTcpServer : public QTcpServer
{
public:
    QSslConfiguration configuration;
    bool immediate = false;

protected:
    // A QSslSocket behaves as a plain one until its encryption starts, so one socket class serves
    // all three modes, and the cast in read() relies on it.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(configuration);
        socket->setSocketDescriptor(descriptor);
        if (immediate)
            socket->startServerEncryption();
        // Without this call nextPendingConnection() would not hand out the socket.
        addPendingConnection(socket);
    }
};

}   // namespace

// The mutex guards refused, commands and messages, which both threads use. The login, TLS mode and
// certificate are set before the thread starts and only read afterwards.
struct SmtpSink::Impl : QThread
{
    Tls tls = Tls::None;
    QByteArray certificate, key;
    mutable QMutex mutex;
    QString login, password;
    QSet<QByteArray> refused;
    QList<QByteArray> commands, messages;
    std::promise<quint16> ready;
    quint16 port = 0;

    // Reached only in the Command stage: credentials sent on a line of their own and message text
    // stay out of the list, while those given on the AUTH PLAIN line are recorded with it.
    void note(const QByteArray &line)
    {
        QMutexLocker lock(&mutex);
        commands.append(line);
    }
    bool isRefused(const QByteArray &address)
    {
        QMutexLocker lock(&mutex);
        return refused.contains(address);
    }
    QByteArray credentials(const QByteArray &user, const QByteArray &secret) const
    {
        return user == login.toUtf8() && secret == password.toUtf8() ? "235 2.7.0 Accepted" : "535 5.7.8 Refused";
    }

    // The answer to one line of the client in its stage; empty: none.
    QByteArray answer(Connection &c, const QByteArray &line)
    {
        // The stage is looked at before the verb because a line may be data: "QUIT" inside a
        // message is text, not a command.
        switch (c.stage) {
        case Stage::PlainCredentials: {
            c.stage = Stage::Command;
            // The decoded value is three fields separated by NUL, the first often empty:
            // "\0user\0secret" splits into "", "user" and "secret", hence indexes 1 and 2.
            const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
            return credentials(parts.value(1), parts.value(2));
        }
        case Stage::LoginName:
            c.name = QByteArray::fromBase64(line);
            c.stage = Stage::LoginPassword;
            return "334 UGFzc3dvcmQ6";
        case Stage::LoginPassword: c.stage = Stage::Command; return credentials(c.name, QByteArray::fromBase64(line));
        case Stage::Data:
            if (line != ".") {
                // The client doubles a leading dot so that its text cannot look like the end of
                // the message: "..x" is stored as ".x". The CRLF cut off by read() is put back.
                c.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
                return {};
            }
            {
                QMutexLocker lock(&mutex);
                // Stored before the 250 goes out, so a client told of acceptance will find its
                // message in messages().
                messages.append(c.data);
            }
            c.data.clear();
            c.stage = Stage::Command;
            return "250 2.0.0 Queued";
        case Stage::Command: break;
        }
        note(line);
        const qsizetype space = line.indexOf(' ');
        const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
        // STARTTLS is offered only while the connection is still in clear; the EHLO after the
        // handshake no longer lists it.
        if (verb == "EHLO" || verb == "HELO")
            return tls == Tls::StartTls && !c.encrypted
                ? "250-sink\r\n250-STARTTLS\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME"
                : "250-sink\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME";
        if (verb == "STARTTLS" && tls == Tls::StartTls && !c.encrypted) {
            // Only a flag here, since this answer must still leave unencrypted; read() starts the
            // handshake after writing it.
            c.startTls = true;
            return "220 2.0.0 Ready to start TLS";
        }
        if (line.toUpper().startsWith("AUTH PLAIN")) {
            const QByteArray given = line.mid(10).trimmed();
            // The credentials may come on the command's own line or, after an empty challenge, on
            // the next one.
            if (given.isEmpty()) {
                c.stage = Stage::PlainCredentials;
                return "334 ";
            }
            const QList<QByteArray> parts = QByteArray::fromBase64(given).split('\0');
            return credentials(parts.value(1), parts.value(2));
        }
        if (line.toUpper().startsWith("AUTH LOGIN")) {
            c.stage = Stage::LoginName;
            return "334 VXNlcm5hbWU6";
        }
        if (verb == "RCPT") {
            const qsizetype open = line.indexOf('<'), close = line.indexOf('>');
            // The address between the angle brackets is compared exactly, case included. A refusal
            // concerns this recipient alone, and the session goes on.
            return isRefused(line.mid(open + 1, close - open - 1)) ? "550 5.1.1 Refused" : "250 2.1.5 OK";
        }
        if (verb == "DATA") {
            c.stage = Stage::Data;
            return "354 End with <CRLF>.<CRLF>";
        }
        if (verb == "MAIL" || verb == "RSET" || verb == "NOOP")
            return "250 2.0.0 OK";
        if (verb == "QUIT")
            return "221 2.0.0 Bye";
        return "502 5.5.2 Not implemented";
    }

    // Handles every complete line received and leaves an unfinished one in the buffer for the next
    // read.
    void read(QTcpSocket *socket, Connection &c)
    {
        c.buffer += socket->readAll();
        for (qsizetype end = c.buffer.indexOf("\r\n"); end >= 0; end = c.buffer.indexOf("\r\n")) {
            const QByteArray line = c.buffer.left(end);
            c.buffer.remove(0, end + 2);
            const QByteArray reply = answer(c, line);
            if (!reply.isEmpty())
                socket->write(reply + "\r\n");
            // The reply to QUIT is still delivered: disconnectFromHost() closes once the written
            // bytes are sent.
            if (reply.startsWith("221"))
                socket->disconnectFromHost();
            if (c.startTls) {
                c.startTls = false;
                c.encrypted = true;
                // Whatever the client sent in clear after STARTTLS is dropped, so it cannot pass
                // for a command given under encryption.
                c.buffer.clear();
                socket->flush();   // the answer goes out before the handshake
                static_cast<QSslSocket *>(socket)->startServerEncryption();
                return;
            }
        }
    }

    void run() override
    {
        SslTcpServer server;
        if (tls != Tls::None) {
            server.configuration = QSslConfiguration::defaultConfiguration();
            server.configuration.setLocalCertificate(QSslCertificate(certificate, QSsl::Pem));
            server.configuration.setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem));
            server.configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            server.immediate = tls == Tls::Implicit;
        }
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            ready.set_value(0);
            return;
        }
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                // The handler's capture owns this state, so it lives as long as the socket's
                // connection to the handler and goes when the socket is deleted.
                auto c = std::make_shared<Connection>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, c] { read(socket, *c); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                // In SMTP the server speaks first. Under implicit TLS the socket holds the
                // greeting back until the handshake is done.
                socket->write("220 sink ESMTP\r\n");
            }
        });
        ready.set_value(server.serverPort());
        exec();
    }
};

SmtpSink::SmtpSink(QString login, QString password) : SmtpSink(std::move(login), std::move(password), Tls::None, {}, {})
{}

// Returns once the thread has reported its port. A failure to listen does not stop the program:
// port() is then 0.
SmtpSink::SmtpSink(QString login, QString password, Tls tls, QByteArray certificatePem, QByteArray keyPem)
    : d(std::make_unique<Impl>())
{
    d->login = std::move(login);
    d->password = std::move(password);
    d->tls = tls;
    d->certificate = std::move(certificatePem);
    d->key = std::move(keyPem);
    std::future<quint16> port = d->ready.get_future();
    d->start();
    d->port = port.get();
}

// Joins the thread before Impl and the data its handlers use are destroyed.
SmtpSink::~SmtpSink()
{
    d->quit();
    d->wait();
}

quint16 SmtpSink::port() const
{
    return d->port;
}

// Applies to RCPT commands read from now on; addresses add up and stay refused for the sink's
// life.
void SmtpSink::refuse(const QString &address)
{
    QMutexLocker lock(&d->mutex);
    d->refused.insert(address.toUtf8());
}

QList<QByteArray> SmtpSink::commands() const
{
    QMutexLocker lock(&d->mutex);
    return d->commands;
}

QList<QByteArray> SmtpSink::messages() const
{
    QMutexLocker lock(&d->mutex);
    return d->messages;
}
