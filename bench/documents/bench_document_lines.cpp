// SPDX-License-Identifier: GPL-3.0-or-later
// 10,000 lines inserted one by one into one document, with the line triggers (line number, copies
// of the header and the VAT rate, amounts, the header's sums) and with them switched off; each run
// rolled back.
#include "BenchDatabase.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

// Starts null and is handed to runWithDatabase in main; the benchmarks dereference it, so it must
// be set before they run.
BenchDatabase *s_db = nullptr;

const QString kInsert = QStringLiteral(
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
    "INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, LP) "
    "VALUES (NEXT VALUE FOR G_DPZ_ID, 9001, 9001, 1, 'BENCH', 3, 3, 12.34, -5, :I + 1); I = I + 1; END END");

// Commits only when the statement succeeded; false means that either step failed.
bool execute(const QString &sql)
{
    FbTransaction tr(s_db->attachment);
    return s_db->attachment.execute(tr, sql) && tr.commit();
}

// Each ALTER TRIGGER is committed in its own transaction, so the change is in force before
// insertLines opens the one it measures.
void setTriggers(bool active)
{
    for (const char *trigger : {"T_DOKUMENTY_POZYCJE_BIU", "T_DOKUMENTY_POZYCJE_AIUD", "T_DOKUMENTY_POZYCJE_SUMY"})
        execute(QStringLiteral("ALTER TRIGGER %1 %2")
                    .arg(QLatin1String(trigger), active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
}

void insertLines(benchmark::State &state, bool triggers)
{
    setTriggers(triggers);
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        if (!s_db->attachment.execute(tr, kInsert)) {
            state.SkipWithError("insert failed");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        // Gives the next iteration the same empty starting point, inside the timed loop; generator
        // values are not rolled back, so IDs keep rising.
        tr.rollback();
    }
    // The switch was committed, so no rollback undoes it; the break above also arrives here.
    setTriggers(true);
}

void BM_DocumentLinesWithTriggers(benchmark::State &state)
{
    insertLines(state, true);
}
BENCHMARK(BM_DocumentLinesWithTriggers)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_DocumentLinesWithoutTriggers(benchmark::State &state)
{
    insertLines(state, false);
}
BENCHMARK(BM_DocumentLinesWithoutTriggers)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithDatabase(
        argc, argv,
        [](BenchDatabase &db) {
            return db.createProgram(QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL));
        },
        s_db);
}
