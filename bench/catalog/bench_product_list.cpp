// SPDX-License-Identifier: GPL-3.0-or-later
// The product list frame over 100,000 products with their default suppliers, basic prices and
// groups, opened as the navigation item opens it: from its creator to the first rows painted,
// and the sort by name.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "ufmPrdLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (produkty, knt_2_prd) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("PRODUKTY"), QStringLiteral("KNT_2_PRD")});

int prd()
{
    return AppIF->IConst(QStringLiteral("MI_PRD"));
}

TfmPrdLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmPrdLst *>(AppIF->fmLista(prd(), prd(), prd(), &parametry, &strona));
}

void BM_PrdLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_PrdLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrdLstSortByName(benchmark::State &state)
{
    Sortowanie(state, &otworz, QStringLiteral("KOD"), Qt::AscendingOrder, QStringLiteral("NAZWA"), Qt::AscendingOrder);
}
BENCHMARK(BM_PrdLstSortByName)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, until every row is read, sorted and painted.
void BM_PrdLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("NAZWA"), Qt::DescendingOrder);
}
BENCHMARK(BM_PrdLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_PrdLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_PrdLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, CatTabelaRejestracji()); });
}
