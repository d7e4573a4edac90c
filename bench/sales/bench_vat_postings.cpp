// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT-register postings list over 100,000 postings (the fill of sql_vat_postings), opened in a
// tab: from its creator to the first rows painted, and the sort by a column of the rows read.
#include "BenchListy.h"
#include "uSalRejestracja.h"
#include "ufmKvtLst.h"
#include "uvynInterface.h"

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (ksiegowanie_vat, dokumenty_ewidencja) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("KSIEGOWANIE_VAT"), QStringLiteral("DOKUMENTY_EWIDENCJA")});

TfmKvtLst *otworzKsiegowania(QWidget &strona, TAppMapa &parametry)
{
    const int n = AppIF->IConst(QStringLiteral("MI_KVT"));
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmKvtLst *>(AppIF->fmLista(n, -1, n, &parametry, &strona));
}

void BM_KvtLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworzKsiegowania);
}
BENCHMARK(BM_KvtLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KvtLstSortByColumn(benchmark::State &state)
{
    Sortowanie(state, &otworzKsiegowania, QStringLiteral("RVT_KOD"), Qt::AscendingOrder, QStringLiteral("DEW_KOD"),
               Qt::DescendingOrder);
}
BENCHMARK(BM_KvtLstSortByColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, SalTabelaRejestracji()); });
}
