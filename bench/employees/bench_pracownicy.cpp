// SPDX-License-Identifier: GPL-3.0-or-later
// The employee views over a database made from db/ with 5,000 employees and 100,000 production
// assignments, and 200 of them following work-calendar templates: the first block of the employee
// list (by code) with its production figures, and the first block of the employee calendar's work
// days for one month.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (pracownicy, kalendarz_pracy_szczegoly) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("PRACOWNICY"), QStringLiteral("KALENDARZ_PRACY_SZCZEGOLY")});

void BM_EmployeeListFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_PRACOWNICY WHERE NIEAKTYWNY = 0 ORDER BY KOD"),
                    {12, 13});
}
BENCHMARK(BM_EmployeeListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_CalendarMonthFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT * FROM V_PRC_KLN WHERE NIEAKTYWNY = 0 AND START_DATE <= '2026-03-31' "
                                   "AND FINISH_DATE >= '2026-03-01'"));
}
BENCHMARK(BM_CalendarMonthFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
