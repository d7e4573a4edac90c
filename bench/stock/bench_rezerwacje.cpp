// SPDX-License-Identifier: GPL-3.0-or-later
// Reservations over a database made from db/: the automatic choice of batches for an item of 50
// from a product's 10,000 batches (each run rolled back), and the first block of the issue-line
// view of a document with 5,000 lines.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (partie, rezerwacje, rozchody_bufor) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(
    s_db, {QStringLiteral("PARTIE"), QStringLiteral("REZERWACJE"), QStringLiteral("ROZCHODY_BUFOR")});

void BM_AutomaticBatchesFor50Of10000(benchmark::State &state)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        if (!s_db->attachment.execute(tr, QStringLiteral("EXECUTE PROCEDURE P_DPZ_RZW_PRT_AUTOMAT(9102, NULL, 50)"))) {
            state.SkipWithError("the reservation failed");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        state.PauseTiming();
        FbQuery held(tr, QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = 9102"));
        if (!held.open() || held.value(0, 0).toInt() != 50) {
            state.SkipWithError("not covered from 50 batches");
            break;
        }
        tr.rollback();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutomaticBatchesFor50Of10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void firstBlock(benchmark::State &state, const QString &sql)
{
    benchFirstBlock(state, *s_db, sql, {27});   // NUMERY_PARTII
}

void BM_IssueLinesFirstBlock(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_ROZCHODY_BUFOR WHERE FK_DEW = 9103"));
}
BENCHMARK(BM_IssueLinesFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_IssueLinesFirstBlockByNumber(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_ROZCHODY_BUFOR WHERE FK_DEW = 9103 ORDER BY LP"));
}
BENCHMARK(BM_IssueLinesFirstBlockByNumber)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
