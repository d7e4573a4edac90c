// SPDX-License-Identifier: GPL-3.0-or-later
// The object calendar's three registers over 1,000 objects with 20 events each a month (20,000 in
// March 2026, 60,000 in the three months filled): every row of March read from V_MASZYNY_KALENDARZ,
// V_SZG_KALENDARZ and V_PWD_KALENDARZ under the calendar's period condition, for all objects and
// for all 1,000 chosen: as one IN list, and through the key table the data layer fills for a list of
// more than 100 keys (written anew for each new choice; a refresh of the same choice only reads it).
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uvynKeyTable.h"

#include <QCoreApplication>
#include <QStringList>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (serwis, serwis_zgloszenia) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("SERWIS"), QStringLiteral("SERWIS_ZGLOSZENIA")});

const char *const kWidoki[] = {"V_MASZYNY_KALENDARZ", "V_SZG_KALENDARZ", "V_PWD_KALENDARZ"};

enum Wybor { Wszystkie, ListaIn, TabelaKluczy, TabelaKluczyPonownie };

// The object condition of the choice of every key: empty for no choice. Through the key table each
// opening chooses anew (the keys in another order: a list not written yet), or, refreshed, the same
// list again.
QString obiekty(Wybor wybor)
{
    static int otwarcie = 0;
    const int przesuniecie = wybor == TabelaKluczy ? ++otwarcie % 1000 : 0;
    QList<qint64> klucze;
    QStringList teksty;
    for (int i = 0; i < 1000; ++i) {
        klucze << (i + przesuniecie) % 1000 + 1;
        teksty << QString::number(i + 1);
    }
    switch (wybor) {
    case ListaIn: return QStringLiteral(" AND MSZ_ID IN ( ") + teksty.join(QStringLiteral(", ")) + QStringLiteral(" )");
    case TabelaKluczy:
    case TabelaKluczyPonownie:
        return QStringLiteral(" AND ")
            + vyn::data::KeyTableCondition(s_db->attachment, QStringLiteral("MSZ_ID"), klucze);
    case Wszystkie: break;
    }
    return QString();
}

// Opens the three registers of March in one read-only transaction as the calendar does (the columns
// its storages read) and fetches every row: the number of events.
int miesiac(const QString &warunek)
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    int zdarzenia = 0;
    for (const char *widok : kWidoki) {
        FbQuery q(tr,
                  QStringLiteral("SELECT ID, START_DATE, FINISH_DATE, CAPTION, LABEL_COLOR, MSZ_ID FROM %1 WHERE "
                                 "FINISH_DATE >= '2026-03-01' AND START_DATE < '2026-04-01'")
                          .arg(QLatin1String(widok))
                      + warunek);
        if (!q.open())
            return -1;
        q.fetchAll();
        zdarzenia += q.recordCount();
    }
    tr.commit();
    return zdarzenia;
}

void BM_KalendarzObiektowMiesiac(benchmark::State &state)
{
    const auto wybor = Wybor(state.range(0));
    int n = 0;
    for (auto _ : state) {
        n = miesiac(obiekty(wybor));
        if (n < 0) {
            state.SkipWithError("query failed");
            break;
        }
    }
    state.counters["events"] = n;
}
BENCHMARK(BM_KalendarzObiektowMiesiac)
    ->ArgName("chosen")
    ->Arg(Wszystkie)
    ->Arg(ListaIn)
    ->Arg(TabelaKluczy)
    ->Arg(TabelaKluczyPonownie)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
