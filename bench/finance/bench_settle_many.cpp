// SPDX-License-Identifier: GPL-3.0-or-later
// Slot 2 of the receivables' logic settling the 1,000 receivables of one contractor with one new
// operation, on 100,000 receivables with 200,000 settlements (sql_settle_many): the open amounts
// read, the operation created with its total and title, the 1,000 settlements saved, all in the
// settling's own transaction; the stand-in operation form cancels, so every run rolls back and the
// next one starts from the same rows. Beside the time, the statements one run executes.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "Identifiers.h"
#include "LogFnnZastepczy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uModuly.h"
#include "uStlSloty.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (rozrachunki, rozrachunki_2_finanse) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("ROZRACHUNKI"), QStringLiteral("ROZRACHUNKI_2_FINANSE")});

constexpr int kRozrachunkow = 1000;
constexpr int kPierwszy = 5000000;   // the first receivable of contractor 9600
constexpr int kRaport = 9700;
LogFnnZastepczy *operacje = nullptr;

QString klucze()
{
    QStringList k;
    for (int i = 0; i < kRozrachunkow; ++i)
        k << QString::number(kPierwszy + i);
    return k.join(u',');
}

int rozlicz(const QString &lista)
{
    TAppMapa params{{QStringLiteral("_@PK_LIST"), lista}};
    return TLog::OperacjaObiektu(IDX("MI_RZR"), sloty::rzr::kRozliczRozrachunki, &params, nullptr, 0, nullptr);
}

void BM_SettleManyOneContractor(benchmark::State &state)
{
    const QString lista = klucze();
    rozlicz(lista);   // warm: the records' first reads
    // The run reached the operation with the whole total: 1,000 times 80.00.
    if (operacje->wstawione.empty()
        || operacje->wstawione.back().at(QStringLiteral("KWOTA")).left(5) != QStringLiteral("80000")) {
        state.SkipWithError("the settling did not reach the new operation");
        return;
    }
    const qint64 przed = numerStatementu();
    rozlicz(lista);
    const qint64 po = numerStatementu();
    for (auto _ : state)
        benchmark::DoNotOptimize(rozlicz(lista));
    state.counters["statements"] = double(po - przed);
}
BENCHMARK(BM_SettleManyOneContractor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplikacjaPoZalogowaniu();
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    if (!tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgStl.so")))
        return 1;
    // The cash and bank plug-in's parts stand in: its logic, the open report chosen, the operation's
    // form cancelled (the whole settling rolled back).
    LogFnnZastepczy zastepca;
    operacje = &zastepca;
    AppIF->Logs.InsOvr(IDX("MI_FNN"), &zastepca);
    AppIF->ListWindows.InsOvr(IDX("MI_RKBWYB"), [](bool, int, int, TAppMapa *, QWidget *) { return kRaport; });
    AppIF->Edits.InsOvr(IDX("MI_FNN"), [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 0; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppIF->Logs.InsOvr(IDX("MI_FNN"), nullptr);
    return 0;
}
