// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame's first loads as the database serves them: every row of the service-order
// calendar over 20,000 orders (the queries of both variants, of one object with its related ones),
// and the days of a template holding five years of entries, each read in one read-only transaction
// with the query text the frame's kinds give.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uKalendarzRodzaje.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (serwis, kalendarz_pracy_szczegoly) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("SERWIS"), QStringLiteral("KALENDARZ_PRACY_SZCZEGOLY")});

int wiersze(const QString &sql)
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery q(tr, sql);
    if (!q.open())
        return -1;
    q.fetchAll();
    const int n = q.recordCount();
    tr.commit();
    return n;
}

// The five-year template's key.
int szablon()
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery q(tr, QStringLiteral("SELECT ID FROM KALENDARZ_PRACY_SZABLONY WHERE KOD = 'PIEC-LAT'"));
    if (!q.open())
        return 0;
    q.fetchAll();
    const int id = q.recordCount() > 0 ? q.value(0, 0).toInt() : 0;
    tr.commit();
    return id;
}

void uruchom(benchmark::State &state, const QString &sql)
{
    int n = 0;
    for (auto _ : state) {
        n = wiersze(sql);
        if (n < 0) {
            state.SkipWithError("query failed");
            break;
        }
    }
    state.counters["events"] = n;
}

void BM_ZleceniaSerwisowe(benchmark::State &state)
{
    kalendarz::TFiltr f;
    f.wariant = state.range(0) == 0 ? QStringLiteral("SERWIS") : QString();
    uruchom(state, *kalendarz::Zapytanie(kalendarz::RodzajKalendarza(QStringLiteral("SRW")), f));
}
BENCHMARK(BM_ZleceniaSerwisowe)->ArgName("other_variant")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SzablonPieciuLat(benchmark::State &state)
{
    kalendarz::TFiltr f;
    f.tekstSzablonu = QStringLiteral("PIEC-LAT");
    f.szablon = szablon();
    uruchom(state, *kalendarz::Zapytanie(kalendarz::RodzajKalendarza(QStringLiteral("PRC")), f));
}
BENCHMARK(BM_SzablonPieciuLat)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
