// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list-frame benchmarks' shared runs, over a frame that `otworz` makes in a page of the main
// tabs' size (1400 x 900): from its creator to the first rows painted, and a change of the sort
// column painted; and their program's start.

#include "AppDmTestSupport.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <utility>

// The program of a list benchmark: Qt offscreen, the data module over the benchmark's database,
// user 1, then `przygotuj` (rights, settings, the plug-ins' registrations), then the benchmarks.
inline int UruchomBenchmarkiList(int argc, char **argv, const std::function<void()> &przygotuj)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    AppSql = new TAppSql();
    przygotuj();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A page of the main tabs' size for a list.
inline std::unique_ptr<QWidget> StronaListy()
{
    auto strona = std::make_unique<QWidget>();
    strona->resize(1400, 900);
    return strona;
}

// A list just opened by `otworz` in a page of the main tabs' size, its first screen painted; the
// page owns it (null list: none made).
template <class Lista>
std::pair<std::unique_ptr<QWidget>, Lista *> OtwartaLista(Lista *(*otworz)(QWidget &, TAppMapa &))
{
    auto strona = StronaListy();
    TAppMapa parametry;
    Lista *lista = otworz(*strona, parametry);
    if (lista)
        strona->grab();
    return {std::move(strona), lista};
}

template <class Lista>
void PierwszeWiersze(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &))
{
    int wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto strona = StronaListy();
        TAppMapa parametry;
        state.ResumeTiming();
        Lista *lista = otworz(*strona, parametry);
        const QPixmap ekran = strona->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        state.PauseTiming();
        wiersze = lista ? lista->tvMain->rowCount() : 0;
        strona.reset();
        state.ResumeTiming();
    }
    if (wiersze == 0)
        state.SkipWithError("no rows");
    state.counters["rows"] = wiersze;
}

// Each iteration sorts by `przed` untimed, then by `po` timed up to the painted page.
template <class Lista>
void Sortowanie(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &), const QString &przed,
                Qt::SortOrder kierunekPrzed, const QString &po, Qt::SortOrder kierunekPo)
{
    const auto [strona, lista] = OtwartaLista(otworz);
    if (!lista) {
        state.SkipWithError("no list");
        return;
    }
    const int a = lista->ZnajdzKolumne(przed);
    const int b = lista->ZnajdzKolumne(po);
    for (auto _ : state) {
        state.PauseTiming();
        lista->tvMain->setSortKeys({{a, kierunekPrzed}});
        strona->grab();
        state.ResumeTiming();
        lista->tvMain->setSortKeys({{b, kierunekPo}});
        const QPixmap ekran = strona->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    state.counters["rows"] = lista->tvMain->rowCount();
}

// Events handled until the list holds `wiersze` rows, then its page painted.
template <class Lista>
void DoWierszy(QWidget &strona, Lista &lista, int wiersze)
{
    while (lista.tvMain->rowCount() < wiersze)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPixmap ekran = strona.grab();
    benchmark::DoNotOptimize(ekran.cacheKey());
}

// One timed action on a list just opened, until all `wiersze` rows are read and painted; `przed`
// and `po` run untimed around it (to count what it ran).
template <class Lista>
void DoWszystkichWierszy(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &), int wiersze,
                         const std::function<void(Lista &)> &akcja, const std::function<void()> &przed = {},
                         const std::function<void()> &po = {})
{
    int wczytane = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [strona, lista] = OtwartaLista(otworz);
        if (!lista) {
            state.SkipWithError("no list");
            return;
        }
        if (przed)
            przed();
        state.ResumeTiming();
        akcja(*lista);
        DoWierszy(*strona, *lista, wiersze);
        state.PauseTiming();
        if (po)
            po();
        wczytane = lista->tvMain->rowCount();
        strona.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = wczytane;
}

// The first sort of a list just opened, timed until all `wiersze` rows are read (in slices, by the
// grid), sorted and painted: a sort of a list reading in the background sorts every row, not only
// the first block `Sortowanie` times.
template <class Lista>
void PierwszeSortowanieWszystkich(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &),
                                  const QString &kolumna, Qt::SortOrder kierunek, int wiersze)
{
    DoWszystkichWierszy<Lista>(state, otworz, wiersze, [&](Lista &lista) {
        lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(kolumna), kierunek}});
    });
}

// From the first screen of a list just opened to its last row painted, all `wiersze` rows read;
// `przed` and `po` run untimed around each scroll (to count what it ran).
template <class Lista>
void DoOstatniegoWiersza(benchmark::State &state, Lista *(*otworz)(QWidget &, TAppMapa &), int wiersze,
                         const std::function<void()> &przed, const std::function<void()> &po)
{
    DoWszystkichWierszy<Lista>(
        state, otworz, wiersze, [](Lista &lista) { lista.tvMain->last(); }, przed, po);
}
