// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private Firebird server for one test program: the server binary of the Debian package
// firebird3.0-server, run as the test user with its own configuration, lock folder, temporary
// folder and security database in a temporary folder, listening on 127.0.0.1 only at a free port,
// with a user and password of its own. No system service is used or changed.
//
// Started on first use; stopped when the test program ends, also after failed tests, and taken
// along by the parent-death signal when the test program dies. Each start writes the state file
// named by TARVO_FBSERVER_STATE (folder and port), so that the test run can check afterwards that
// nothing is left running or listening.
//
//     FbTestServer &server = FbTestServer::instance();
//     if (!server.isRunning())
//         GTEST_FAIL() << server.skipReason().toStdString();
//     vyn::fb::FbConnectParams p = server.params(server.dataPath(QStringLiteral("A.FDB")));

#include "FbTypes.h"

#include <QString>
#include <memory>

class FbTestServer
{
public:
    static FbTestServer &instance();

    bool isRunning() const;
    // Why the server does not run (empty while it runs).
    QString skipReason() const;

    int port() const;
    QString host() const;   // "127.0.0.1/<port>"
    QString user() const;
    QString password() const;
    QString dataFolder() const;   // where the server may keep databases (as it sees them)
    QString dataPath(const QString &fileName) const;
    QString location(const QString &path) const;   // host() + ":" + path
    // The server's own user and password for the database at `path` on the server's disk.
    vyn::fb::FbConnectParams params(const QString &path) const;

    // Ends the server (SIGTERM, then SIGKILL after a few seconds) and waits until the port is free.
    bool stop();
    // Starts it again with the same configuration and port; waits until it accepts connections.
    bool start();
    // Stops the server's process where it is (SIGSTOP): it keeps its connections and port and answers
    // nothing until resume() (SIGCONT).
    bool pause();
    bool resume();

    // True when something accepts connections on 127.0.0.1 at `port`.
    static bool listening(int port);

    ~FbTestServer();

private:
    FbTestServer();

    struct Private;
    std::unique_ptr<Private> d;
};
