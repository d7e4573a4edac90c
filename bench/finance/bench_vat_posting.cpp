// SPDX-License-Identifier: GPL-3.0-or-later
// Posting a month of 20,000 approved documents of four registered kinds into the VAT registers on a
// database of 200,000 (each run rolled back), and posting an already posted month again.
#include "BenchDatabase.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (dokumenty_ewidencja, dokumenty_vat) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("DOKUMENTY_VAT")});

// Fails unless the posting succeeds with at least `least` and at most `most` documents.
void post(benchmark::State &state, const char *from, const char *to, int least, int most)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        FbQuery posting(tr,
                        QStringLiteral("EXECUTE PROCEDURE P_KSG_KSIEGUJ('%1', '%2', 1)")
                            .arg(QLatin1String(from), QLatin1String(to)));
        if (!posting.open() || posting.text(0, 0) != QLatin1String("1") || posting.text(0, 1).toInt() < least
            || posting.text(0, 1).toInt() > most) {
            state.SkipWithError("posting failed");
            qWarning().noquote() << s_db->attachment.lastError().toString() << posting.text(0, 1);
            break;
        }
        tr.rollback();
    }
}

void BM_PostMonth(benchmark::State &state)
{
    // March's 20,000 and the purchases of late February received in March.
    post(state, "2025-03-01", "2025-03-31", 20000, 21000);
}
BENCHMARK(BM_PostMonth)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PostMonthAgain(benchmark::State &state)
{
    post(state, "2025-05-01", "2025-05-31", 0, 0);
}
BENCHMARK(BM_PostMonthAgain)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
