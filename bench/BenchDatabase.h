// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A benchmark's own embedded database in a temporary folder, made from a script (or from the
// program's db/ scripts and then a fill), and the main that runs the registered benchmarks over it.
// A filled program database is kept in the build's bench cache (TARVO_BENCH_CACHE_DIR, or
// $TARVO_BENCH_CACHE/bench-cache when the environment names a folder), keyed by the
// db/ scripts, the fill script and the fill's code; each run works on a copy of it, so a fill that
// takes minutes is paid once until one of them changes.
//
//     int main(int argc, char **argv)
//     {
//         QCoreApplication app(argc, argv);
//         return runWithDatabase(argc, argv, QStringLiteral("CREATE TABLE ..."), s_db);
//     }

#include "BenchFloor.h"
#include "BenchRun.h"
#include "BenchServer.h"
#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

struct BenchDatabase
{
    QTemporaryDir dir;
    vyn::fb::FbConnectParams params;
    vyn::fb::FbAttachment attachment;

    // A database made by the script, or copied from the bench cache when it holds one made by the
    // same script.
    bool create(const QString &script)
    {
        if (!dir.isValid())
            return false;
        params.database = QDir(dir.path()).filePath(QStringLiteral("BENCH.FDB"));
        const QString cached = cacheFolder(QString(), QString(), script);
        QElapsedTimer timer;
        timer.start();
        if (copied(cached, timer))
            return attachment.attach(params);
        if (!attachment.create(params) || !run(script))
            return false;
        qInfo().noquote() << QStringLiteral("the fill took %1 s").arg(timer.elapsed() / 1000.0, 0, 'f', 1);
        return cached.isEmpty() || keep(cached);
    }

    // The program's databases made from the scripts of scriptRoot (db/), then `fillCode` (when
    // given) and the fill file run over the main one; copied from the bench cache when it holds
    // them for the same scripts and fill.
    bool createProgram(const QString &scriptRoot, const QString &fillFile,
                       const std::function<bool(BenchDatabase &)> &fillCode = {})
    {
        if (!dir.isValid())
            return false;
        params.database = QDir(dir.path()).filePath(QStringLiteral("BENCH.FDB"));
        const QString cached = cacheFolder(scriptRoot, fillFile);
        QElapsedTimer timer;
        timer.start();
        if (copied(cached, timer))
            return attachment.attach(params);
        vyn::fb::FbError error;
        if (!vyn::fb::createProgramDatabases(params, scriptRoot, &error)) {
            qWarning().noquote() << error.toString();
            return false;
        }
        QFile fill(fillFile);
        if (!attachment.attach(params) || (fillCode && !fillCode(*this)) || !fill.open(QIODevice::ReadOnly)
            || !run(QString::fromUtf8(fill.readAll())))
            return false;
        qInfo().noquote() << QStringLiteral("the fill took %1 s").arg(timer.elapsed() / 1000.0, 0, 'f', 1);
        return cached.isEmpty() || keep(cached);
    }

    // Whether the cache folder holds the filled database and it was copied into this one's folder.
    bool copied(const QString &cached, const QElapsedTimer &timer)
    {
        if (cached.isEmpty() || !QDir(cached).exists() || !copyFiles(cached, dir.path()))
            return false;
        qInfo().noquote() << QStringLiteral("the filled database copied from %1 in %2 s")
                                 .arg(cached)
                                 .arg(timer.elapsed() / 1000.0, 0, 'f', 1);
        return true;
    }

    // The cache folder of this program's filled database for these scripts and fill (empty
    // without a cache): the hash of every script below scriptRoot, the fill file, the script and
    // the fill's code (the benchmark's source and the shared headers of bench/).
    static QString cacheFolder(const QString &scriptRoot, const QString &fillFile, const QString &script = QString())
    {
#if defined(TARVO_BENCH_CACHE_DIR) && defined(TARVO_BENCH_SOURCE) && defined(TARVO_BENCH_SUPPORT_DIR)
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const auto add = [&hash](const QString &path, const QString &name) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            hash.addData(name.toUtf8());
            hash.addData(QByteArrayView("\0", 1));
            hash.addData(file.readAll());
            hash.addData(QByteArrayView("\0", 1));
            return true;
        };
        const auto addFolder = [&add](const QString &root, const QStringList &patterns,
                                      QDirIterator::IteratorFlags flags) {
            QStringList files;
            for (QDirIterator it(root, patterns, QDir::Files, flags); it.hasNext();)
                files << QDir(root).relativeFilePath(it.next());
            std::sort(files.begin(), files.end());
            for (const QString &name : files)
                if (!name.endsWith(QLatin1String(".md")) && !add(QDir(root).filePath(name), name))
                    return false;
            return true;
        };
        hash.addData(script.toUtf8());
        if ((!scriptRoot.isEmpty() && !addFolder(scriptRoot, {}, QDirIterator::Subdirectories))
            || (!fillFile.isEmpty() && !add(fillFile, QStringLiteral("fill")))
            || !add(QStringLiteral(TARVO_BENCH_SOURCE), QStringLiteral("source"))
            || !addFolder(QStringLiteral(TARVO_BENCH_SUPPORT_DIR), {QStringLiteral("*.h")},
                          QDirIterator::NoIteratorFlags))
            return QString();
        // TARVO_BENCH_CACHE names another folder for the caches (a read-only build measured).
        const QString chosen = qEnvironmentVariable("TARVO_BENCH_CACHE");
        const QString root = chosen.isEmpty() ? QStringLiteral(TARVO_BENCH_CACHE_DIR)
                                              : QDir(chosen).filePath(QStringLiteral("bench-cache"));
        return QDir(root).filePath(QCoreApplication::applicationName() + u'-'
                                   + QString::fromLatin1(hash.result().toHex().left(24)));
#else
        Q_UNUSED(scriptRoot);
        Q_UNUSED(fillFile);
        Q_UNUSED(script);
        return QString();
#endif
    }

    // Copies the files of one folder into another, replacing what is there.
    static bool copyFiles(const QString &from, const QString &to)
    {
        for (const QString &name : QDir(from).entryList(QDir::Files)) {
            QFile::remove(QDir(to).filePath(name));
            if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) {
                qWarning().noquote() << QStringLiteral("cannot copy %1 to %2").arg(name, to);
                return false;
            }
            QFile::setPermissions(QDir(to).filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        return true;
    }

    // Puts the filled databases into the cache folder whole (built aside, then renamed), drops
    // this program's copies made from other scripts or fills, and attaches again.
    bool keep(const QString &cached)
    {
        attachment.detach();
        const QDir cache(QFileInfo(cached).path());
        const QString building = cache.filePath(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp"));
        if (!cache.mkpath(building) || !copyFiles(dir.path(), building))
            return false;
        if (!QDir().rename(building, cached))
            QDir(building).removeRecursively();
        for (const QString &old : cache.entryList({QCoreApplication::applicationName() + QStringLiteral("-*")},
                                                  QDir::Dirs | QDir::NoDotAndDotDot))
            if (cache.filePath(old) != cached)
                QDir(cache.filePath(old)).removeRecursively();
        return attachment.attach(params);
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
// With TARVO_BENCH_SERVER set, over a copy of it on the private server (BenchServer.h).
inline int runWithDatabase(int argc, char **argv, const std::function<bool(BenchDatabase &)> &make, BenchDatabase *&db)
{
    initializeBenchmarks(argc, argv);
    auto own = std::make_unique<BenchDatabase>();
    if (!make(*own))
        return 1;
    if (benchOverServer()) {
        own->attachment.detach();
        const auto server = copyToServer(own->params.database);
        if (!server || !own->attachment.attach(*server))
            return 1;
        own->params = *server;
    }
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
                                  BenchDatabase *&db, const std::function<bool(BenchDatabase &)> &fillCode = {})
{
    return runWithDatabase(
        argc, argv, [&](BenchDatabase &d) { return d.createProgram(scriptRoot, fillFile, fillCode); }, db);
}

// Registers the case `name` (BM_TablesReadFloor unless a program has several): `tables` read whole
// with the bare API over the database `db` points at when it runs, the floor of the queries over them.
inline bool registerTablesFloor(BenchDatabase *const &db, const QStringList &tables,
                                const char *name = "BM_TablesReadFloor")
{
    return registerTablesFloor(
        name, [&db] { return db->params; }, tables);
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
