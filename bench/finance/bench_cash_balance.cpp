// SPDX-License-Identifier: GPL-3.0-or-later
// The cash balances over a database made from db/ with one register of 2,000 reports and 200,000
// operations: one operation booked (numbered by the database) on the open report's day and the
// report's balance read back (each run rolled back), and the first block of the reports' and the
// operations' lists, by key and by date.
#include "BenchDatabase.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (raporty_kb, finanse) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("RAPORTY_KB"), QStringLiteral("FINANSE")});

// The report's balance read back in the booking's transaction, which is then rolled back; false
// (the case ended) when it cannot be read.
bool balanceReadAndRolledBack(benchmark::State &state, FbTransaction &tr)
{
    FbQuery balance(tr,
                    QStringLiteral("SELECT SALDO_BO, OBROTY_PLUS, OBROTY_MINUS, SALDO_BZ FROM RAPORTY_KB "
                                   "WHERE ID = 101999"));
    if (!balance.open() || balance.recordCount() != 1) {
        state.SkipWithError("balance failed");
        return false;
    }
    benchmark::DoNotOptimize(balance.text(0, 3));
    tr.rollback();
    return true;
}

// Each run in a transaction of its own, `write` run and the balance read back, rolled back.
void writeAndReadBalance(benchmark::State &state, const QString &write)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        if (!s_db->attachment.execute(tr, write)) {
            state.SkipWithError("write failed");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        if (!balanceReadAndRolledBack(state, tr))
            break;
    }
}

void BM_BookAndReadBalance(benchmark::State &state)
{
    writeAndReadBalance(state,
                        QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA) "
                                       "VALUES (NEXT VALUE FOR G_FNN_ID, 101999, 1, "
                                       "DATEADD(1999 DAY TO DATE '2020-01-01'), 12.5)"));
}
BENCHMARK(BM_BookAndReadBalance)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The booking's floor: what it writes by the simplest statements, the operation's number taken from
// its generator (written to the disk at once, as the booking's is) and the report's row written (its
// opening balance set to itself), read back in the same transaction and rolled back as the booking is.
void BM_ReportRowWrittenFloor(benchmark::State &state)
{
    writeAndReadBalance(state,
                        QStringLiteral("EXECUTE BLOCK AS DECLARE I BIGINT; BEGIN I = NEXT VALUE FOR G_FNN_ID; "
                                       "UPDATE RAPORTY_KB SET SALDO_BO = SALDO_BO WHERE ID = 101999; END"));
}
BENCHMARK(BM_ReportRowWrittenFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ReportsFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_RAPORTY_KB WHERE FK_RBN = 9001"), {0, 12});
}
BENCHMARK(BM_ReportsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ReportsByDateFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT * FROM V_RAPORTY_KB WHERE FK_RBN = 9001 ORDER BY DATA_WYSTAWIENIA DESC"),
                    {0, 12});
}
BENCHMARK(BM_ReportsByDateFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OperationsFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * FROM V_FINANSE WHERE FK_RBN = 9001"), {0, 15});
}
BENCHMARK(BM_OperationsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OperationsByDateFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT * FROM V_FINANSE WHERE FK_RBN = 9001 ORDER BY DATA_WYSTAWIENIA DESC"),
                    {0, 15});
}
BENCHMARK(BM_OperationsByDateFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
