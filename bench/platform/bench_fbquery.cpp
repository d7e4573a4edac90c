// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reading a 100,000-row list: time to the first block, and a full fetch through
// FbQuery beside the same fetch with the bare Firebird API.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vyn::fb;

namespace {

constexpr int kRows = 100000;
const char *const kSelect = "SELECT ID, KOD, NAZWA, ILOSC, DATA, UWAGI FROM T_LISTA ORDER BY ID";

BenchDatabase *s_db = nullptr;

QString script()
{
    return QStringLiteral("CREATE TABLE T_LISTA (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20), "
                          "  NAZWA VARCHAR(80), ILOSC NUMERIC(18,4), DATA DATE, UWAGI VARCHAR(200));\n"
                          "SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
                          "  WHILE (I < %1) DO BEGIN\n"
                          "    INSERT INTO T_LISTA VALUES (:I, 'K' || :I, 'Towar numer ' || :I || ' z opisem',\n"
                          "      :I * 1.25, DATEADD(MOD(:I, 3650) DAY TO DATE '2015-01-01'),\n"
                          "      IIF(MOD(:I, 7) = 0, NULL, 'uwagi do pozycji ' || :I));\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(kRows);
}

void BM_FbQueryFirstBlock(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, QLatin1String(kSelect));
        if (!query.open())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(query.text(0, 2));
    }
}
BENCHMARK(BM_FbQueryFirstBlock)->Unit(benchmark::kMillisecond);

void BM_FbQueryFullFetch(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, QLatin1String(kSelect));
        query.open();
        if (query.totalCount() != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FbQueryFullFetch)->Unit(benchmark::kMillisecond);

// The same rows with the bare OO API: one message buffer, nothing kept (BenchFloor.h).
void BM_BareApiFullFetch(benchmark::State &state)
{
    bareApiRead(state, s_db->params, {QLatin1String(kSelect)});
    if (state.counters["rows"] != kRows)
        state.SkipWithError("wrong row count");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareApiFullFetch)->Unit(benchmark::kMillisecond);

// Reading every cell of every row as a grid that shows them all would.
void BM_FbQueryDecodeAll(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery query(grid, QLatin1String(kSelect));
    query.open();
    query.fetchAll();
    for (auto _ : state) {
        for (int row = 0; row < query.recordCount(); ++row) {
            for (int col = 0; col < query.fieldCount(); ++col)
                benchmark::DoNotOptimize(query.value(row, col));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FbQueryDecodeAll)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithDatabase(argc, argv, script(), s_db);
}
