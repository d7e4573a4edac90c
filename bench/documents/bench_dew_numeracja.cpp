// SPDX-License-Identifier: GPL-3.0-or-later
// One save of a new header numbered by the database, through the document logic as a form saves it,
// into a yearly kind holding 100,000 headers of the year beside 100,000 headers of other kinds.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppData.h"
#include "uLogDew.h"
#include "uvynInterface.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (dokumenty_ewidencja) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("DOKUMENTY_EWIDENCJA")});

LogDew *s_log = nullptr;

void BM_NumberedSave(benchmark::State &state)
{
    int dzien = 0;
    for (auto _ : state) {
        TAppMapa wartosci{
            {QStringLiteral("FK_DKM"), QStringLiteral("900")},
            {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
            {QStringLiteral("FK_KNT"), QStringLiteral("1")},
            {QStringLiteral("FK_WLT"), QStringLiteral("1")},
            {QStringLiteral("DATA_WYSTAWIENIA"), QDate(2025, 1, 1).addDays(dzien++ % 365).toString(Qt::ISODate)}};
        QString pole;
        if (s_log->Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true) <= 0)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_NumberedSave)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    LogDew logika;
    s_log = &logika;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
