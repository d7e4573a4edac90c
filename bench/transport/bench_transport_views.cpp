// SPDX-License-Identifier: GPL-3.0-or-later
// The views of documents for transport over a database made from db/ with 100,000 issue
// documents of a transport kind on 100 routes, 1,000,000 items and 200,000 delivery-list
// lines planned from them on 1,000 waybills: the first block of the documents-by-route list, the
// same sorted by route, and one document's items with their planned quantities.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (dokumenty_ewidencja, listy_przewozowe_specyfikacja, lprsp_2_dpz) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db,
                        {QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
                         QStringLiteral("LPRSP_2_DPZ")});

void BM_DocumentsByRouteFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_DEW_TRASY"));
}
BENCHMARK(BM_DocumentsByRouteFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_DocumentsByRouteSorted(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_DEW_TRASY ORDER BY TRS_KOD"));
}
BENCHMARK(BM_DocumentsByRouteSorted)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OneDocumentsItems(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_DPZ_DO_TRANSPORTU WHERE FK_DEW = 150005"));
}
BENCHMARK(BM_OneDocumentsItems)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
