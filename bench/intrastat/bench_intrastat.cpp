// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV lines of a declaration of 50,000 positions read from the goods-list view as the export
// builds them, and what adding a declaration writes for a month of 50,000 eligible invoice lines:
// the declaration's row and its goods list by the database's procedure in one transaction, committed
// (and deleted again outside the time; the form's own time is the user's).
#include "BenchDatabase.h"
#include "Cp1250.h"
#include "FbTransaction.h"
#include "IntrastatFill.h"
#include "uIewEksport.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (dokumenty_ewidencja, dokumenty_pozycje) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("DOKUMENTY_POZYCJE")});

void BM_LinesOfFiftyThousandPositions(benchmark::State &state)
{
    const TAppMapa deklaracja{{QStringLiteral("TYP"), QStringLiteral("1")}};
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        const ist::TLiniePozycji l = ist::LiniePozycji(tr, 9000001, deklaracja, QStringLiteral("PRD_NAZWA"));
        const QByteArray bajty = vyn::rtl::toCp1250(l.tresc);
        if (!l.przeczytane || bajty.count('\n') != 50000) {
            state.SkipWithError("the lines were not read");
            break;
        }
        benchmark::DoNotOptimize(bajty.data());
        tr.rollback();
    }
}
BENCHMARK(BM_LinesOfFiftyThousandPositions)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_AddDeclarationOfFiftyThousandLines(benchmark::State &state)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = 9999999");
    for (auto _ : state) {
        // Saved and committed as the user's save is; then, outside the time, checked, deleted, and
        // the deleted rows read once so that their garbage is collected before the next run.
        FbTransaction tr(s_db->attachment);
        bool ok = s_db->attachment.execute(
                      tr,
                      QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN INSERT INTO INTRASTAT_EWIDENCJA "
                                     "(ID, TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, NUMER_DEKLARACJI, "
                                     "NUMER_WERSJI, DEKLARACJA_KORYGUJACA, FK_DKM, KOD) VALUES (9999999, '1', "
                                     "'2025-04-01', '2025-04-30', '2025-05-05', 0, 0, 0, 0, '0'); EXECUTE "
                                     "PROCEDURE P_INTRASTAT_SPECYFIKACJA(9999999) RETURNING_VALUES :R; END"))
            && tr.commit();
        state.PauseTiming();
        ok = ok && s_db->attachment.selectValue(tr, count).toInt() == 50000
            && s_db->attachment.execute(tr, QStringLiteral("DELETE FROM INTRASTAT_EWIDENCJA WHERE ID = 9999999"))
            && tr.commit() && s_db->attachment.selectValue(tr, count).toInt() == 0
            && s_db->attachment.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA")).toInt()
                == 50000
            && tr.commit();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the declaration was not added");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
    }
}
BENCHMARK(BM_AddDeclarationOfFiftyThousandLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An EU contractor with 5,000 approved arrivals of April 2025 from DE, ten lines each of ten
    // stock-kept products with a CN code and an origin (50,000 lines).
    const auto arrivals = [](BenchDatabase &db) {
        return fillIntrastatInvoices(db,
                                     {.kind = QStringLiteral("WNT"),
                                      .contractor = 9101,
                                      .contractorCode = QStringLiteral("UE-IST"),
                                      .contractorName = QStringLiteral("Dostawca UE"),
                                      .cnCode = QStringLiteral("7318 15 95"),
                                      .cnDescription = QStringLiteral("Wkręty"),
                                      .firstProduct = 910000,
                                      .productCode = QStringLiteral("IST-B"),
                                      .productName = QStringLiteral("Śruba"),
                                      .massPerUnit = 0.25,
                                      .origin = QStringLiteral("CN"),
                                      .firstHeader = 6000000,
                                      .firstLine = 7000000,
                                      .invoices = 5000,
                                      .firstDay = QDate(2025, 4, 1),
                                      .daysInMonth = 30,
                                      .dispatchCountry = QStringLiteral("DE"),
                                      .transactionCode = 11,
                                      .quantity = 4,
                                      .price = 12.5});
    };
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db, arrivals);
}
