// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A benchmark run over the Firebird server protocol: with TARVO_BENCH_SERVER set, the program's
// filled database (and its companion, when made) is copied to the private test server on loopback
// (tests/support/servers/FbTestServer.h, started here and stopped when the program ends), and the
// cases and their floors read it through the server, as a firm's further workstations do.

#include "FbScript.h"
#include "FbTestServer.h"
#include "FbTypes.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <optional>

inline bool benchOverServer()
{
    return qEnvironmentVariableIsSet("TARVO_BENCH_SERVER");
}

// The server's parameters for a copy of the database at `path` (detached) on the server's disk, with
// its companion beside it when there is one; nothing when the server cannot run or a copy fails.
inline std::optional<vyn::fb::FbConnectParams> copyToServer(const QString &path)
{
    FbTestServer &server = FbTestServer::instance();
    if (!server.isRunning()) {
        qWarning().noquote() << "the private server cannot run:" << server.skipReason();
        return std::nullopt;
    }
    const QString target = server.dataPath(QFileInfo(path).fileName());
    for (const auto &[from, to] :
         {std::pair{path, target},
          std::pair{vyn::fb::companionDatabasePath(path), vyn::fb::companionDatabasePath(target)}}) {
        if (!QFile::exists(from))
            continue;
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            qWarning().noquote() << "cannot copy" << from << "to" << to;
            return std::nullopt;
        }
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return server.params(target);
}
