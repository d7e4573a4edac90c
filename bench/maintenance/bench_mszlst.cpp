// SPDX-License-Identifier: GPL-3.0-or-later
// The object list frame over 100,000 objects, opened as the navigation item opens it: from its
// creator to the first rows painted, the first sort of every row, the scroll to the last row, and
// the refresh after "Tylko aktywne" is ticked again.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uMchRejestracja.h"
#include "ufmMszLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (maszyny) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("MASZYNY")});

int msz()
{
    return AppIF->IConst(QStringLiteral("MI_MSZ"));
}

// The list in a page of the main tabs' size, as the navigation item "Obiekty" opens it.
TfmMszLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("UKRYJ_BUDYNKI"), QStringLiteral("1")}};
    return qobject_cast<TfmMszLst *>(AppIF->fmLista(msz(), msz(), msz(), &parametry, &strona));
}

void BM_MszLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_MszLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, over every row.
void BM_MszLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("NAZWA"), Qt::DescendingOrder);
}
BENCHMARK(BM_MszLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_MszLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_MszLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MszLstRefreshActive(benchmark::State &state)
{
    QWidget strona;
    strona.resize(1400, 900);
    TAppMapa parametry;
    TfmMszLst *lista = otworz(strona, parametry);
    if (!lista) {
        state.SkipWithError("no list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        lista->ckAktywne->setChecked(false);
        state.ResumeTiming();
        lista->ckAktywne->setChecked(true);
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    state.counters["rows"] = lista->tvMain->rowCount();
}
BENCHMARK(BM_MszLstRefreshActive)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, MchTabelaRejestracji()); });
}
