// SPDX-License-Identifier: GPL-3.0-or-later
// The customer orders list over 100,000 orders of 5 lines each (a tenth archived, a hundredth
// system ones) opened through the plug-in's registration without its tabs: its first rows painted,
// its first sort of every listed order, the archive ticked and the list read again, and the scroll
// to its last row with the statements it ran.

#include "BenchListy.h"
#include "uOrdRejestracja.h"
#include "ufmDewZoLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (dokumenty_ewidencja, dokumenty_pozycje) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("DOKUMENTY_POZYCJE")});

TfmDewZoLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int n = AppIF->IConst(QStringLiteral("MI_DEWZO"));
    return qobject_cast<TfmDewZoLst *>(
        AppIF->fmLista(n, AppIF->IConst(QStringLiteral("MI_ZEW")), n, &parametry, &strona));
}

// From the list's creator to its first rows painted.
void BM_ZoLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_ZoLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of the list just opened, by the order's number, over every listed order.
void BM_ZoLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("KOD"), Qt::DescendingOrder);
}
BENCHMARK(BM_ZoLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Pokazuj również archiwalne" ticked on the list just opened: its refresh to the first screen painted.
void BM_ZoLstArchiveToggle(benchmark::State &state)
{
    DoPierwszegoEkranu<TfmDewZoLst>(
        state, &otworz,
        [](TfmDewZoLst &lista) {
            lista.ckArchiwum->click();
            return true;
        },
        "");
}
BENCHMARK(BM_ZoLstArchiveToggle)->Unit(benchmark::kMillisecond)->Iterations(5);

// The scroll from the first screen to the last order, with the statements it ran.
void BM_ZoLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_ZoLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, OrdTabelaRejestracji()); });
}
