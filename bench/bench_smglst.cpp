// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-level list over 100,000 stock-kept products in warehouse 1 (the fill of sql_stock),
// opened in a tab as the navigation item opens it: from its creator to the first rows painted,
// the sort by a column, and a change of warehouse (grid, dependent tabs, issue picker).
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "uWhsRejestracja.h"
#include "ufmSmgLst.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynZakladki.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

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

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_MGZ UPR_MGZ_WSZ UPR_MGZ_DST UPR_MGZ_WDN UPR_SPR_CSP_IMD");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Ustawienia()[QStringLiteral("PRD_POMOCNICZE_JM")] = QStringLiteral("1");
        // The product logic and the price lists of the catalogue plug-in, as in the program.
        RejestrujModul(IF, AppIF, CatTabelaRejestracji());
        RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    });
}
