// SPDX-License-Identifier: GPL-3.0-or-later
// The register of settlements with contractors over 100,000 receivables of 1,000 contractors with
// 200,000 settlements (sql_receivables_list), opened as the main window's item opens it with
// "Tylko nierozliczone" down (the 50,000 open rows): from its creator to the first rows painted, the
// toggle released to the first screen of every row painted, the first sort by due date of all open
// rows, and the scroll to the last row with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "Identifiers.h"
#include "ModulTestSupport.h"
#include "uAppData.h"
#include "ufmRzrKntLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (rozrachunki, rozrachunki_2_finanse) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("ROZRACHUNKI"), QStringLiteral("ROZRACHUNKI_2_FINANSE")});

constexpr int kRzrKnt = IDX("MI_RZRKNT");
constexpr int kRzr = IDX("MI_RZR");

// The list in a page of the main tabs' size as the main window's item opens it (the receivables'
// logic, no contractor), the toggle down as it starts.
TfmRzrKntLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    auto *lista = qobject_cast<TfmRzrKntLst *>(AppIF->fmLista(kRzrKnt, kRzr, kRzrKnt, &parametry, &strona));
    return lista && lista->btTylkoNierozliczone->isChecked() ? lista : nullptr;
}

void BM_ReceivablesListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_ReceivablesListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Tylko nierozliczone" released on a list just opened, to the first screen of all rows painted.
void BM_ReceivablesListToggleSettled(benchmark::State &state)
{
    DoWszystkichWierszy<TfmRzrKntLst>(
        state, &otworz, 0, [](TfmRzrKntLst &lista) { lista.btTylkoNierozliczone->click(); },
        [] { QCoreApplication::processEvents(); });
}
BENCHMARK(BM_ReceivablesListToggleSettled)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort by due date of a list just opened, over every open row.
void BM_ReceivablesListFirstSortByDueDate(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("TERMIN_ZAPLATY"), Qt::AscendingOrder);
}
BENCHMARK(BM_ReceivablesListFirstSortByDueDate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last open row, with the statements it ran.
void BM_ReceivablesListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_ReceivablesListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        if (!vyn::test::ZaladujModul(QStringLiteral("pkgStl.so")))
            qFatal("pkgStl.so not loaded");
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    });
}
