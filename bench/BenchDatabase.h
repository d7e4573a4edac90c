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
#include <QFile>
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

    // The program's databases made from the scripts under scriptRoot (db/), then the fill file run
    // over the main one.
    bool createProgram(const QString &scriptRoot, const QString &fillFile)
    {
        if (!dir.isValid())
            return false;
        params.database = QDir(dir.path()).filePath(QStringLiteral("BENCH.FDB"));
        vyn::fb::FbError error;
        if (!vyn::fb::createProgramDatabases(params, scriptRoot, &error)) {
            qWarning().noquote() << error.toString();
            return false;
        }
        QFile fill(fillFile);
        if (!attachment.attach(params) || !fill.open(QIODevice::ReadOnly))
            return false;
        vyn::fb::FbScriptRunner runner(attachment);
        const bool ok = runner.runScript(QString::fromUtf8(fill.readAll()));
        if (!ok)
            qWarning().noquote() << runner.lastError().toString();
        return ok;
    }
};

// Makes the database with `create`, points `db` at it while the benchmarks run, drops it afterwards.
template <class Create>
int runWithDatabaseMadeBy(int argc, char **argv, Create create, BenchDatabase *&db)
{
    benchmark::Initialize(&argc, argv);
    auto own = std::make_unique<BenchDatabase>();
    if (!create(*own))
        return 1;
    db = own.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    own->attachment.dropDatabase();
    db = nullptr;
    return 0;
}

// The database made from the script.
inline int runWithDatabase(int argc, char **argv, const QString &script, BenchDatabase *&db)
{
    return runWithDatabaseMadeBy(argc, argv, [&](BenchDatabase &d) { return d.create(script); }, db);
}

// The program's databases from the scripts of db/ and the fill file.
inline int runWithProgramDatabase(int argc, char **argv, const QString &scriptRoot, const QString &fillFile,
                                  BenchDatabase *&db)
{
    return runWithDatabaseMadeBy(argc, argv, [&](BenchDatabase &d) { return d.createProgram(scriptRoot, fillFile); }, db);
}
