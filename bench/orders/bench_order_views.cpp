// SPDX-License-Identifier: GPL-3.0-or-later
// The order lists over a database made from db/ with 50,000 customer orders of 500,000 lines and
// 200,000 order items: the first block of the customer-order list with its realisation, reservation,
// availability and labour figures, and the first block of the order-item list.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (dokumenty_ewidencja, zamowienia_szczegoly) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("ZAMOWIENIA_SZCZEGOLY")});

void BM_CustomerOrdersFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_DEW_ZO"), {0, 38, 39, 40, 41, 42});
}
BENCHMARK(BM_CustomerOrdersFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OrderItemsFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_ZAMOWIENIA_SZCZEGOLY"), {0, 78, 79, 80});
}
BENCHMARK(BM_OrderItemsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
