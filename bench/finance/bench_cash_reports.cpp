// SPDX-License-Identifier: GPL-3.0-or-later
// The reports list of the cash register of bench_cash_balance (2,000 reports, 200,000 operations),
// opened from its register as the register's list opens it: the first sort by date of every report,
// and the scroll to the last report with the statements it ran. A list program of its own: its
// database is a test database, written without waiting for the disk, which the booking measured
// by bench_cash_balance must wait for.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uCshRejestracja.h"
#include "ufmRkbLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (raporty_kb, finanse) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("RAPORTY_KB"), QStringLiteral("FINANSE")});

constexpr int kRkb = IDX("MI_RKB");
constexpr int kRkbWyb = IDX("MI_RKBWYB");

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
