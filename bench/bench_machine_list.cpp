// SPDX-License-Identifier: GPL-3.0-or-later
// The machine list over V_MASZYNY with 100,000 objects, every link filled, under the list's
// standing conditions: time to the first block and to the record count.
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vyn::fb;

namespace {

constexpr int kObjects = 100000;   // as the fill script makes them
const char *const kConditions = " WHERE FK_MSZ_PRT IS NULL AND RODZAJ <> 3 AND DATA_WYCOFANIA IS NULL";

struct BenchDatabase
{
    QTemporaryDir dir;
    FbConnectParams params;
    FbAttachment attachment;
};

BenchDatabase *s_db = nullptr;

bool createDatabase(BenchDatabase &db)
{
    db.params.database = QDir(db.dir.path()).filePath(QStringLiteral("BENCH.FDB"));
    FbError error;
    if (!createProgramDatabases(db.params, QStringLiteral(TARVO_DB_SCRIPTS_DIR), &error)) {
        qWarning().noquote() << error.toString();
        return false;
    }
    if (!db.attachment.attach(db.params))
        return false;
    FbScriptRunner runner(db.attachment);
    QFile wypelnienie(QStringLiteral(TARVO_BENCH_FILL));
    const bool ok = wypelnienie.open(QIODevice::ReadOnly) && runner.runScript(QString::fromUtf8(wypelnienie.readAll()));
    if (!ok)
        qWarning().noquote() << runner.lastError().toString();
    return ok;
}

// Opening the list: the first block of rows, with the columns a grid reads of its first row.
void firstBlock(benchmark::State &state, const QString &sql)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, sql);
        if (!query.open() || query.recordCount() == 0) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(query.text(0, 18));   // KNT_KOD
        benchmark::DoNotOptimize(query.text(0, 46));   // WLASCICIEL_NAZWA
    }
}

void BM_MachineListFirstBlock(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_MASZYNY") + QLatin1String(kConditions));
}
BENCHMARK(BM_MachineListFirstBlock)->Unit(benchmark::kMillisecond);

void BM_MachineListFirstBlockByKey(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_MASZYNY") + QLatin1String(kConditions) + QStringLiteral(" ORDER BY ID"));
}
BENCHMARK(BM_MachineListFirstBlockByKey)->Unit(benchmark::kMillisecond);

void BM_MachineListRecordCount(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY") + QLatin1String(kConditions);
    for (auto _ : state) {
        FbQuery query(grid, sql);
        if (!query.open() || query.value(0, 0).toInt() != kObjects * 4 / 5) {
            state.SkipWithError("wrong record count");
            break;
        }
    }
}
BENCHMARK(BM_MachineListRecordCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    benchmark::Initialize(&argc, argv);
    auto db = std::make_unique<BenchDatabase>();
    if (!db->dir.isValid() || !createDatabase(*db))
        return 1;
    s_db = db.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db->attachment.dropDatabase();
    return 0;
}
