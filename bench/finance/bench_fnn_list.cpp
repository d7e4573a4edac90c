// SPDX-License-Identifier: GPL-3.0-or-later
// The financial operations list over the 200,000 operations of one cash register, opened with no
// register or report chosen and "Tylko otwarte" pressed (the 100,000 operations of its two
// open reports): from its creator to the first rows painted, the first sort by date of every row,
// and the scroll to the last row with the statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uCshRejestracja.h"
#include "ufmFnnLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (finanse, raporty_kb) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("FINANSE"), QStringLiteral("RAPORTY_KB")});

constexpr int kFnn = IDX("MI_FNN");

// The list in a page of the main tabs' size as the menu opens it for a cashier without a register
// of their own ("WSZYSTKIE", no report), then "Tylko otwarte" pressed.
TfmFnnLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    auto *lista = qobject_cast<TfmFnnLst *>(AppIF->fmLista(kFnn, kFnn, kFnn, &parametry, &strona));
    if (lista)
        lista->sbTylkoOtwarte->click();
    return lista && lista->Raport() == 0 ? lista : nullptr;
}

void BM_FnnListFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_FnnListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort by date of a list just opened, over every row.
void BM_FnnListFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("DATA_WYSTAWIENIA"), Qt::DescendingOrder);
}
BENCHMARK(BM_FnnListFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_FnnListScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_FnnListScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
        RejestrujModul(IF, AppIF, CshTabelaRejestracji());
    });
}
