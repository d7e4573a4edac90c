// SPDX-License-Identifier: GPL-3.0-or-later
// The positions the database writes for a payment demand of a contractor with 5,000 open receivables
// and for an interest note over 20,000 late settlements, and the Intrastat goods list of a month
// of 10,000 invoice lines (each run rolled back).
#include "BenchDatabase.h"
#include "FbTransaction.h"
#include "IntrastatFill.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (rozrachunki, rozrachunki_2_finanse, dokumenty_pozycje) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(
    s_db,
    {QStringLiteral("ROZRACHUNKI"), QStringLiteral("ROZRACHUNKI_2_FINANSE"), QStringLiteral("DOKUMENTY_POZYCJE")});

// Runs the statement in a transaction rolled back after it; fails unless the check query then
// answers at least `least`.
void runRolledBack(benchmark::State &state, const QString &statement, const QString &check, int least)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        if (!s_db->attachment.execute(tr, statement) || s_db->attachment.selectValue(tr, check).toInt() < least) {
            state.SkipWithError("the statement failed");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        tr.rollback();
    }
}

QString header(const char *kind, int contractor)
{
    return QStringLiteral("INSERT INTO DOKUMENTY_FINANSE (ID, FK_DKM, DATA_WYSTAWIENIA, FK_KNT, FK_WLT, STOPA) VALUES "
                          "(9999999, (SELECT ID FROM DOKUMENTY WHERE KOD = '%1'), '2025-04-30', %2, 1, 12)")
        .arg(QLatin1String(kind))
        .arg(contractor);
}

const QString kPositions = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = 9999999");

void BM_DemandOfFiveThousandReceivables(benchmark::State &state)
{
    runRolledBack(state, header("PON", 9001), kPositions, 5000);
}
BENCHMARK(BM_DemandOfFiveThousandReceivables)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_InterestNoteOverTwentyThousandSettlements(benchmark::State &state)
{
    runRolledBack(state, header("NOT", 9002), kPositions, 20000);
}
BENCHMARK(BM_InterestNoteOverTwentyThousandSettlements)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_GoodsListOfAMonth(benchmark::State &state)
{
    runRolledBack(
        state,
        QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, "
                       "OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA) VALUES (9999999, '0', '2025-04-01', '2025-04-30', "
                       "'2025-05-05'); EXECUTE PROCEDURE P_INTRASTAT_SPECYFIKACJA(9999999) RETURNING_VALUES "
                       ":R; END"),
        QStringLiteral("SELECT COUNT(*) FROM V_ISP_SZCZEGOLY WHERE FK_IEW = 9999999"), 10000);
}
BENCHMARK(BM_GoodsListOfAMonth)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Contractor 9003 of the EU with 1,000 approved dispatches of April 2025, ten lines each of ten
    // stock-kept products with a CN code (10,000 lines), and as many in May.
    const auto dispatches = [](BenchDatabase &db) {
        return fillIntrastatInvoices(db,
                                     {.kind = QStringLiteral("WDT"),
                                      .contractor = 9003,
                                      .contractorCode = QStringLiteral("UE-BENCH"),
                                      .contractorName = QStringLiteral("Odbiorca UE"),
                                      .cnCode = QStringLiteral("8471 30 00"),
                                      .cnDescription = QStringLiteral("Maszyny"),
                                      .firstProduct = 900000,
                                      .productCode = QStringLiteral("ISP-B"),
                                      .massPerUnit = 1.5,
                                      .origin = QStringLiteral("PL"),
                                      .firstHeader = 3000000,
                                      .firstLine = 4000000,
                                      .invoices = 2000,
                                      .firstDay = QDate(2025, 4, 1),
                                      .daysInMonth = 28,
                                      .invoicesPerMonth = 1000,
                                      .quantity = 2,
                                      .price = 50});
    };
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db, dispatches);
}
