// SPDX-License-Identifier: GPL-3.0-or-later
// The issue valuation over a month of 20,000 receipt lines and 20,000 issue lines of 2,000 products
// (bench/valuation/sql_wycena): the month valued day by day, each day posted in its own transaction as the
// period dialog runs it, and closed; and one day of 1,000 issue lines valued. Each run starts from
// the valuation cancelled and the rows it removed collected, outside the timing.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QDate>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
const QDate kMonth(2025, 3, 1);

// The procedure's PO_WYNIK, committed.
int call(const QString &sql)
{
    FbTransaction tr(s_db->attachment);
    const int r = s_db->attachment.selectValue(tr, sql).toInt();
    tr.commit();
    return r;
}

QString day(int offset)
{
    return kMonth.addDays(offset).toString(Qt::ISODate);
}

int value(int offset)
{
    return call(QStringLiteral("EXECUTE PROCEDURE P_DEW_WYCENA_ROZCHODU('%1', '%1', 1)").arg(day(offset)));
}

// The tables a cancel writes: the details, lines, headers and report rows it reprices, the kept
// layers, and the line values it writes again with their change rows, sums and values per day.
const char *const kCancelWrites[] = {"ROZCHODY_SZCZEGOLY",         "DOKUMENTY_POZYCJE",     "DOKUMENTY_EWIDENCJA",
                                     "DPZ_RAPORT_POZYCJE",         "WYCENA_WARSTWY",        "POZYCJE_WARTOSCI",
                                     "POZYCJE_WARTOSCI_ZMIANY",    "POZYCJE_WARTOSCI_SUMY", "POZYCJE_WARTOSCI_DNI",
                                     "POZYCJE_WARTOSCI_DNI_ZMIANY"};

// Cancels from the day, then reads the tables it wrote through so their removed rows are collected.
bool cancelFrom(int offset)
{
    if (call(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_ANULUJ_WYCENE('%1')").arg(day(offset))) <= 0)
        return false;
    for (const char *table : kCancelWrites)
        call(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return true;
}

void BM_OneDayOf1000IssueLines(benchmark::State &state)
{
    if (!cancelFrom(0) || value(0) <= 0 || value(1) <= 0) {
        state.SkipWithError("the days before could not be valued");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool clean = cancelFrom(2);
        state.ResumeTiming();
        if (!clean || value(2) <= 0) {
            state.SkipWithError("the day was refused");
            break;
        }
    }
}
BENCHMARK(BM_OneDayOf1000IssueLines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1)
    ->DisplayAggregatesOnly(true);

void BM_MonthDayByDayAndClose(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool clean = cancelFrom(0);
        state.ResumeTiming();
        FbTransaction tr(s_db->attachment);
        const bool run = clean
            && s_db->attachment.execute(tr,
                                        QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, "
                                                       "DATA_DO) VALUES (NEXT VALUE FOR G_WRZ_ID, "
                                                       "'%1', '%2')")
                                            .arg(day(0), day(30)))
            && tr.commit();
        int refused = run ? -1 : 0;
        int code = 0;
        for (int d = 0; refused < 0 && d <= 30; ++d)
            if ((code = value(d)) <= 0)
                refused = d;
        if (refused >= 0) {
            state.SkipWithError(QStringLiteral("day %1 was refused: %2 %3")
                                    .arg(day(refused))
                                    .arg(code)
                                    .arg(s_db->attachment.lastError().toString())
                                    .toStdString()
                                    .c_str());
            break;
        }
        const int closed =
            call(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN2('%1', '%2', NULL, NULL, 0)").arg(day(0), day(30)));
        if (closed <= 0) {
            state.SkipWithError(QStringLiteral("the close was refused: %1 %2")
                                    .arg(closed)
                                    .arg(s_db->attachment.lastError().toString())
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
}
BENCHMARK(BM_MonthDayByDayAndClose)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1)
    ->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
