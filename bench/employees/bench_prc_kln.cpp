// SPDX-License-Identifier: GPL-3.0-or-later
// The employee work calendar over 200 employees following four templates with a day for every day of
// the first quarter of 2027 (18,000 bars) and 400 leave rows, opened as the menu's tab makes it with no
// employee chosen (all active ones), the whole quarter on the time line: a refresh of the resources and
// both registers, laid out and painted, with the statements it ran (one per register and one for the
// rows, none per row).
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uEmpRejestracja.h"
#include "ufmPrcKln.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <memory>

namespace {


void BM_PrcKlnKwartal(benchmark::State &state)
{
    // Wide enough for the quarter's 90 days at the calendar's 30 pixels a day.
    QWidget strona;
    strona.resize(3200, 900);
    strona.show();
    const int n = IDX("MI_PRCKLN");
    TAppMapa params{{QStringLiteral("TITLE"), QStringLiteral(" KALENDARZ - PRACOWNICY ")}};
    const TListFrameCreator utworz = AppIF->ListFrames.Val(n);
    auto *f = utworz ? qobject_cast<TfmPrcKln *>(utworz(n, n, &params, &strona)) : nullptr;
    if (!f) {
        state.SkipWithError("no calendar");
        return;
    }
    f->resize(strona.size());
    f->edFk_LnePropertiesButtonClick(1);
    f->schMain->selectDays(QDate(2027, 1, 1), QDate(2027, 1, 1), true);
    LicznikStatementow licznik;
    for (auto _ : state) {
        licznik.poczatek();
        f->RefreshRes();
        f->Refresh();
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        licznik.koniec();
    }
    licznik.zapisz(state);
    state.counters["resources"] = double(f->agStorage->resources().size());
    state.counters["events"] = double(f->agStorage->events().size());
    state.counters["last_day"] = f->schMain->timeLineVisibleFinish().date().dayOfYear();
}
BENCHMARK(BM_PrcKlnKwartal)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, EmpTabelaRejestracji()); });
}
