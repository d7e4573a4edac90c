// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor view over a database made from db/ with 10,000 contractors, 200,000 receivables
// and payables and 50,000 activities: the first block of the contractor list (active contractors
// other than the firm, by code) and the row of one contractor.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (kontrahenci) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(s_db, {QStringLiteral("KONTRAHENCI")});

void BM_ContractorListFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT * FROM V_KONTRAHENCI WHERE FIRMA = 0 AND NIEAKTYWNY = 0 ORDER BY KOD"));
}
BENCHMARK(BM_ContractorListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OneContractorById(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_KONTRAHENCI WHERE ID = 15123"));
}
BENCHMARK(BM_OneContractorById)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
