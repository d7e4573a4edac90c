// SPDX-License-Identifier: GPL-3.0-or-later
#include "MyTestServer.h"

#include "LoopbackPorts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs one private MariaDB server per test program, with a shop database whose tables start out
// empty. First use installs a data directory, starts the server on a free port and feeds it a
// script that makes the database, its user and the tables; the end of the application object stops
// it. Tests connect over TCP as the shop user, while the helper queries go as root through the
// command line client and the Unix socket. A stopped server can start again on the same data and
// port without the script. A failed step leaves its text in a shared reason.
const QString kServer = QStringLiteral("/usr/sbin/mariadbd");
const QString kInstall = QStringLiteral("/usr/bin/mariadb-install-db");
const QString kClient = QStringLiteral("/usr/bin/mariadb");
const QString kUser = QStringLiteral("shop");
// Put into the SQL without quotes, so it has to stay a valid bare identifier.
const QString kDatabase = QStringLiteral("shop");
// Each wait has this much for itself: the installer, the start of the process, the wait for port
// and socket, and each client run.
constexpr int kStartMs = 30000;
// Used after SIGTERM and once more after SIGKILL, so halt() can take up to 30 seconds.
constexpr int kStopMs = 15000;

MyTestServer *s_instance = nullptr;

// The shop's tables, with the columns the link reads and writes.
const char kSchema[] = R"(
CREATE TABLE orders (
    orders_id INT NOT NULL PRIMARY KEY,
    customers_name VARCHAR(255) NOT NULL DEFAULT '',
    customers_company VARCHAR(255) NOT NULL DEFAULT '',
    customers_vat_id VARCHAR(32) NOT NULL DEFAULT '',
    customers_firstname VARCHAR(64) NOT NULL DEFAULT '',
    customers_lastname VARCHAR(64) NOT NULL DEFAULT '',
    customers_street_address VARCHAR(255) NOT NULL DEFAULT '',
    customers_city VARCHAR(64) NOT NULL DEFAULT '',
    customers_postcode VARCHAR(10) NOT NULL DEFAULT '',
    customers_state VARCHAR(64) NOT NULL DEFAULT '',
    customers_country VARCHAR(64) NOT NULL DEFAULT '',
    customers_telephone VARCHAR(32) NOT NULL DEFAULT '',
    customers_email_address VARCHAR(96) NOT NULL DEFAULT '',
    delivery_name VARCHAR(255) NOT NULL DEFAULT '',
    delivery_firstname VARCHAR(64) NOT NULL DEFAULT '',
    delivery_lastname VARCHAR(64) NOT NULL DEFAULT '',
    delivery_company VARCHAR(255) NOT NULL DEFAULT '',
    delivery_street_address VARCHAR(255) NOT NULL DEFAULT '',
    delivery_city VARCHAR(64) NOT NULL DEFAULT '',
    delivery_postcode VARCHAR(10) NOT NULL DEFAULT '',
    delivery_country VARCHAR(64) NOT NULL DEFAULT '',
    payment_method VARCHAR(128) NOT NULL DEFAULT '',
    date_purchased DATETIME NULL,
    orders_status INT NOT NULL DEFAULT 1,
    comments TEXT NULL,
    tarvo_import SMALLINT NOT NULL DEFAULT 0
);
CREATE TABLE orders_status (
    orders_status_id INT NOT NULL,
    language_id INT NOT NULL,
    orders_status_name VARCHAR(64) NOT NULL,
    PRIMARY KEY (orders_status_id, language_id)
);
CREATE TABLE orders_total (
    orders_total_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    orders_id INT NOT NULL,
    title VARCHAR(255) NOT NULL DEFAULT '',
    text VARCHAR(255) NOT NULL DEFAULT '',
    value DECIMAL(15,4) NOT NULL DEFAULT 0,
    class VARCHAR(32) NOT NULL DEFAULT '',
    sort_order INT NOT NULL DEFAULT 0
);
CREATE TABLE products (
    products_id INT NOT NULL PRIMARY KEY,
    products_model VARCHAR(64) NULL,
    products_price DECIMAL(15,4) NOT NULL DEFAULT 0,
    products_quantity INT NOT NULL DEFAULT 0,
    products_weight DECIMAL(15,4) NOT NULL DEFAULT 0,
    products_status TINYINT NOT NULL DEFAULT 1,
    products_ean VARCHAR(32) NOT NULL DEFAULT '',
    products_shippingtime VARCHAR(64) NOT NULL DEFAULT '',
    products_shipping_method VARCHAR(64) NOT NULL DEFAULT '',
    products_last_modified DATETIME NULL
);
CREATE TABLE products_description (
    products_id INT NOT NULL,
    language_id INT NOT NULL,
    products_name VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (products_id, language_id)
);
CREATE TABLE products_attributes (
    products_attributes_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    products_id INT NOT NULL,
    options_values_id INT NOT NULL,
    attributes_model VARCHAR(64) NULL,
    attributes_stock INT NOT NULL DEFAULT 0,
    options_values_price DECIMAL(15,4) NOT NULL DEFAULT 0,
    price_prefix CHAR(1) NOT NULL DEFAULT '+',
    options_values_weight DECIMAL(15,4) NOT NULL DEFAULT 0,
    weight_prefix CHAR(1) NOT NULL DEFAULT '+',
    attributes_status TINYINT NOT NULL DEFAULT 1,
    attributes_ean VARCHAR(32) NOT NULL DEFAULT ''
);
CREATE TABLE products_options_values (
    products_options_values_id INT NOT NULL,
    language_id INT NOT NULL,
    products_options_values_name VARCHAR(64) NOT NULL DEFAULT '',
    PRIMARY KEY (products_options_values_id, language_id)
);
CREATE TABLE orders_products (
    orders_products_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    orders_id INT NOT NULL,
    products_id INT NOT NULL,
    products_name VARCHAR(255) NOT NULL DEFAULT '',
    products_price DECIMAL(15,4) NOT NULL DEFAULT 0,
    final_price DECIMAL(15,4) NOT NULL DEFAULT 0,
    products_quantity INT NOT NULL DEFAULT 0
);
CREATE TABLE orders_products_attributes (
    orders_products_attributes_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
    orders_id INT NOT NULL,
    orders_products_id INT NOT NULL,
    products_options VARCHAR(64) NOT NULL DEFAULT '',
    products_options_values VARCHAR(64) NOT NULL DEFAULT '',
    options_values_price DECIMAL(15,4) NOT NULL DEFAULT 0,
    price_prefix CHAR(1) NOT NULL DEFAULT '+',
    attributes_model VARCHAR(64) NULL,
    products_attributes_id INT NOT NULL DEFAULT 0
);
)";

// Must name the same tables as kSchema. A table left out here would keep its rows through
// clearShop(), and a name the schema lacks would make clearShop() fail. The order is free, since
// the schema declares no foreign keys.
const char *const kTables[] = {"orders",
                               "orders_status",
                               "orders_total",
                               "products",
                               "products_description",
                               "products_attributes",
                               "products_options_values",
                               "orders_products",
                               "orders_products_attributes"};

// Both the installer and the server refuse to run as root unless told to.
QStringList asUser()
{
    // For other accounts the list is empty, so it can be appended to the arguments in either case.
    return ::geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList();
}

}   // namespace

// install() runs once and launch() once per start. prepare() needs a running server and runs once,
// after the first launch. halt() drops the process but keeps folder, port and password for the
// next launch().
struct MyTestServer::Private
{
    // Declared first and so destroyed last, after the QProcess that works in it.
    QTemporaryDir folder{QDir(QDir::tempPath()).filePath(QStringLiteral("tarvo-myserver-XXXXXX"))};
    // Made once, because prepare() stores it in the server's user table, which outlives a stop and
    // start.
    QString password = loopback::randomPassword();
    int port = 0;
    std::unique_ptr<QProcess> server;
    QString reason;

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // Linux allows 108 bytes for a socket path with its closing null, so a very long temporary
    // path would not work. /tmp/tarvo-myserver-AbCdEf/my.sock takes 34.
    QString socket() const { return path(QStringLiteral("my.sock")); }
    QString log() const
    {
        QFile f(path(QStringLiteral("server.log")));
        // The end of the log is where the cause of a failed start stands; 2000 bytes keep the
        // message readable.
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)).trimmed() : QString();
    }
    bool client(const QString &sql, QString *output) const;
    bool install();
    bool launch();
    bool prepare();
    void halt();
};

bool MyTestServer::Private::install()
{
    // Its own temporary folder too: servers bootstrapping side by side in one /tmp collide on the
    // names of their internal temporary tables.
    if (!folder.isValid() || !QDir(folder.path()).mkpath(QStringLiteral("tmp"))) {
        reason = QStringLiteral("no temporary folder for the server");
        return false;
    }
    // All three are checked up front, although the client is not needed until prepare(), so that a
    // missing one is reported by name before any work is done.
    for (const QString &binary : {kServer, kInstall, kClient}) {
        if (!QFileInfo(binary).isExecutable()) {
            reason = QStringLiteral("%1 is not installed (Debian package mariadb-server)").arg(binary);
            return false;
        }
    }
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // --no-defaults has to be the first argument and keeps the machine's option files out. The
    // "normal" method gives root an empty password instead of tying it to the system account,
    // which lets the client log in with -uroot whoever runs the tests.
    install.start(
        kInstall,
        QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + path(QStringLiteral("data")),
                    QStringLiteral("--tmpdir=") + path(QStringLiteral("tmp")),
                    QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db")}
            + asUser());
    // A timeout also ends here; the QProcess destructor then kills the installer.
    if (!install.waitForFinished(kStartMs) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
        reason = QStringLiteral("mariadb-install-db failed: ") + QString::fromLocal8Bit(install.readAll()).trimmed();
        return false;
    }
    // Picked after the installer has finished, which keeps the time short in which another program
    // could take the port before launch() uses it.
    port = loopback::freePort();
    if (port == 0) {
        reason = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    return true;
}

bool MyTestServer::Private::launch()
{
    server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of earlier starts. The merged channels send the error output, where
    // the server reports, to the same file.
    server->setStandardOutputFile(path(QStringLiteral("server.log")), QIODevice::Append);
    // The kernel kills the server when the thread that started it ends, so a crashed test program
    // leaves none behind. The first use should therefore come from a thread that lives as long as
    // the tests. The modifier runs in the child between fork and exec, where only
    // async-signal-safe calls are allowed.
    server->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server->start(kServer,
                  QStringList{QStringLiteral("--no-defaults"),
                              QStringLiteral("--datadir=") + path(QStringLiteral("data")),
                              QStringLiteral("--tmpdir=") + path(QStringLiteral("tmp")),
                              QStringLiteral("--socket=") + socket(), QStringLiteral("--port=%1").arg(port),
                              QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-name-resolve"),
                              QStringLiteral("--pid-file=") + path(QStringLiteral("my.pid")),
                              QStringLiteral("--innodb-buffer-pool-size=32M"), QStringLiteral("--skip-log-bin"),
                              QStringLiteral("--innodb-flush-log-at-trx-commit=0")}
                      + asUser());
    if (!server->waitForStarted(kStartMs)) {
        reason = QStringLiteral("mariadbd did not start: ") + server->errorString();
        server.reset();
        return false;
    }
    const QDeadlineTimer deadline(kStartMs);
    // Both have to be there: tests connect to the port, prepare() and client() to the socket.
    while (!loopback::listening(port) || !QFileInfo::exists(socket())) {
        if (server->state() != QProcess::Running || deadline.hasExpired()) {
            // Set before halt(), which does not change it. The log text goes in last, so percent
            // signs in it are not replaced by a further arg().
            reason = QStringLiteral("mariadbd does not answer on 127.0.0.1:%1 (%2)").arg(port).arg(log());
            halt();
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

bool MyTestServer::Private::prepare()
{
    // The tables name no character set of their own and so inherit cp1250 with Polish collation
    // from the database. The schema is appended after arg() has run and is not searched for
    // markers.
    QString sql = QStringLiteral("CREATE DATABASE %1 CHARACTER SET cp1250 COLLATE cp1250_polish_ci;\n"
                                 "CREATE USER '%2'@'127.0.0.1' IDENTIFIED BY '%3';\n"
                                 "GRANT ALL PRIVILEGES ON %1.* TO '%2'@'127.0.0.1';\n"
                                 "USE %1;\n")
                      .arg(kDatabase, kUser, password)
        + QString::fromLatin1(kSchema);
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    // No database is named, since the script has yet to create it. Without --force the client
    // stops at the first error with a nonzero exit code, which the check below relies on.
    client.start(kClient,
                 {QStringLiteral("--no-defaults"), QStringLiteral("-uroot"), QStringLiteral("--socket=") + socket(),
                  QStringLiteral("--batch")});
    client.write(sql.toUtf8());
    // End of input makes the client finish; otherwise the wait below would run into its timeout.
    client.closeWriteChannel();
    if (!client.waitForFinished(kStartMs) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        reason = QStringLiteral("cannot make the shop database: ") + QString::fromLocal8Bit(client.readAll()).trimmed();
        return false;
    }
    return true;
}

void MyTestServer::Private::halt()
{
    // Makes repeated calls harmless: the destructor also runs after stop() or a failed launch().
    if (!server)
        return;
    if (server->state() != QProcess::NotRunning) {
        ::kill(pid_t(server->processId()), SIGTERM);
        // SIGTERM asks for an orderly shutdown, in which the server writes out its data; SIGKILL
        // follows only if that takes too long.
        if (!server->waitForFinished(kStopMs)) {
            server->kill();
            server->waitForFinished(kStopMs);
        }
    }
    server.reset();
}

// The administrator's client over the socket, in UTF-8: rows as tab-separated lines.
bool MyTestServer::Private::client(const QString &sql, QString *output) const
{
    // output must not be null: it receives the rows on success and an error text on failure.
    if (!server || server->state() != QProcess::Running) {
        *output = reason.isEmpty() ? QStringLiteral("the server is stopped") : reason;
        return false;
    }
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    // --raw leaves tabs, line breaks and backslashes in values unescaped, so a value containing a
    // tab looks like two columns. The row (7, 'ab') arrives as 7, a tab and ab. The utf8mb4
    // setting matches toUtf8() and fromUtf8() here; the server converts to and from cp1250.
    client.start(kClient,
                 {QStringLiteral("--no-defaults"), QStringLiteral("-uroot"), QStringLiteral("--socket=") + socket(),
                  QStringLiteral("--batch"), QStringLiteral("--raw"), QStringLiteral("--skip-column-names"),
                  QStringLiteral("--default-character-set=utf8mb4"), kDatabase});
    client.write(sql.toUtf8());
    client.closeWriteChannel();
    const bool ok =
        client.waitForFinished(kStartMs) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
    *output = QString::fromUtf8(client.readAll());
    // Only the line end of the last row goes. Rows "a" and "" arrive as "a\n\n" and become "a\n",
    // so the empty row can still be seen.
    if (output->endsWith(u'\n'))
        output->chop(1);
    // admin() reports success as an empty string, so a failure must never leave the output empty.
    if (!ok && output->isEmpty())
        *output = QStringLiteral("the client failed");
    return ok;
}

MyTestServer &MyTestServer::instance()
{
    if (!s_instance) {
        s_instance = new MyTestServer;
        // Runs while QCoreApplication is being destroyed; deleting the instance stops the server
        // and removes its folder.
        qAddPostRoutine([] {
            delete s_instance;
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

MyTestServer::MyTestServer() : d(std::make_unique<Private>())
{
    // launch() cleans up after its own failure, but a failed prepare() leaves a running server
    // without a usable shop. Halting it makes isRunning() false, and skipReason() then gives the
    // cause.
    if (d->install() && d->launch() && !d->prepare())
        d->halt();
}

MyTestServer::~MyTestServer()
{
    d->halt();
}

bool MyTestServer::isRunning() const
{
    return d->server && d->server->state() == QProcess::Running;
}

QString MyTestServer::skipReason() const
{
    return isRunning() ? QString() : (d->reason.isEmpty() ? QStringLiteral("the server is stopped") : d->reason);
}

int MyTestServer::port() const
{
    return d->port;
}

QString MyTestServer::host() const
{
    return QStringLiteral("127.0.0.1");
}

QString MyTestServer::user() const
{
    return kUser;
}

QString MyTestServer::password() const
{
    return d->password;
}

QString MyTestServer::database() const
{
    return kDatabase;
}

vyn::mariadb::MyConnectParams MyTestServer::params() const
{
    vyn::mariadb::MyConnectParams p;
    p.server = host();
    p.port = d->port;
    p.user = kUser;
    p.password = d->password;
    p.database = kDatabase;
    return p;
}

QString MyTestServer::admin(const QString &sql) const
{
    QString output;
    // Empty means success; rows printed by a successful statement are dropped, so use query() to
    // read them.
    return d->client(sql, &output) ? QString() : output;
}

QString MyTestServer::query(const QString &sql) const
{
    QString output;
    // An empty string stands for no rows as well as for a failure; the error text is not passed
    // on.
    return d->client(sql, &output) ? output : QString();
}

bool MyTestServer::clearShop() const
{
    QString sql;
    // Builds one script, "TRUNCATE TABLE orders;" and so on, for a single client run. TRUNCATE
    // also sets the AUTO_INCREMENT counters back, so each test sees the same new ids. After an
    // error the remaining tables are left as they were.
    for (const char *table : kTables)
        sql += QStringLiteral("TRUNCATE TABLE %1;\n").arg(QLatin1String(table));
    return admin(sql).isEmpty();
}

void MyTestServer::stop()
{
    d->halt();
}

bool MyTestServer::start()
{
    // Does not call prepare(): the database, user and rows are still in the data directory.
    return isRunning() || d->launch();
}
