// SPDX-License-Identifier: GPL-3.0-or-later
// A fiscal printer that floods the line (tests/support's simulator on a pseudo-terminal): a receipt
// whose line or end the flood answers, from its start to its cancel, for each shape of the flood
// (a frame begun or bare bytes, inside the answer or before the next command); 20 s of flood each,
// which the driver's absolute answer limit (1 s) and the port it closes cut short.
#include "FiscalFrame.h"
#include "FiscalPrinter.h"
#include "FiscalPrinterSimulator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vyn::fiscal;

namespace {

struct Ksztalt
{
    FiscalAnswerShape ksztalt;
    bool koniec;   // the flood answers the end
};

const Ksztalt kKsztalty[] = {
    {{.command = 'L', .line = 1, .floodMs = 20000, .floodFrameStart = true}, false},
    {{.command = 'L', .line = 1, .floodMs = 20000}, false},
    {{.command = 'B', .floodMs = 20000, .floodAfterAnswer = true, .floodFrameStart = true}, false},
    {{.command = 'B', .floodMs = 20000, .floodAfterAnswer = true}, false},
    {{.command = 'E', .floodMs = 20000, .floodFrameStart = true}, true},
    {{.command = 'E', .floodMs = 20000}, true},
};

void BM_FiscalFloodedReceipt(benchmark::State &state)
{
    const Ksztalt &k = kKsztalty[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        FiscalPrinterSimulator drukarka;
        drukarka.setShapes({k.ksztalt});
        const std::unique_ptr<FiscalPrinter> sterownik = FiscalPrinter::load();
        if (!sterownik || sterownik->setPort(drukarka.path(), QStringLiteral("R_19200")) != 0
            || sterownik->connect() != 0) {
            state.SkipWithError("no driver or no printer");
            break;
        }
        state.ResumeTiming();
        int wynik = sterownik->beginReceipt();
        if (wynik == 0)
            wynik = sterownik->addLine(1, QStringLiteral("Herbata"), QStringLiteral("1"), QStringLiteral("A"),
                                       QStringLiteral("4.50"), QStringLiteral("4.50"), QString(), QString());
        if (wynik == 0 && k.koniec)
            wynik = sterownik->endReceipt(QStringLiteral("4.50"));
        sterownik->cancelReceipt();
        state.PauseTiming();
        if (wynik != kNoAnswer)
            state.SkipWithError("the flood was taken for an answer");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FiscalFloodedReceipt)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
