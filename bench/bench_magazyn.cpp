// SPDX-License-Identifier: GPL-3.0-or-later
// The items-in-stock list over 100,000 batches of 50,000 final products in warehouse 1 and the
// product choice with stock over those 50,000 products (the fill of sql_magazyn), each opened in a
// tab: from its creator to the first rows painted, the sort by a column of the rows read, and the
// first sort of every row.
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
#include <benchmark/benchmark.h>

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

// The first sort of a list just opened, over every row of the fill (100,000 batches, 50,000
// products and the built-in one).
void BM_SmgPrdLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzPartie, QStringLiteral("NUMER_PARTII"), Qt::DescendingOrder, 100000);
}
BENCHMARK(BM_SmgPrdLstFirstSortAllRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SmgPrLstFirstSortAllRows(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzProdukty, QStringLiteral("NAZWA"), Qt::DescendingOrder, 50000);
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
