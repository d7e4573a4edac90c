// SPDX-License-Identifier: GPL-3.0-or-later
// The issue valuation over a month of 20,000 receipt lines and 20,000 issue lines of 2,000 products
// (bench/valuation/sql_wycena): the month valued day by day, each day posted in its own transaction as the
// period dialog runs it, and closed; and one day of 1,000 issue lines valued. Each run starts from
// the valuation cancelled and the rows it removed collected, outside the timing. Beside them the
// floor of the month: the same lines valued by the simplest statements in the engine.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QDate>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// Each case cancels the valuation it starts from.
[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();
// The floor of its cases: their own tables (dokumenty_pozycje, partie_dpz) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("PARTIE_DPZ")});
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

// The month's floor: day by day, each day in its own transaction as the month runs, every issue
// line of the day given one detail row from its receipt (the batch it was issued from), its layer
// lowered and its price written under the valuation's marks; the details taken away and the prices
// cleared untimed.
QString dayValuedBySimplestStatements(int offset)
{
    return QStringLiteral(
               "EXECUTE BLOCK AS DECLARE Z VARCHAR(255); DECLARE L INTEGER; DECLARE E INTEGER; DECLARE P INTEGER; "
               "DECLARE Q NUMERIC(18,4); DECLARE C NUMERIC(18,4); BEGIN "
               "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', '1'); "
               "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', '1'); "
               "FOR SELECT ID, FK_DEW, FK_PRD, ILOSC FROM DOKUMENTY_POZYCJE WHERE RD_DATA_EWIDENCJI = '%1' "
               "AND RD_DKM_KIERUNEK = -1 AND RD_FK_MGZ = 1 INTO :L, :E, :P, :Q DO BEGIN "
               "SELECT CENA_WALUTA FROM DOKUMENTY_POZYCJE WHERE ID = :L - 1000000 INTO :C; "
               "INSERT INTO ROZCHODY_SZCZEGOLY (ID, FK_DPZ, RD_FK_DEW, RD_FK_PRD, RD_FK_MGZ, FK_DPZ_ZRODLO_PRZYCHODU, "
               "ILOSC, RD_DATA_EWIDENCJI, RD_CENA_ZAKUPU, ALGORYTM) VALUES (:L + 1000000000, :L, :E, :P, 1, "
               ":L - 1000000, :Q, '%1', :C, 1); "
               "UPDATE WYCENA_WARSTWY SET POZOSTALO = POZOSTALO - :Q WHERE FK_DPZ = :L - 1000000; "
               "UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = :C WHERE ID = :L; END END")
        .arg(day(offset));
}

void BM_MonthValuedBySimplestStatementsFloor(benchmark::State &state)
{
    QStringList days;
    for (int d = 0; d <= 30; ++d)
        days << dayValuedBySimplestStatements(d);
    if (!cancelFrom(0)) {
        state.SkipWithError("the valuation could not be cancelled");
        return;
    }
    engineFloor(
        state, s_db->attachment, days,
        {QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                        "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_SZCZEGOLY', '1'); "
                        "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA', '1'); "
                        "DELETE FROM ROZCHODY_SZCZEGOLY WHERE ID >= 1000000000; "
                        "UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = 0 WHERE ID >= 2000000 AND ID < 3000000; END"),
         QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_SZCZEGOLY"),
         QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE")});
}
BENCHMARK(BM_MonthValuedBySimplestStatementsFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
