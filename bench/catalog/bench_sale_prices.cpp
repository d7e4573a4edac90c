// SPDX-License-Identifier: GPL-3.0-or-later
// The sale prices' view over 10,000 products in 10 price lists (two in euro with three years of daily
// rates): the first block of one price list, as the price list's grid opens it, and the twelve prices
// of one product, as the product card's "Ceny" tab reads them.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (ceny, produkty) read whole.
[[maybe_unused]] const bool kFloor = registerTablesFloor(s_db, {QStringLiteral("CENY"), QStringLiteral("PRODUKTY")});

void BM_SalePricesListFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_CENY WHERE FK_CNN = 2009 AND NIEAKTYWNY = 0"),
                    {0, 5, 10, 22});
}
BENCHMARK(BM_SalePricesListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_SalePricesOfAProduct(benchmark::State &state)
{
    FbTransaction grid(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid, QStringLiteral("SELECT * FROM V_CENY WHERE FK_PRD = 105000 AND NIEAKTYWNY = 0"));
        // The ten lists of the fill and the two built-in ones.
        if (!query.open() || query.totalCount() != 12) {
            state.SkipWithError("the product's twelve prices were not read");
            break;
        }
        for (int r = 0; r < 12; ++r)
            benchmark::DoNotOptimize(query.text(r, 5));
    }
}
BENCHMARK(BM_SalePricesOfAProduct)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
