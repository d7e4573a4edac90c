// SPDX-License-Identifier: GPL-3.0-or-later
// The document views over a database made from db/ with 100,000 documents of 1,000,000 lines: the
// first block of the register filtered by kind and a year, of one product's sales history and the
// print row of one document.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;

void firstBlock(benchmark::State &state, const QString &sql)
{
    benchFirstBlock(state, *s_db, sql);
}

void BM_RegisterByKindAndYear(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral("SELECT * FROM V_DOKUMENTY_EWIDENCJA WHERE FK_DKM = (SELECT ID FROM DOKUMENTY WHERE "
                              "KOD = 'FA') AND DATA_WYSTAWIENIA BETWEEN '2024-01-01' AND '2024-12-31' "
                              "ORDER BY DATA_WYSTAWIENIA"));
}
BENCHMARK(BM_RegisterByKindAndYear)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_SalesHistoryOfAProduct(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral("SELECT * FROM V_DOKUMENTY_POZYCJE_SZCZEGOLY WHERE FK_PRD_BAZOWY = 20500 AND "
                              "DKM_GRUPA = 1 AND DKM_KIERUNEK = -1 AND STATUS = 2 AND ILOSC > 0 AND "
                              "DOKUMENT_POWIAZANY = 0"));
}
BENCHMARK(BM_SalesHistoryOfAProduct)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PrintRowOfADocument(benchmark::State &state)
{
    firstBlock(state, QStringLiteral("SELECT * FROM V_DEW_WYDRUK WHERE ID IN (150001)"));
}
BENCHMARK(BM_PrintRowOfADocument)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
