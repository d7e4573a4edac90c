// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar over 100,000 events of 50 users over three years: the due-reminder count the main
// window runs every two minutes, for a user with many events of his own, with the statements it ran;
// the personal calendar's week view opened to its first paint, and moved one month on.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uCtcRejestracja.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"
#include "Scheduler.h"
#include "ufmKln.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (kalendarz) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("KALENDARZ")});

void BM_KlnSaPrzypomnienia(benchmark::State &state)
{
    TLog *kln = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_KLN")));
    if (!kln) {
        state.SkipWithError("no events logic");
        return;
    }
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1007");
    int liczba = 0;
    LicznikStatementow licznik;
    for (auto _ : state) {
        state.PauseTiming();
        licznik.poczatek();
        state.ResumeTiming();
        TAppMapa params, wynik;
        liczba = kln->Operacja(sloty::kln::kSaPrzypomnienia, &params, nullptr, 0, &wynik);
        state.PauseTiming();
        licznik.koniec();
        state.ResumeTiming();
    }
    state.counters["due"] = liczba;
    licznik.zapisz(state);
}
BENCHMARK(BM_KlnSaPrzypomnienia)->Unit(benchmark::kMillisecond)->Iterations(20);

// The calendar of MI_KLN2 in a page of the main tabs' size, its first screen painted.
std::unique_ptr<TfmKln> otworzKalendarz(QWidget &strona)
{
    TAppMapa params;
    const int n = AppIF->IConst(QStringLiteral("MI_KLN2"));
    std::unique_ptr<TfmKln> f(qobject_cast<TfmKln *>(AppIF->ListFrames.Val(n)(n, n, &params, &strona)));
    if (f) {
        f->resize(strona.size());
        f->show();
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    return f;
}

void BM_KlnWeekViewOpen(benchmark::State &state)
{
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1007");
    OtwarcieKalendarza<TfmKln>(state, [](QWidget &strona) { return otworzKalendarz(strona); });
}
BENCHMARK(BM_KlnWeekViewOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KlnWeekViewNextMonth(benchmark::State &state)
{
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1007");
    QWidget strona;
    strona.resize(1400, 900);
    strona.show();
    auto f = otworzKalendarz(strona);
    if (!f) {
        state.SkipWithError("no calendar");
        return;
    }
    QDate dzien = f->schMain->selectedFirstDay();
    for (auto _ : state) {
        dzien = dzien.addMonths(1);
        f->schMain->goToDate(dzien);
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    state.counters["reads"] = f->iOdczyty;
    state.counters["events"] = double(f->schMain->storage()->events().size());
}
BENCHMARK(BM_KlnWeekViewNextMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, CtcTabelaRejestracji()); });
}
