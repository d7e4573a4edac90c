// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbTestServer.h"

#include "LoopbackPorts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs one private Firebird server per test program, kept as a single instance that is made on
// first use and deleted when the application object goes. Construction prepares a temporary
// folder, a port, the configuration and a security database once; launching then starts the
// process and polls the port until it answers. Stopping and starting again reuse that folder, port
// and password, so databases and connection parameters stay valid. A failed step throws nothing
// but leaves its text in a shared reason, which callers read when they find the server not
// running.
const QString kDefaultServer = QStringLiteral("/usr/sbin/firebird");
const QString kDefaultIsql = QStringLiteral("/usr/bin/isql-fb");
// The server's administrator, as a server installed from its package has it.
const QString kUser = QStringLiteral("SYSDBA");
// Each wait has this much for itself: the isql run, the start of the process and the wait for the
// port.
constexpr int kStartMs = 20000;
constexpr int kGracefulStopMs = 3000;   // the server does not always end on SIGTERM
constexpr int kStopMs = 15000;

FbTestServer *s_instance = nullptr;

bool writeFile(const QString &path, const QByteArray &content)
{
    // A short or failed write skips commit(); QSaveFile then drops its temporary file and leaves
    // an older file at this path as it was.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.commit();
}

// The folder of the engine's message file, which the server's own folder does not hold.
QString messageFolder()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &arch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // For example, the entry x86_64-linux-gnu is tried as
        // /usr/lib/x86_64-linux-gnu/firebird/3.0; the first folder that holds the file is taken.
        const QString folder = lib.filePath(arch + QStringLiteral("/firebird/3.0"));
        if (QFileInfo::exists(folder + QStringLiteral("/firebird.msg")))
            return folder;
    }
    return QString();
}

QString executable(const char *variable, const QString &fallback)
{
    const QString set = qEnvironmentVariable(variable);
    return set.isEmpty() ? fallback : set;
}

// Memory-backed when the system has it: the server's synchronous writes cost nothing there.
QString temporaryTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    // QTemporaryDir replaces the X's with random characters, so test programs running side by side
    // get separate folders.
    return QDir(base).filePath(QStringLiteral("tarvo-fbserver-XXXXXX"));
}

}   // namespace

struct FbTestServer::Private
{
    // Declared first and so destroyed last: the folder is removed after the QProcess member is
    // gone.
    QTemporaryDir folder{temporaryTemplate()};
    QString serverBinary = executable("TARVO_FIREBIRD_SERVER", kDefaultServer);
    QString isqlBinary = executable("TARVO_FIREBIRD_ISQL", kDefaultIsql);
    QString password = loopback::randomPassword();
    QString messages = messageFolder();
    int port = 0;
    std::unique_ptr<QProcess> server;
    QString reason;
    // Set at the very end of configure(), so that start() does not launch a server from a
    // half-made folder.
    bool configured = false;

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    QProcessEnvironment environment() const;
    QByteArray configuration(bool restricted) const;
    bool configure();
    bool launch();
    bool halt();
    void writeState() const;
};

QProcessEnvironment FbTestServer::Private::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), folder.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), path(QStringLiteral("lock")));
    env.insert(QStringLiteral("FIREBIRD_TMP"), path(QStringLiteral("tmp")));
    if (!messages.isEmpty())
        env.insert(QStringLiteral("FIREBIRD_MSG"), messages);
    // Firebird clients take these as default credentials; a value from the developer's shell must
    // not reach isql or the server.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

// The server's firebird.conf. `restricted` keeps every database inside the data folder; the
// security database is made before that holds.
QByteArray FbTestServer::Private::configuration(bool restricted) const
{
    QByteArray c;
    c += "RemoteBindAddress = 127.0.0.1\n";
    c += "RemoteServicePort = " + QByteArray::number(port) + '\n';
    c += "SecurityDatabase = " + QFile::encodeName(path(QStringLiteral("security3.fdb"))) + '\n';
    // Srp is the one plugin on all three sides, so the user has to be created with USING PLUGIN
    // Srp, as configure() does.
    c += "ServerMode = Super\nAuthServer = Srp\nAuthClient = Srp\nUserManager = Srp\n";
    c += "UdfAccess = None\nExternalFileAccess = None\nWireCrypt = Enabled\n";
    if (restricted)
        c += "DatabaseAccess = Restrict " + QFile::encodeName(path(QStringLiteral("data"))) + '\n';
    return c;
}

bool FbTestServer::Private::configure()
{
    if (!folder.isValid()) {
        reason = QStringLiteral("no temporary folder for the server");
        return false;
    }
    if (!QFileInfo(serverBinary).isExecutable()) {
        reason = QStringLiteral("the Firebird server %1 is not installed (Debian package firebird3.0-server)")
                     .arg(serverBinary);
        return false;
    }
    if (!QFileInfo(isqlBinary).isExecutable()) {
        reason = QStringLiteral("%1 is not installed (Debian package firebird3.0-utils)").arg(isqlBinary);
        return false;
    }
    for (const char *sub : {"lock", "tmp", "data"})
        QDir(folder.path()).mkdir(QLatin1String(sub));
    // Chosen before the configuration is written, which contains it, and kept for every later
    // start. Zero means that none was found.
    port = loopback::freePort();
    if (port == 0) {
        reason = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    if (!writeFile(path(QStringLiteral("firebird.conf")), configuration(false))) {
        reason = QStringLiteral("cannot write the server's configuration");
        return false;
    }

    // The security database with the server's one user, made by the embedded engine of isql: its
    // administrator, whom the person who creates a database names (it makes the program's user).
    QProcess isql;
    isql.setProcessEnvironment(environment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(isqlBinary, {QStringLiteral("-q"), QStringLiteral("-b")});
    // The three values go in with one arg() call, so a percent sign inside the path is not taken
    // for another marker.
    const QString script = QStringLiteral("CREATE DATABASE '%1' USER SYSDBA;\n"
                                          "CREATE USER %2 PASSWORD '%3' USING PLUGIN Srp;\n"
                                          "GRANT CREATE DATABASE TO USER %2;\n"
                                          "COMMIT;\n")
                               .arg(path(QStringLiteral("security3.fdb")), kUser, password);
    isql.write(script.toUtf8());
    // End of input is what makes isql finish; without it the wait below would run into its
    // timeout.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(kStartMs) || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0) {
        reason = QStringLiteral("cannot make the server's security database: ")
            + QString::fromLocal8Bit(isql.readAll()).trimmed();
        return false;
    }
    if (!writeFile(path(QStringLiteral("firebird.conf")), configuration(true))) {
        reason = QStringLiteral("cannot write the server's configuration");
        return false;
    }
    configured = true;
    return true;
}

bool FbTestServer::Private::launch()
{
    // Without this check the loop below would take a stranger's listener for the new server and
    // report success.
    if (FbTestServer::listening(port)) {
        reason = QStringLiteral("port %1 of 127.0.0.1 is taken").arg(port);
        return false;
    }
    server = std::make_unique<QProcess>();
    server->setProcessEnvironment(environment());
    server->setWorkingDirectory(folder.path());
    server->setStandardOutputFile(path(QStringLiteral("server.log")), QIODevice::Append);
    server->setStandardErrorFile(path(QStringLiteral("server.log")), QIODevice::Append);
    // The server ends with the test program, however that ends.
    server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // No arguments: the server finds its settings through the FIREBIRD folder in its environment.
    server->start(serverBinary, {});
    if (!server->waitForStarted(kStartMs)) {
        reason = QStringLiteral("the Firebird server did not start: ") + server->errorString();
        server.reset();
        return false;
    }
    // Written before the wait, so the folder and port are on file even if the server never
    // listens.
    writeState();
    const QDeadlineTimer deadline(kStartMs);
    while (!FbTestServer::listening(port)) {
        if (server->state() != QProcess::Running || deadline.hasExpired()) {
            QFile log(path(QStringLiteral("server.log")));
            log.open(QIODevice::ReadOnly);
            // The log text goes in last, so percent signs in it are not replaced by a further
            // arg().
            reason = QStringLiteral("the Firebird server does not listen on 127.0.0.1:%1 (%2)")
                         .arg(port)
                         .arg(QString::fromLocal8Bit(log.readAll()).trimmed());
            halt();
            return false;
        }
        QThread::msleep(20);
    }
    // An old failure must not linger: with an empty reason, skipReason() says after a stop() that
    // the server is stopped.
    reason.clear();
    return true;
}

// Ends the process if there is one, then waits for the port to fall silent. The waits can add up
// to 3 + 15 + 15 = 33 seconds. It leaves reason alone, so launch() can set its message first and
// then call this.
bool FbTestServer::Private::halt()
{
    if (server) {
        if (server->state() != QProcess::NotRunning) {
            server->terminate();
            if (!server->waitForFinished(kGracefulStopMs)) {
                // A server held by pause() ends here, because SIGTERM stays pending while a
                // process is stopped and SIGKILL does not.
                server->kill();
                server->waitForFinished(kStopMs);
            }
        }
        server.reset();
    }
    const QDeadlineTimer deadline(kStopMs);
    // Port 0 means configure() never got as far as choosing one; there is nothing to wait for and
    // the result is true.
    while (port && FbTestServer::listening(port) && !deadline.hasExpired())
        QThread::msleep(20);
    return !port || !FbTestServer::listening(port);
}

void FbTestServer::Private::writeState() const
{
    const QString state = qEnvironmentVariable("TARVO_FBSERVER_STATE");
    // One line with folder and port, such as "/dev/shm/tarvo-fbserver-Ab12Cd 40123", replaced at
    // each launch.
    if (!state.isEmpty())
        writeFile(state, QFile::encodeName(folder.path()) + ' ' + QByteArray::number(port) + '\n');
}

FbTestServer &FbTestServer::instance()
{
    if (!s_instance) {
        s_instance = new FbTestServer;
        // Runs while QCoreApplication is being destroyed, so the process is ended before static
        // destruction. A program without an application object would not get this cleanup.
        qAddPostRoutine([] {
            delete s_instance;
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

FbTestServer::FbTestServer() : d(std::make_unique<Private>())
{
    if (d->configure())
        d->launch();
}

FbTestServer::~FbTestServer()
{
    d->halt();
}

bool FbTestServer::pause()
{
    // The isRunning() test must come first: processId() is 0 without a process, and kill() with 0
    // would stop the test program's own process group.
    return isRunning() && ::kill(pid_t(d->server->processId()), SIGSTOP) == 0;
}

bool FbTestServer::resume()
{
    // A stopped process has not ended, so isRunning() still holds for a paused server.
    return isRunning() && ::kill(pid_t(d->server->processId()), SIGCONT) == 0;
}

bool FbTestServer::isRunning() const
{
    return d->server && d->server->state() == QProcess::Running;
}

QString FbTestServer::skipReason() const
{
    return isRunning() ? QString() : (d->reason.isEmpty() ? QStringLiteral("the server is stopped") : d->reason);
}

int FbTestServer::port() const
{
    return d->port;
}

QString FbTestServer::host() const
{
    return QStringLiteral("127.0.0.1/") + QString::number(d->port);
}

QString FbTestServer::user() const
{
    return kUser;
}

QString FbTestServer::password() const
{
    return d->password;
}

QString FbTestServer::dataFolder() const
{
    return d->path(QStringLiteral("data"));
}

QString FbTestServer::dataPath(const QString &fileName) const
{
    return QDir(dataFolder()).filePath(fileName);
}

QString FbTestServer::location(const QString &path) const
{
    return host() + u':' + path;
}

vyn::fb::FbConnectParams FbTestServer::params(const QString &path) const
{
    vyn::fb::FbConnectParams p;
    p.database = location(path);
    p.user = user();
    p.password = password();
    return p;
}

bool FbTestServer::stop()
{
    return d->halt();
}

bool FbTestServer::start()
{
    if (isRunning())
        return true;
    // The security database and port from the first configure() are used again; if that failed,
    // its reason stays.
    return d->configured && d->launch();
}

bool FbTestServer::listening(int port)
{
    return loopback::listening(port);
}
