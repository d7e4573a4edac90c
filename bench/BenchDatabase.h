// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A benchmark's own embedded database in a temporary folder, made from a script (or from the
// program's db/ scripts and then a fill script), and the main that runs the registered benchmarks
// over it.
//
//     int main(int argc, char **argv)
//     {
//         QCoreApplication app(argc, argv);
//         return runWithDatabase(argc, argv, QStringLiteral("CREATE TABLE ..."), s_db);
//     }

#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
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
        return run(script);
    }

    // The program's databases made from the scripts of scriptRoot (db/), then the fill file run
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
        return attachment.attach(params) && fill.open(QIODevice::ReadOnly) && run(QString::fromUtf8(fill.readAll()));
    }

    bool run(const QString &script)
    {
        vyn::fb::FbScriptRunner runner(attachment);
        const bool ok = runner.runScript(script);
        if (!ok)
            qWarning().noquote() << runner.lastError().toString();
        return ok;
    }
};

// Runs the benchmarks while `db` points at a database made by `make`, dropped afterwards; with
// TARVO_BENCH_KEEP naming a folder, its files are copied there instead (to study plans in isql).
inline int runWithDatabase(int argc, char **argv, const std::function<bool(BenchDatabase &)> &make, BenchDatabase *&db)
{
    benchmark::Initialize(&argc, argv);
    auto own = std::make_unique<BenchDatabase>();
    if (!make(*own))
        return 1;
    db = own.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db = nullptr;
    const QString keep = qEnvironmentVariable("TARVO_BENCH_KEEP");
    if (keep.isEmpty()) {
        own->attachment.dropDatabase();
        return 0;
    }
    own->attachment.detach();
    const QDir from(own->dir.path());
    QDir().mkpath(keep);
    for (const QString &name : from.entryList(QDir::Files)) {
        QFile::remove(QDir(keep).filePath(name));
        if (!QFile::copy(from.filePath(name), QDir(keep).filePath(name)))
            return 1;
    }
    return 0;
}

// Creates the database from the script, as above.
inline int runWithDatabase(int argc, char **argv, const QString &script, BenchDatabase *&db)
{
    return runWithDatabase(
        argc, argv, [&script](BenchDatabase &d) { return d.create(script); }, db);
}

// Makes the program's databases from scriptRoot (db/) and runs the fill file over the main one, as above.
inline int runWithProgramDatabase(int argc, char **argv, const QString &scriptRoot, const QString &fillFile,
                                  BenchDatabase *&db)
{
    return runWithDatabase(
        argc, argv, [&](BenchDatabase &d) { return d.createProgram(scriptRoot, fillFile); }, db);
}

// Opening a grid over the query: its first block of rows, with the given columns of the first row
// read, in one read-only transaction for all runs.
inline void benchFirstBlock(benchmark::State &state, BenchDatabase &db, const QString &sql,
                            std::initializer_list<int> columns = {0})
{
    vyn::fb::FbTransaction grid(db.attachment, vyn::fb::FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        vyn::fb::FbQuery query(grid, sql);
        if (!query.open() || query.recordCount() == 0) {
            state.SkipWithError("open failed");
            qWarning().noquote() << db.attachment.lastError().toString();
            break;
        }
        for (const int column : columns)
            benchmark::DoNotOptimize(query.text(0, column));
    }
}
