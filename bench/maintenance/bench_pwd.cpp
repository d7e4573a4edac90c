// SPDX-License-Identifier: GPL-3.0-or-later
// Notifications and the activity plan over 1,000 objects with 20 linked activities each and a year
// of daily readings of their system meters: P_PWD_GENERUJ as the to-do tree runs it (nothing new
// due, six times per refresh) and on an empty notification table, and P_DPL_GENERUJ for a year
// (the check run, the first generation and a regeneration) and for a month.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// Each case sets up the plan it starts from.
[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();
// The floor of its cases: their own tables (maszyny_dzialania, serwis_dzialania) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("MASZYNY_DZIALANIA"), QStringLiteral("SERWIS_DZIALANIA")});

// Runs the statement in a transaction of its own and commits; its first value, -1 on failure.
int run(const QString &sql)
{
    FbTransaction tr(s_db->attachment);
    FbQuery query(tr, sql);
    const int result = query.open() && query.recordCount() > 0 ? query.value(0, 0).toInt() : -1;
    return tr.commit() ? result : -1;
}

bool execute(const QString &sql)
{
    FbTransaction tr(s_db->attachment);
    return s_db->attachment.execute(tr, sql) && tr.commit();
}

const QString kPwd = QStringLiteral("EXECUTE PROCEDURE P_PWD_GENERUJ");

QString dpl(int sprawdz, int dni = 365)
{
    return QStringLiteral("EXECUTE PROCEDURE P_DPL_GENERUJ(CURRENT_DATE, DATEADD(%2 DAY TO CURRENT_DATE), %1)")
        .arg(sprawdz)
        .arg(dni);
}

// The to-do tree's case: the notifications due exist already.
void BM_PwdGenerujNothingNew(benchmark::State &state)
{
    if (run(kPwd) != 1) {
        state.SkipWithError("first run failed");
        return;
    }
    for (auto _ : state)
        if (run(kPwd) != 1) {
            state.SkipWithError("run failed");
            break;
        }
    state.counters["notifications"] = run(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA"));
}
BENCHMARK(BM_PwdGenerujNothingNew)->Unit(benchmark::kMillisecond);

void BM_PwdGenerujFromEmpty(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        execute(QStringLiteral("DELETE FROM POWIADOMIENIA"));
        state.ResumeTiming();
        if (run(kPwd) != 1) {
            state.SkipWithError("run failed");
            break;
        }
    }
    state.counters["notifications"] = run(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA"));
}
BENCHMARK(BM_PwdGenerujFromEmpty)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DplCheckYear(benchmark::State &state)
{
    int days = 0;
    for (auto _ : state)
        days = run(dpl(1));
    state.counters["days"] = days;
}
BENCHMARK(BM_DplCheckYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The triggers that keep what the schedule shows of the plan between generations (a plan row deleted
// stores its day's schedule row, an activity row deleted leaves its day out).
const char *const kScheduleTriggers[] = {"T_DZIALANIA_PLAN_HARMONOGRAM", "T_SERWIS_DZIALANIA_HARMONOGRAM"};

// The first generation of the year: the plan rows written (the schedule shows them). The rows of the
// previous iteration are deleted, with the schedule's triggers off so that the delete stores nothing,
// and their versions collected (a full read of each table) before the timing resumes: a year's first
// generation meets no deleted year to clean up.
void clearPlan()
{
    const auto triggers = [](const char *state) {
        for (const char *trigger : kScheduleTriggers)
            execute(QStringLiteral("ALTER TRIGGER %1 %2").arg(QLatin1String(trigger), QLatin1String(state)));
    };
    triggers("INACTIVE");
    execute(QStringLiteral("DELETE FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW IS NULL AND WYKONANO = 0"));
    execute(QStringLiteral("DELETE FROM DZIALANIA_PLAN"));
    execute(QStringLiteral("DELETE FROM SERWIS_DZIALANIA_POMINIETE"));
    triggers("ACTIVE");
    run(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA"));
    run(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_PLAN"));
}

void generateFirst(benchmark::State &state, int days)
{
    for (auto _ : state) {
        state.PauseTiming();
        clearPlan();
        state.ResumeTiming();
        if (run(dpl(0, days)) != 1) {
            state.SkipWithError("run failed");
            break;
        }
    }
    state.counters["plan_rows"] = run(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_PLAN"));
}

void BM_DplGenerateYearFirst(benchmark::State &state)
{
    generateFirst(state, 365);
}
BENCHMARK(BM_DplGenerateYearFirst)->Unit(benchmark::kMillisecond)->Iterations(3);

// A month's first generation (the default period of the dialog), on an empty plan. It and its floor
// write as many pages, each commit waiting for the disk: ten repetitions of both, shuffled, for a
// median that a few slow writes of a shared disk do not move.
void BM_DplGenerateMonthFirst(benchmark::State &state)
{
    generateFirst(state, 30);
}
BENCHMARK(BM_DplGenerateMonthFirst)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(10);

// A second run over the same year: nothing changes. The year generated first, untimed, whichever
// case ran before.
void BM_DplRegenerateYear(benchmark::State &state)
{
    if (run(dpl(0)) != 1) {
        state.SkipWithError("the year was not generated");
        return;
    }
    for (auto _ : state)
        if (run(dpl(0)) != 1) {
            state.SkipWithError("run failed");
            break;
        }
}
BENCHMARK(BM_DplRegenerateYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The month's generation's floor: the plan rows one generation writes (made once, untimed) written
// again by the simplest statement, each read and inserted under a key of its own with the plan's
// indexes and checks; taken away untimed, the schedule's trigger off as a cleanup has it.
void BM_PlanRowsWrittenFloor(benchmark::State &state)
{
    clearPlan();
    if (run(dpl(0, 30)) != 1) {
        state.SkipWithError("the month's plan was not generated");
        return;
    }
    engineFloor(state, s_db->attachment,
                {QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER; DECLARE M INTEGER; DECLARE D INTEGER; "
                                "DECLARE T DATE; DECLARE C INTEGER; BEGIN FOR SELECT ID, FK_DPL_MSZ, FK_DPL_DZL, "
                                "DATA_PLANOWANA, CZAS_PLANOWANY FROM DZIALANIA_PLAN WHERE ID < 1000000000 "
                                "INTO :I, :M, :D, :T, :C DO INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, "
                                "DATA_PLANOWANA, CZAS_PLANOWANY) VALUES (:I + 1000000000, :M, :D, :T, :C); END")},
                {QStringLiteral("ALTER TRIGGER T_DZIALANIA_PLAN_HARMONOGRAM INACTIVE"),
                 QStringLiteral("DELETE FROM DZIALANIA_PLAN WHERE ID >= 1000000000"),
                 QStringLiteral("ALTER TRIGGER T_DZIALANIA_PLAN_HARMONOGRAM ACTIVE"),
                 QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_PLAN")});
    state.counters["plan_rows"] = run(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA_PLAN"));
}
BENCHMARK(BM_PlanRowsWrittenFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(10);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
