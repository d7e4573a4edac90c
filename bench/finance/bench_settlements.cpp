// SPDX-License-Identifier: GPL-3.0-or-later
// The receivables list over a database made from db/ with 100,000 receivables and payables of 1,000
// contractors and 150,000 settlements: the first block of V_ROZRACHUNKI, of one contractor and of all,
// and all sorted by due date.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (rozrachunki, rozrachunki_2_finanse) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("ROZRACHUNKI"), QStringLiteral("ROZRACHUNKI_2_FINANSE")});

void BM_ReceivablesFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_ROZRACHUNKI"), {0, 16});
}
BENCHMARK(BM_ReceivablesFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ContractorReceivablesFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_ROZRACHUNKI WHERE FK_KNT = 9617"), {0, 16});
}
BENCHMARK(BM_ContractorReceivablesFirstBlock)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_ReceivablesByDueDateFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_ROZRACHUNKI ORDER BY TERMIN_ZAPLATY, ID"), {0, 16});
}
BENCHMARK(BM_ReceivablesByDueDateFirstBlock)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
