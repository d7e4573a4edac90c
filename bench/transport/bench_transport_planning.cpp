// SPDX-License-Identifier: GPL-3.0-or-later
// The list of order items to plan for transport over 200,000 order items (the fill of
// sql_transport_planning; 153,000 of them meet the list's four conditions), opened as the planning
// board opens it: from its creator to the first rows painted, the first sort by route (by the server
// while the rows are still being read, by the grid once all are), and the scroll to the last row with
// the statements it ran.
#include "BenchListy.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uTrpRejestracja.h"
#include "ufmNsrZamLst.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (dokumenty_pozycje, dokumenty_ewidencja) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("DOKUMENTY_EWIDENCJA")});

TfmNsrZamLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@TITLE"), QStringLiteral(" · ZAMÓWIENIA · ")},
                 {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_NSRZAM")}};
    return qobject_cast<TfmNsrZamLst *>(AppIF->fmLista(AppIF->IConst(QStringLiteral("MI_NSRZAM")), -1,
                                                       AppIF->IConst(QStringLiteral("MI_DPZRZR")), &parametry,
                                                       &strona));
}

void BM_NsrZamLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_NsrZamLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort by route of a list just opened (what it queued after its first screen done before
// the click), until its page shows the new order; beside the time, the statements the sort ran and
// the rows the database read for it. Descending as after a second click.
void SortujPoTrasie(benchmark::State &state, Qt::SortOrder kierunek)
{
    const int wiersze = WszystkieWiersze(&otworz);
    if (wiersze == 0) {
        state.SkipWithError("no rows");
        return;
    }
    LicznikStatementow licznik;
    DoWszystkichWierszy<TfmNsrZamLst>(
        state, &otworz, wiersze,
        [kierunek](TfmNsrZamLst &lista) {
            lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("TRASA")), kierunek}});
        },
        [&] {
            QCoreApplication::processEvents();
            licznik.poczatek();
        },
        [&] { licznik.koniec(); });
    licznik.zapisz(state);
}

void BM_NsrZamLstSortByRoute(benchmark::State &state)
{
    SortujPoTrasie(state, Qt::AscendingOrder);
}
BENCHMARK(BM_NsrZamLstSortByRoute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NsrZamLstSortByRouteDesc(benchmark::State &state)
{
    SortujPoTrasie(state, Qt::DescendingOrder);
}
BENCHMARK(BM_NsrZamLstSortByRouteDesc)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sort once every row is read (as after a user's wait of a few seconds): the grid sorts the
// rows it holds, no statement; timed until the page is painted.
void BM_NsrZamLstSortByRouteAllRead(benchmark::State &state)
{
    LicznikStatementow licznik;
    int wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [strona, lista] = OtwartaLista(&otworz);
        if (!lista || !lista->tvMain->last()) {
            state.SkipWithError("no list");
            return;
        }
        const int trasa = lista->ZnajdzKolumne(QStringLiteral("TRASA"));
        licznik.poczatek();
        state.ResumeTiming();
        lista->tvMain->setSortKeys({{trasa, Qt::AscendingOrder}});
        DoWierszy(*strona, *lista, lista->tvMain->rowCount());
        state.PauseTiming();
        licznik.koniec();
        wiersze = lista->tvMain->rowCount();
        strona.reset();
        state.ResumeTiming();
    }
    licznik.zapisz(state);
    state.counters["rows"] = wiersze;
}
BENCHMARK(BM_NsrZamLstSortByRouteAllRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_NsrZamLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_NsrZamLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_LGS");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        RejestrujModul(IF, AppIF, TrpTabelaRejestracji());
    });
}
