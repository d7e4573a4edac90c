// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar over 100,000 events of 50 users over three years: the due-reminder count the main
// window runs every two minutes, for a user with many events of his own, with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uCtcRejestracja.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <benchmark/benchmark.h>

namespace {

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

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, CtcTabelaRejestracji()); });
}
