// SPDX-License-Identifier: GPL-3.0-or-later
// The stock ledger over 100,000 products in 3 warehouses and 500,000 approved lines: a 50-line issue
// approved (posted and STATUS 2) and returned to draft (unposted and STATUS 1), each in its own
// transaction as the document procedures run them.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
const QString kIssue = QStringLiteral("9000001");

// The ledger's call for the document and the STATUS it allows, committed; false when refused.
bool step(const char *procedure, int status)
{
    FbTransaction tr(s_db->attachment);
    FbQuery query(tr, QStringLiteral("SELECT PO_WYNIK FROM %1(%2)").arg(QLatin1String(procedure), kIssue));
    if (!query.open() || query.recordCount() == 0 || query.value(0, 0).toInt() <= 0)
        return false;
    return s_db->attachment.execute(
               tr, QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = %1 WHERE ID = %2").arg(status).arg(kIssue))
        && tr.commit();
}

bool approve()
{
    return step("P_STN_ZAKSIEGUJ", 2);
}

bool draft()
{
    return step("P_STN_WYCOFAJ", 1);
}

void BM_ApproveIssueOf50Lines(benchmark::State &state)
{
    for (auto _ : state) {
        if (!approve()) {
            state.SkipWithError("approval refused");
            break;
        }
        state.PauseTiming();
        const bool back = draft();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("return to draft refused");
            break;
        }
    }
}
BENCHMARK(BM_ApproveIssueOf50Lines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(10)
    ->ReportAggregatesOnly(true);

void BM_ReturnIssueOf50LinesToDraft(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const bool posted = approve();
        state.ResumeTiming();
        if (!posted || !draft()) {
            state.SkipWithError("the ledger refused");
            break;
        }
    }
}
BENCHMARK(BM_ReturnIssueOf50LinesToDraft)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(10)
    ->ReportAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
