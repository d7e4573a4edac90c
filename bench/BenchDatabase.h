// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A benchmark's own embedded database in a temporary folder, made from a script, and the main
// that runs the registered benchmarks over it.
//
//     int main(int argc, char **argv)
//     {
//         QCoreApplication app(argc, argv);
//         return runWithDatabase(argc, argv, QStringLiteral("CREATE TABLE ..."), s_db);
//     }

#include "FbAttachment.h"
#include "FbScript.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

struct BenchDatabase
{
    QTemporaryDir dir;
    vyn::fb::FbConnectParams params;
    vyn::fb::FbAttachment attachment;

    bool create(const QString &script)
    {
        if (!dir.isValid())
            return false;
        params.database = QDir(dir.path()).filePath(QStringLiteral("BENCH.FDB"));
        if (!attachment.create(params))
            return false;
        vyn::fb::FbScriptRunner runner(attachment);
        const bool ok = runner.runScript(script);
        if (!ok)
            qWarning().noquote() << runner.lastError().toString();
        return ok;
    }
};

// Creates the database, points `db` at it while the benchmarks run, drops it afterwards.
inline int runWithDatabase(int argc, char **argv, const QString &script, BenchDatabase *&db)
{
    benchmark::Initialize(&argc, argv);
    auto own = std::make_unique<BenchDatabase>();
    if (!own->create(script))
        return 1;
    db = own.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    own->attachment.dropDatabase();
    db = nullptr;
    return 0;
}
