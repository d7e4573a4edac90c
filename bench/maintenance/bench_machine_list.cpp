// SPDX-License-Identifier: GPL-3.0-or-later
// The machine list over V_MASZYNY with 100,000 objects, every link filled, under the list's
// standing conditions: time to the first block and to the record count.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

constexpr int kObjects = 100000;   // as the fill script makes them
const char *const kConditions = " WHERE FK_MSZ_PRT IS NULL AND RODZAJ <> 3 AND DATA_WYCOFANIA IS NULL";

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (maszyny) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(s_db, {QStringLiteral("MASZYNY")});

// Opening the list: the first block of rows, with the columns a grid reads of its first row.
void firstBlock(benchmark::State &state, const QString &sql)
{
    benchFirstBlock(state, *s_db, sql, {18, 46});   // KNT_KOD, WLASCICIEL_NAZWA
}

void BM_MachineListFirstBlock(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_MASZYNY") + QLatin1String(kConditions));
}
BENCHMARK(BM_MachineListFirstBlock)->Unit(benchmark::kMillisecond);

void BM_MachineListFirstBlockByKey(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral("SELECT * FROM V_MASZYNY") + QLatin1String(kConditions) + QStringLiteral(" ORDER BY ID"));
}
BENCHMARK(BM_MachineListFirstBlockByKey)->Unit(benchmark::kMillisecond);

// The list's footer counts over the count view of the same rows (TfmMszLst::WidokLiczby).
void BM_MachineListRecordCount(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_LICZBA") + QLatin1String(kConditions);
    for (auto _ : state) {
        FbQuery query(grid, sql);
        if (!query.open() || query.value(0, 0).toInt() != kObjects * 4 / 5) {
            state.SkipWithError("wrong record count");
            break;
        }
    }
}
BENCHMARK(BM_MachineListRecordCount)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
