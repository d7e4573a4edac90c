// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduled activities over V_SERWIS_DZIALANIA with 100,000 activities, each with two staff rows
// and one work time: time to the first block of the schedule (all periods, one month, one month in
// the order of the planned day) and of one order's activities, reading the computed columns.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (serwis_dzialania) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(s_db, {QStringLiteral("SERWIS_DZIALANIA")});

// The first block of rows with the computed columns of its first row: the assigned employees, the
// real time and its largest share, and the employees' cost.
void firstBlock(benchmark::State &state, const QString &warunki)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    const QString sql = QStringLiteral("SELECT * FROM V_SERWIS_DZIALANIA") + warunki;
    for (auto _ : state) {
        FbQuery query(grid, sql);
        if (!query.open() || query.recordCount() == 0 || query.text(0, 25).isEmpty()) {
            state.SkipWithError("open failed");
            break;
        }
        for (const int kolumna : {25, 26, 27, 28})
            benchmark::DoNotOptimize(query.text(0, kolumna));
    }
}

void BM_ScheduleFirstBlock(benchmark::State &state)
{
    firstBlock(state, QString());
}
BENCHMARK(BM_ScheduleFirstBlock)->Unit(benchmark::kMillisecond);

void BM_ScheduleMonthFirstBlock(benchmark::State &state)
{
    firstBlock(state, QStringLiteral(" WHERE DATA_PLANOWANA >= '2026-03-01' AND DATA_PLANOWANA <= '2026-03-31'"));
}
BENCHMARK(BM_ScheduleMonthFirstBlock)->Unit(benchmark::kMillisecond);

void BM_ScheduleMonthByDayFirstBlock(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral(" WHERE DATA_PLANOWANA >= '2026-03-01' AND DATA_PLANOWANA <= '2026-03-31' "
                              "ORDER BY DATA_PLANOWANA"));
}
BENCHMARK(BM_ScheduleMonthByDayFirstBlock)->Unit(benchmark::kMillisecond);

void BM_OrderActivities(benchmark::State &state)
{
    firstBlock(state, QStringLiteral(" WHERE FK_SDZ_SRW = 5000"));
}
BENCHMARK(BM_OrderActivities)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
