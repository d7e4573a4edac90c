// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of warehouse groups over 10,000 groups in five levels, opened as its list opens it: from
// the frame's creator to the whole tree built, expanded and painted, with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uGrpRejestracja.h"
#include "ufmGpuLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (grupy_produktow_uzytkownika) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("GRUPY_PRODUKTOW_UZYTKOWNIKA")});

constexpr int kGrupy = 10000;

void BM_GpuTreeOpenAndShow(benchmark::State &state)
{
    const int gpu = AppIF->IConst(QStringLiteral("MI_GPU"));
    LicznikStatementow licznik;
    int wezly = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto strona = StronaListy();
        TAppMapa parametry{{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
        licznik.poczatek();
        state.ResumeTiming();
        auto *drzewo = qobject_cast<TfmGpuLst *>(AppIF->fmLista(gpu, gpu, gpu, &parametry, strona.get()));
        const QPixmap ekran = strona->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        state.PauseTiming();
        licznik.koniec();
        wezly = drzewo ? drzewo->tlGpu->nodeCount() : 0;
        strona.reset();
        state.ResumeTiming();
    }
    if (wezly <= kGrupy)
        state.SkipWithError("not every group became a node");
    licznik.zapisz(state);
    state.counters["nodes"] = wezly;
}
BENCHMARK(BM_GpuTreeOpenAndShow)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, GrpTabelaRejestracji()); });
}
