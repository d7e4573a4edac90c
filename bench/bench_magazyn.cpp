// SPDX-License-Identifier: GPL-3.0-or-later
// The items-in-stock list over 100,000 batches of 50,000 final products in warehouse 1 and the
// product choice with stock over those 50,000 products (the fill of sql_magazyn), each opened in a
// tab: from its creator to the first rows painted, and the sort by a column.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uCatRejestracja.h"
#include "uWhsRejestracja.h"
#include "ufmSmgPrLst.h"
#include "ufmSmgPrdLst.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class Lista>
Lista *otworzWidok(const char *widok, QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QLatin1String(widok));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
                 {QStringLiteral("FK_MGZ"), QStringLiteral("1")}};
    return qobject_cast<Lista *>(AppIF->fmLista(n, -1, n, &parametry, &strona));
}

TfmSmgPrdLst *otworzPartie(QWidget &strona, TAppMapa &parametry)
{
    return otworzWidok<TfmSmgPrdLst>("MI_SMGPRD", strona, parametry);
}

TfmSmgPrLst *otworzProdukty(QWidget &strona, TAppMapa &parametry)
{
    return otworzWidok<TfmSmgPrLst>("MI_SMGPR", strona, parametry);
}

void BM_SmgPrdLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzPartie);
}
BENCHMARK(BM_SmgPrdLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrdLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzPartie, QStringLiteral("PRD_KOD"), Qt::AscendingOrder, QStringLiteral("NUMER_PARTII"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgPrdLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzProdukty);
}
BENCHMARK(BM_SmgPrLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzProdukty, QStringLiteral("KOD"), Qt::AscendingOrder, QStringLiteral("NAZWA"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_SmgPrLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort of a list just opened: the grid reads the remaining rows in slices, then sorts;
// timed up to all 50,000 rows sorted and painted.
void BM_SmgPrLstFirstSortAllRows(benchmark::State &state)
{
    int wiersze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto strona = std::make_unique<QWidget>();
        strona->resize(1400, 900);
        TAppMapa parametry;
        TfmSmgPrLst *lista = otworzProdukty(*strona, parametry);
        if (!lista) {
            state.SkipWithError("no list");
            return;
        }
        strona->grab();
        state.ResumeTiming();
        lista->tvMain->setSortKeys({{lista->ZnajdzKolumne(QStringLiteral("NAZWA")), Qt::DescendingOrder}});
        while (lista->tvMain->rowCount() < 50000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QPixmap ekran = strona->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
        state.PauseTiming();
        wiersze = lista->tvMain->rowCount();
        strona.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = wiersze;
}
BENCHMARK(BM_SmgPrLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_MGZ UPR_MGZ_WSZ UPR_MGZ_DST UPR_MGZ_WDN");
        AppData->Uzytkownik()[QStringLiteral("AUTOMATYCZNE_TWORZENIE_DOK")] = QStringLiteral("0");
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        // The product logic of the catalogue plug-in, as in the program.
        RejestrujModul(IF, AppIF, CatTabelaRejestracji());
        RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    });
}
