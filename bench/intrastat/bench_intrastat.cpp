// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV lines of a declaration of 50,000 positions read from the goods-list view as the export
// builds them, and what adding a declaration writes for a month of 50,000 eligible invoice lines:
// the declaration's row and its goods list by the database's procedure in one transaction (each
// run rolled back; the form's own time is the user's).
#include "BenchDatabase.h"
#include "Cp1250.h"
#include "FbTransaction.h"
#include "uIewEksport.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;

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
    ->ReportAggregatesOnly(true);

void BM_AddDeclarationOfFiftyThousandLines(benchmark::State &state)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        const bool ok =
            s_db->attachment.execute(
                tr,
                QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, "
                               "OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, NUMER_DEKLARACJI, NUMER_WERSJI, "
                               "DEKLARACJA_KORYGUJACA, FK_DKM, KOD) VALUES (9999999, '1', '2025-04-01', "
                               "'2025-04-30', '2025-05-05', 0, 0, 0, 0, '0'); EXECUTE PROCEDURE "
                               "P_INTRASTAT_SPECYFIKACJA(9999999) RETURNING_VALUES :R; END"))
            && s_db->attachment
                    .selectValue(tr,
                                 QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = 9999999"))
                    .toInt()
                == 50000;
        if (!ok) {
            state.SkipWithError("the declaration was not added");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        tr.rollback();
    }
}
BENCHMARK(BM_AddDeclarationOfFiftyThousandLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
