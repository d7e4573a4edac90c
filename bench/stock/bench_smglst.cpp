// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-level list over 100,000 stock-kept products in warehouse 1 (the fill of sql_stock),
// opened in a tab as the navigation item opens it: from its creator to the first rows painted,
// the sort by a column, and a change of warehouse (grid, dependent tabs, issue picker). The
// stock-for-issue list over the same products (first rows, a sort) and the stock-value list at a
// day over the 500,000 lines of every warehouse (first rows, the first sort of every group). Beside
// them the floors their rows are measured against: each list's own tables read whole.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "uWhsRejestracja.h"
#include "ufmMgzWrtLst.h"
#include "ufmSmgLst.h"
#include "ufmSmgWdLst.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynZakladki.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Its cases only read.
[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();

TfmSmgLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QStringLiteral("MI_SMG"));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmSmgLst *>(
        AppIF->fmLista(n, AppIF->IConst(QStringLiteral("MI_PRD")), n, &parametry, &strona));
}

void BM_SmgLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_SmgLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworz, QStringLiteral("PRD_KOD"), Qt::AscendingOrder, QStringLiteral("PRD_KOD"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, until every row is read, sorted and painted.
void BM_SmgLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworz, QStringLiteral("PRD_KOD"), Qt::DescendingOrder);
}
BENCHMARK(BM_SmgLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_SmgLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworz);
}
BENCHMARK(BM_SmgLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// Warehouse 1 to BENCH-2 and back, each change timed, with the registered tabs made.
void BM_SmgLstChangeWarehouse(benchmark::State &state)
{
    QWidget strona;
    strona.resize(1400, 900);
    strona.show();
    TAppMapa parametry;
    TfmSmgLst *lista = otworz(strona, parametry);
    if (!lista || !lista->Zakladki) {
        state.SkipWithError("no list");
        return;
    }
    for (int i : {2, 1, 6, 8, 7})
        lista->Zakladki->Lista(i);
    int magazyn = 2001;
    for (auto _ : state) {
        lista->Magazyny->ChangeId(magazyn);
        lista->cbFk_MgzPropertiesChange();
        const QPixmap ekran = strona.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        magazyn = magazyn == 1 ? 2001 : 1;
    }
    state.counters["rows"] = lista->tvMain->rowCount();
}
BENCHMARK(BM_SmgLstChangeWarehouse)->Unit(benchmark::kMillisecond)->Iterations(6);

// The stock lists' own tables read whole with the bare API: warehouse 1's stock rows and the
// products (the floor of both stock lists, which show the same products and stock).
void BM_SmgLstFloor(benchmark::State &state)
{
    OdczytTabelListy(state,
                     {QStringLiteral("SELECT ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ FROM STANY WHERE FK_MGZ = 1"),
                      QStringLiteral("SELECT ID, KOD, NAZWA, FK_JM, FK_GPU FROM PRODUKTY")});
}
BENCHMARK(BM_SmgLstFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

TfmSmgWdLst *otworzWydanie(QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QStringLiteral("MI_SMGWD"));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                 {QStringLiteral("STANY_ZEROWE"), QStringLiteral("1")}};
    return qobject_cast<TfmSmgWdLst *>(
        AppIF->fmLista(n, AppIF->IConst(QStringLiteral("MI_PRD")), n, &parametry, &strona));
}

void BM_SmgWdLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzWydanie);
}
BENCHMARK(BM_SmgWdLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgWdLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzWydanie, QStringLiteral("KOD"), Qt::AscendingOrder, QStringLiteral("NAZWA"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgWdLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, until every row is read, sorted and painted.
void BM_SmgWdLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzWydanie, QStringLiteral("NAZWA"), Qt::DescendingOrder);
}
BENCHMARK(BM_SmgWdLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_SmgWdLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzWydanie);
}
BENCHMARK(BM_SmgWdLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

TfmMgzWrtLst *otworzWartosc(QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QStringLiteral("MI_MGZWRT"));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("FK_MGZ"), QStringLiteral("0")},
                 {QStringLiteral("DATE_TO"), QStringLiteral("2025-03-01")}};
    return qobject_cast<TfmMgzWrtLst *>(AppIF->fmLista(n, -1, n, &parametry, &strona));
}

void BM_MgzWrtLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzWartosc);
}
BENCHMARK(BM_MgzWrtLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened, over every group.
void BM_MgzWrtLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzWartosc, QStringLiteral("NAZWA"), Qt::DescendingOrder);
}
BENCHMARK(BM_MgzWrtLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first sorts by a number (quantity, price, value), which the grid sorts over every group.
void BM_MgzWrtLstFirstSortByQuantity(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzWartosc, QStringLiteral("ILOSC"), Qt::AscendingOrder);
}
BENCHMARK(BM_MgzWrtLstFirstSortByQuantity)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MgzWrtLstFirstSortByPrice(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzWartosc, QStringLiteral("CENA_ZAKUPU"), Qt::DescendingOrder);
}
BENCHMARK(BM_MgzWrtLstFirstSortByPrice)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MgzWrtLstFirstSortByValue(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzWartosc, QStringLiteral("WARTOSC"), Qt::DescendingOrder);
}
BENCHMARK(BM_MgzWrtLstFirstSortByValue)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the first screen to the last row, with the statements it ran.
void BM_MgzWrtLstScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzWartosc);
}
BENCHMARK(BM_MgzWrtLstScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stock-value list's two tables, the products' texts and the values per day, read whole: with
// the bare API (the floor of its first screen and sorts) and through the query layer the list reads
// through (the floor of its whole read).
const QStringList kTabeleWartosci = {
    QStringLiteral("SELECT ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD FROM MGZ_WARTOSC_ASORTYMENT"),
    QStringLiteral("SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC, DATA_OD, DATA_DO FROM POZYCJE_WARTOSCI_DNI")};

void BM_MgzWrtLstFloor(benchmark::State &state)
{
    OdczytTabelListy(state, kTabeleWartosci);
}
BENCHMARK(BM_MgzWrtLstFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MgzWrtLstQueryLayerFloor(benchmark::State &state)
{
    OdczytTabelPrzezZapytania(state, kTabeleWartosci);
}
BENCHMARK(BM_MgzWrtLstQueryLayerFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_MGZ UPR_MGZ_WSZ UPR_MGZ_DST UPR_MGZ_WDN UPR_SPR_CSP_IMD");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Ustawienia()[QStringLiteral("PRD_POMOCNICZE_JM")] = QStringLiteral("1");
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            wartoscZBazy(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
        // The product logic and the price lists of the catalogue plug-in, as in the program.
        RejestrujModul(IF, AppIF, CatTabelaRejestracji());
        RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    });
}
