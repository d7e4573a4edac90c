// SPDX-License-Identifier: GPL-3.0-or-later
// The change history list over 1,000,000 rows of five years: opened from the menu (the newest
// year, 200,000 rows) to its first rows painted, the rows of one record (as "Historia rekordu"
// opens it), the first sort of the whole year by register, and the scroll to the year's last row
// with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uCfgRejestracja.h"
#include "ufmHstLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (historia) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("HISTORIA")});

constexpr int kHst = IDX("MI_HST");

TfmHstLst *lista(QWidget &strona, TAppMapa &parametry)
{
    parametry.insert({QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")});
    return qobject_cast<TfmHstLst *>(AppIF->fmLista(kHst, kHst, kHst, &parametry, &strona));
}

// The whole history, as the menu opens it.
TfmHstLst *rok(QWidget &strona, TAppMapa &parametry)
{
    parametry.clear();
    return lista(strona, parametry);
}

// Register 7's record 1234, as "Historia rekordu" opens it.
TfmHstLst *rekord(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_MI"), QStringLiteral("7")}, {QStringLiteral("_ID"), QStringLiteral("1234")}};
    return lista(strona, parametry);
}

void BM_HistoryYearFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &rok);
}
BENCHMARK(BM_HistoryYearFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HistoryRecordRows(benchmark::State &state)
{
    PierwszeWiersze(state, &rekord);
}
BENCHMARK(BM_HistoryRecordRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of the year by register, over every row of it.
void BM_HistoryYearSortByRegister(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &rok, QStringLiteral("MI"), Qt::AscendingOrder);
}
BENCHMARK(BM_HistoryYearSortByRegister)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the year's last row, with the statements it ran.
void BM_HistoryYearScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &rok);
}
BENCHMARK(BM_HistoryYearScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_QVR_HST");
        RejestrujModul(IF, AppIF, CfgTabelaRejestracji());
    });
}
