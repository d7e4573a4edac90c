// SPDX-License-Identifier: GPL-3.0-or-later
// The sales report by product over a month of 200,000 sold items (the fill of sql_sales_report):
// the query read whole and the report prepared in both passes, as AfterCreate does for the preview.
#include "BenchListy.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uSalRejestracja.h"
#include "ufrSprzedazOkresPrn.h"

#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (dokumenty_pozycje, dokumenty_ewidencja, produkty) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel(
    {QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("PRODUKTY")});

void BM_SalesReportByProduct200k(benchmark::State &state)
{
    for (auto _ : state) {
        TAppMapa parametry{{QStringLiteral("DATA_OD"), QStringLiteral("2025-01-01")},
                           {QStringLiteral("DATA_DO"), QStringLiteral("2025-01-31")},
                           {QStringLiteral("FK_GPU"), QStringLiteral("0")}};
        TAppMapa zmienne;
        TfrSprzedazOkresPrn raport(0, IDX("MI_RPRSPRPRD"), QStringLiteral("Raport"), nullptr, &parametry, &zmienne);
        raport.AfterCreate();
        if (raport.iqMain->recordCount() < 200000)
            state.SkipWithError("the report read fewer rows than sold");
        state.counters["rows"] = raport.iqMain->recordCount();
    }
}
BENCHMARK(BM_SalesReportByProduct200k)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] { RejestrujModul(IF, AppIF, SalTabelaRejestracji()); });
}
