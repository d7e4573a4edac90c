// SPDX-License-Identifier: GPL-3.0-or-later
// The waybill views over a database made from db/ with 100,000 waybills and 300,000 delivery-list
// lines, a third of them loaded: the first screen of the register with STATUS2 < 5, the register
// sorted by STATUS2, and one waybill's delivery breakdown.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (listy_przewozowe_ewidencja, listy_przewozowe_specyfikacja) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(
    s_db, {QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"), QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA")});

void BM_WaybillsFirstScreen(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE STATUS2 < 5"));
}
BENCHMARK(BM_WaybillsFirstScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_WaybillsSortedByStatus(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_LISTY_PRZEWOZOWE_EWIDENCJA ORDER BY STATUS2"));
}
BENCHMARK(BM_WaybillsSortedByStatus)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OneWaybillsLines(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT * FROM V_LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = 150005"));
}
BENCHMARK(BM_OneWaybillsLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
