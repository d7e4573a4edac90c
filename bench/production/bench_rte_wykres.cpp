// SPDX-License-Identifier: GPL-3.0-or-later
// The stage chart of the technology list rebuilt from the database for a technology of 300 stages
// and 400 links: the stages with their link counts in one query, the links in a second, the bars
// laid out and the arrows connected (target: 30 ms).
#include "BenchListy.h"
#include "GanttView.h"
#include "uRteWykresEtapow.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (technologie_operacje, operacje_powiazania) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("TECHNOLOGIE_OPERACJE"), QStringLiteral("OPERACJE_POWIAZANIA")});

void BM_RteWykresPrzebudowa(benchmark::State &state)
{
    QWidget strona;
    TRteWykresEtapow wykres(TRteWariantWykresu::Lista, &strona);
    wykres.resize(1200, 600);
    strona.show();
    for (auto _ : state) {
        wykres.RefreshGant(900001);
        benchmark::DoNotOptimize(wykres.cxshGant->links().size());
    }
    state.counters["bars"] = double(wykres.cxshGant->events().size());
    state.counters["links"] = double(wykres.cxshGant->links().size());
}
BENCHMARK(BM_RteWykresPrzebudowa)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {});
}
