// SPDX-License-Identifier: GPL-3.0-or-later
// The cash balances over a database made from db/ with one register of 2,000 reports and 200,000
// operations: one operation booked (numbered by the database) on the open report's day and the
// report's balance read back (each run rolled back), and the first block of the reports' and the
// operations' lists, by key and by date; the register's reports list as the menu opens it: the
// first sort by date of all its reports, and the scroll to its last row with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchDatabase.h"
#include "BenchListy.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "TestDatabase.h"
#include "uAppData.h"
#include "uCshRejestracja.h"
#include "ufmRkbLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>

using namespace vyn::fb;

namespace {

constexpr int kRkb = IDX("MI_RKB");
constexpr int kRkbWyb = IDX("MI_RKBWYB");

// The benchmark's own connection, beside the data module's.
FbAttachment &baza()
{
    static FbAttachment attachment = TestDatabase::instance().attachment();
    return attachment;
}

void BM_BookAndReadBalance(benchmark::State &state)
{
    for (auto _ : state) {
        FbTransaction tr(baza());
        if (!baza().execute(tr,
                                      QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, "
                                                     "KWOTA) VALUES (NEXT VALUE FOR G_FNN_ID, 101999, 1, "
                                                     "DATEADD(1999 DAY TO DATE '2020-01-01'), 12.5)"))) {
            state.SkipWithError("insert failed");
            qWarning().noquote() << baza().lastError().toString();
            break;
        }
        FbQuery balance(tr,
                        QStringLiteral("SELECT SALDO_BO, OBROTY_PLUS, OBROTY_MINUS, SALDO_BZ FROM RAPORTY_KB "
                                       "WHERE ID = 101999"));
        if (!balance.open() || balance.recordCount() != 1) {
            state.SkipWithError("balance failed");
            break;
        }
        benchmark::DoNotOptimize(balance.text(0, 3));
        tr.rollback();
    }
}
BENCHMARK(BM_BookAndReadBalance)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ReportsFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, baza(), QStringLiteral("SELECT * FROM V_RAPORTY_KB WHERE FK_RBN = 9001"), {0, 12});
}
BENCHMARK(BM_ReportsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ReportsByDateFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, baza(),
                    QStringLiteral("SELECT * FROM V_RAPORTY_KB WHERE FK_RBN = 9001 ORDER BY DATA_WYSTAWIENIA DESC"),
                    {0, 12});
}
BENCHMARK(BM_ReportsByDateFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OperationsFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, baza(), QStringLiteral("SELECT * FROM V_FINANSE WHERE FK_RBN = 9001"), {0, 15});
}
BENCHMARK(BM_OperationsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OperationsByDateFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, baza(),
                    QStringLiteral("SELECT * FROM V_FINANSE WHERE FK_RBN = 9001 ORDER BY DATA_WYSTAWIENIA DESC"),
                    {0, 15});
}
BENCHMARK(BM_OperationsByDateFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The reports of register 9001 in a page of the main tabs' size, as its register opens them.
TfmRkbLst *raporty(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_RBN")},
                 {QStringLiteral("_@FK_VALUE"), QStringLiteral("9001")}};
    return qobject_cast<TfmRkbLst *>(AppIF->fmLista(kRkb, kRkb, kRkbWyb, &parametry, &strona));
}

// The first sort by date of the list just opened, over every report.
void BM_ReportsListFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &raporty, QStringLiteral("DATA_WYSTAWIENIA"), Qt::DescendingOrder);
}
BENCHMARK(BM_ReportsListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last report, with the statements it ran.
void BM_ReportsListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &raporty);
}
BENCHMARK(BM_ReportsListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
        RejestrujModul(IF, AppIF, CshTabelaRejestracji());
    });
}
