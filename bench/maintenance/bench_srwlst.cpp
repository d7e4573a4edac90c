// SPDX-License-Identifier: GPL-3.0-or-later
// The service order list over 100,000 orders, each with three activities, two cost rows and one
// downtime (one order in a hundred of a product item): the first block of its view, plain and in
// each mode, and one rebuild of the detail tree of the current order (its five record-set queries
// and the tree); the list opened without its tabs: its first rows painted, its first sort of every
// order, the scroll to its last row.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uMchRejestracja.h"
#include "ufmSrwLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (serwis, serwis_dzialania, serwis_szczegoly) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel(
    {QStringLiteral("SERWIS"), QStringLiteral("SERWIS_DZIALANIA"), QStringLiteral("SERWIS_SZCZEGOLY")});

using namespace vyn::fb;

int srw()
{
    return AppIF->IConst(QStringLiteral("MI_SRW"));
}

// The first block with the computed columns of its first row (sums, main activity, delay): the
// whole view, then with the condition of each mode as the lists add it.
const char *const kWarunki[] = {"", " where FK_MSZ_PRT IS NULL", " where FK_MSZ_PRT IS NOT NULL"};

void BM_SrwFirstBlock(benchmark::State &state)
{
    FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction grid(db, FbTransactionMode::ReadOnly);
    const QString sql = QStringLiteral("select * from v_serwis") + QLatin1String(kWarunki[state.range(0)]);
    int wiersze = 0;
    for (auto _ : state) {
        FbQuery query(grid, sql);
        if (!query.open() || query.recordCount() == 0) {
            state.SkipWithError("open failed");
            break;
        }
        for (const char *pole : {"KOSZT", "CZAS_PLAN", "DZL_GLOWNA_OPIS", "OPOZNIENIE", "CZAS_PRZESTOJU_RZECZYWISTY"})
            benchmark::DoNotOptimize(query.text(0, query.fieldIndex(QLatin1String(pole))));
        wiersze = query.recordCount();
    }
    grid.commit();
    state.counters["rows"] = wiersze;
}
BENCHMARK(BM_SrwFirstBlock)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);

// The list opened without its tabs, on its first order.
TfmSrwLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    return qobject_cast<TfmSrwLst *>(AppIF->fmLista(srw(), srw(), srw(), &parametry, &strona));
}

// The tree rebuilt for the list's first order.
void BM_SrwDetailTree(benchmark::State &state)
{
    const auto [strona, lista] = OtwartaLista(&otworz);
    if (!lista) {
        state.SkipWithError("no list");
        return;
    }
    for (auto _ : state)
        lista->ShowWykDetail();
    state.counters["nodes"] = lista->tlWyk->nodeCount();
    if (lista->tlWyk->nodeCount() < 8)
        state.SkipWithError("the tree lacks the order's rows");
}
BENCHMARK(BM_SrwDetailTree)->Unit(benchmark::kMillisecond);

// From the list's creator to its first rows painted.
void BM_SrwLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_SrwLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of the list just opened, by number, over every order.
void BM_SrwLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("NUMER"), Qt::DescendingOrder);
}
BENCHMARK(BM_SrwLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The scroll from the first screen to the last order, with the statements it ran.
void BM_SrwLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_SrwLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, MchTabelaRejestracji()); });
}
