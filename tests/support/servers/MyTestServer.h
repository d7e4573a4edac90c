// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private MariaDB server for one test program, standing in for an e-shop's database: a fresh
// data folder made by mariadb-install-db in a temporary folder, the server run with --no-defaults
// on a private socket and a free port of 127.0.0.1 (as root too), a shop user with a password of
// its own and the shop schema (cp1250). No system service is used or changed.
//
// Started on first use, stopped by its own process id when the test program ends, and taken along
// by the parent-death signal when the test program dies.
//
//     MyTestServer &shop = MyTestServer::instance();
//     if (!shop.isRunning())
//         GTEST_FAIL() << shop.skipReason().toStdString();
//     vyn::mariadb::MyConnectParams p = shop.params();

#include "MyConnection.h"

#include <QString>
#include <memory>

class MyTestServer
{
public:
    static MyTestServer &instance();

    bool isRunning() const;
    QString skipReason() const;   // why the server does not run (empty while it runs)

    int port() const;
    QString host() const;   // "127.0.0.1"
    QString user() const;
    QString password() const;
    QString database() const;
    vyn::mariadb::MyConnectParams params() const;

    // Runs statements as the server's administrator through its socket; the client's error text
    // (empty on success).
    QString admin(const QString &sql) const;
    // The rows a query gives the administrator, one line each, columns split by tabs ("" on failure).
    QString query(const QString &sql) const;
    // Empties the shop's tables and their counters.
    bool clearShop() const;
    // Stops the server, as a shop going away mid-command; start() runs it again on the same port
    // with the same data (true when it answers).
    void stop();
    bool start();

    ~MyTestServer();

private:
    MyTestServer();

    struct Private;
    std::unique_ptr<Private> d;
};
