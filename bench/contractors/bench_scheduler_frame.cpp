// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame of MI_KALENDARZ opened as the main window opens it, in a page of the main
// tabs' size, to its first screen painted: the service-order calendar over 20,000 orders in its
// month view, and the work calendar's year view of a template holding five years of entries.
#include "BenchListy.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uCtcRejestracja.h"
#include "ufmKalendarz.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (serwis, kalendarz_pracy_szczegoly) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("SERWIS"), QStringLiteral("KALENDARZ_PRACY_SZCZEGOLY")});

// The frame made by its creator, moved to the day (when given) and painted.
std::unique_ptr<TfmKalendarz> otworz(QWidget &strona, TAppMapa params, const QDate &dzien)
{
    const int n = AppIF->IConst(QStringLiteral("MI_KALENDARZ"));
    std::unique_ptr<TfmKalendarz> f(qobject_cast<TfmKalendarz *>(AppIF->ListFrames.Val(n)(n, n, &params, &strona)));
    if (f) {
        f->resize(strona.size());
        f->show();
        if (dzien.isValid())
            f->schMain->goToDate(dzien);
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    return f;
}

void uruchom(benchmark::State &state, const TAppMapa &params, const QDate &dzien)
{
    OtwarcieKalendarza<TfmKalendarz>(state, [&](QWidget &strona) { return otworz(strona, params, dzien); });
}

void BM_KalendarzSerwisowy(benchmark::State &state)
{
    uruchom(state, {{QStringLiteral("TYP"), QStringLiteral("SRW")}, {QStringLiteral("WARIANT"), QStringLiteral("X")}},
            QDate(2026, 6, 1));
}
BENCHMARK(BM_KalendarzSerwisowy)->Unit(benchmark::kMillisecond)->Iterations(5);

// The template picker's first template is the only one of the database: the five-year one.
void BM_KalendarzPracyRok(benchmark::State &state)
{
    uruchom(state, {{QStringLiteral("TYP"), QStringLiteral("PRC")}}, QDate(2025, 6, 2));
}
BENCHMARK(BM_KalendarzPracyRok)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        RejestrujModul(IF, AppIF, CtcTabelaRejestracji());
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_PRC_KPR_DDJ,UPR_PRC_KPR_EDC,UPR_PRC_KPR_USN");
    });
}
