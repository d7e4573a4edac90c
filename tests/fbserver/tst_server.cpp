// SPDX-License-Identifier: GPL-3.0-or-later
// The private server and the Firebird wrapper over it: loopback only with its own user, two
// workstations on one database, a row lock without a wait, and backup and restore through the
// server's service manager onto the server's disk.
#include "ServerSupport.h"

#include "FbService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace fbserver;
using namespace vyn::fb;

namespace {

// The addresses that listen on the port, from the kernel's socket tables ("0.0.0.0" and "::" for
// every interface).
QSet<QString> listeningAddresses(int port)
{
    QSet<QString> addresses;
    const QString hexPort = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f{QString::fromLatin1(table)};
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine();
        while (!f.atEnd()) {
            const QStringList cells = QString::fromLatin1(f.readLine()).simplified().split(u' ');
            if (cells.size() < 4 || cells[3] != QLatin1String("0A") || !cells[1].endsWith(hexPort))
                continue;
            const QString hex = cells[1].left(cells[1].indexOf(u':'));
            if (hex == QLatin1String("0100007F"))
                addresses << QStringLiteral("127.0.0.1");
            else if (hex == QLatin1String("00000000"))
                addresses << QStringLiteral("0.0.0.0");
            else
                addresses << hex;
        }
    }
    return addresses;
}

std::string why(const FbAttachment &db)
{
    return db.lastError().toString().toStdString();
}

}   // namespace

TEST(Server, ListensOnLoopbackOnlyAndKnowsOnlyItsOwnUser)
{
    REQUIRE_SERVER();
    EXPECT_EQ(listeningAddresses(server().port()), QSet<QString>{QStringLiteral("127.0.0.1")});

    FbConnectParams wrong = sharedParams();
    wrong.password = QStringLiteral("nie-to-haslo");
    FbAttachment db;
    EXPECT_FALSE(db.attach(wrong));
    EXPECT_TRUE(db.lastError().hasCode(gds::Login)) << why(db);
    EXPECT_FALSE(db.lastError().isConnectionLost());

    // Nothing outside its data folder.
    FbConnectParams outside = server().params(QStringLiteral("/tmp/tarvo_poza.fdb"));
    EXPECT_FALSE(db.create(outside));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/tarvo_poza.fdb")));

    // A port where no server listens: not reachable, at once.
    FbConnectParams closed = sharedParams();
    closed.database = QStringLiteral("127.0.0.1/1:") + sharedPath();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(db.attach(closed));
    EXPECT_TRUE(db.lastError().isConnectionLost()) << why(db);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(Server, TwoWorkstationsSeeWhatTheOtherCommittedAndNoMore)
{
    REQUIRE_SERVER();
    FbAttachment first, second;
    ASSERT_TRUE(first.attach(sharedParams())) << why(first);
    ASSERT_TRUE(second.attach(sharedParams())) << why(second);
    EXPECT_EQ(first.serverVersion().major, 3);
    EXPECT_EQ(first.ods().major, 12);

    FbTransaction writing(first);
    ASSERT_TRUE(first.execute(writing, QStringLiteral("INSERT INTO T_SRV (ID, NAZWA) VALUES (1, ?)"),
                              {QStringLiteral("Łódź – pierwsze stanowisko")}))
        << why(first);
    FbTransaction reading(second, FbTransactionMode::ReadOnly);
    EXPECT_FALSE(second.selectValue(reading, QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 1")).isValid());
    ASSERT_TRUE(writing.commit());
    // Read committed: the next statement of the running transaction sees the commit.
    EXPECT_EQ(second.selectValue(reading, QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 1")).toString(),
              QStringLiteral("Łódź – pierwsze stanowisko"));
    reading.commit();

    // A row the first holds: the second waits for it up to its lock timeout, then is refused.
    FbTransaction holding(first);
    ASSERT_TRUE(first.execute(holding, QStringLiteral("UPDATE T_SRV SET NAZWA = 'A' WHERE ID = 1")));
    FbTransaction blocked(second);
    blocked.setLockTimeout(1);
    EXPECT_FALSE(second.execute(blocked, QStringLiteral("UPDATE T_SRV SET NAZWA = 'B' WHERE ID = 1")));
    EXPECT_TRUE(second.lastError().hasCode(gds::Deadlock) || second.lastError().hasCode(gds::LockConflict))
        << why(second);
    blocked.rollback();
    holding.commit();
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 1")).toString(),
              QStringLiteral("A"));
}

TEST(Server, BackupThroughTheServiceManagerLandsOnTheServersDiskAndRestores)
{
    REQUIRE_SERVER();
    ASSERT_TRUE(exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (2, ?)"),
                     {QStringLiteral("w kopii")}));
    const QString backup = server().dataPath(QStringLiteral("WSPOLNA.FBK"));
    const QString restored = server().dataPath(QStringLiteral("ODTWORZONA.FDB"));

    FbService service;
    ASSERT_TRUE(service.attach(sharedParams())) << service.lastError().toString().toStdString();
    ASSERT_TRUE(service.backup(sharedParams().database, backup)) << service.lastError().toString().toStdString();
    EXPECT_GT(QFileInfo(backup).size(), 0);   // the server's disk is this machine's here
    ASSERT_TRUE(service.restore(backup, server().location(restored))) << service.lastError().toString().toStdString();
    EXPECT_EQ(value(server().params(restored), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 2")).toString(),
              QStringLiteral("w kopii"));

    // An existing database is not overwritten without being asked to.
    EXPECT_FALSE(service.restore(backup, server().location(restored)));
}
