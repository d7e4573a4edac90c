// SPDX-License-Identifier: GPL-3.0-or-later
// The work-time settlement over a database made from db/ with 200 employees, four card readings and
// six stage registrations each per working day of March and April 2025 (sql_rcp_rozliczenie): March
// settled as a period, and the analysis of April prepared for a login. Each run replaces the rows
// of the run before, committed.
#include "BenchDatabase.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (odczyty, etapy_czasy) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("ODCZYTY"), QStringLiteral("ETAPY_CZASY")});

// The procedure's PO_WYNIK, committed.
int call(const QString &sql)
{
    FbTransaction tr(s_db->attachment);
    const int r = s_db->attachment.selectValue(tr, sql).toInt();
    tr.commit();
    return r;
}

void settle(benchmark::State &state, const QString &sql, const QString &rows)
{
    for (auto _ : state) {
        if (call(sql) <= 0) {
            state.SkipWithError("the settlement was refused");
            return;
        }
    }
    state.counters["rows"] = call(rows);
}

void BM_RozliczOkresMiesiac(benchmark::State &state)
{
    settle(state, QStringLiteral("EXECUTE PROCEDURE P_ERZ_ROZLICZ_OD_DO('2025-03-01', '2025-03-31', 100, 7)"),
           QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI WHERE FK_RZL = 100"));
}
BENCHMARK(BM_RozliczOkresMiesiac)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_RozliczPrzedzialyMiesiac(benchmark::State &state)
{
    settle(state, QStringLiteral("EXECUTE PROCEDURE P_ERZ_ROZLICZ_PRZEDZIALY('2025-04-01', '2025-04-30', 7)"),
           QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI WHERE SESJA_ROZLICZENIE = 7"));
}
BENCHMARK(BM_RozliczPrzedzialyMiesiac)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
