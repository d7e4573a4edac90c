// SPDX-License-Identifier: GPL-3.0-or-later
// Production planning and quality control over a database made from db/: the MRP run's reading of
// 100,000 consumption rows through V_ZSR_MRP (read whole), and the first block of the batch quality
// list over 100,000 batches.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;

// Opens the query on a read-only transaction; reads every row when `whole`, else the first block.
void readRows(benchmark::State &state, const QString &sql, bool whole, int expected)
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(tr, sql);
        if (!query.open()) {
            state.SkipWithError("open failed");
            qWarning().noquote() << sql;
            break;
        }
        const int rows = whole ? query.totalCount() : query.recordCount();
        if (rows != expected) {
            state.SkipWithError("unexpected row count");
            qWarning() << rows << "rows instead of" << expected;
            break;
        }
    }
}

// The run's conditions: the planned end up to its last day, every production state, customer
// orders approved or none, warehouse 1.
void BM_MrpConsumptionWhole(benchmark::State &state)
{
    readRows(state,
             QStringLiteral(
                 "SELECT * FROM V_ZSR_MRP WHERE PLANOWANA_DATA_ZAKONCZENIA <= '2026-12-31' AND STATUS IN (-1, 0, 1, 2) "
                 "AND ZAMOWIENIE_STATUS IN (-1, 2) AND FK_MGZ IN (1)"),
             true, 67000);
}
BENCHMARK(BM_MrpConsumptionWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The batch quality list: batches under control of approved receipts, not yet controlled.
void BM_BatchQualityFirstBlock(benchmark::State &state)
{
    readRows(state,
             QStringLiteral("SELECT * FROM V_PARTIE_KONTROLA_JAKOSCI WHERE PRT_KONTROLA_JAKOSCI = 1 AND STATUS = 2 AND "
                            "SKONTROLOWANO < 1"),
             false, 256);
}
BENCHMARK(BM_BatchQualityFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
