// SPDX-License-Identifier: GPL-3.0-or-later
// The document views over a database made from db/ with 175,000 documents of 1,750,000 lines,
// 1,000,000 of them sales lines: the first block of the register filtered by kind and a year, of one
// product's sales history, the print row of one document, the purchase list's first block of a year
// and one month of the sales report by product with the print's conditions and ordering; the sales
// documents' list, the lines of one invoice of 500 lines and the retail closing of a month of 20,000
// receipts.
#include "BenchDatabase.h"

#include <QCoreApplication>

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (dokumenty_ewidencja, dokumenty_pozycje) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db, {QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("DOKUMENTY_POZYCJE")});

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

void BM_PurchaseListFirstBlock(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral("SELECT * FROM V_DEW_ZAKUPY WHERE DKM_TYLKO_AUTOMAT = 0 AND FK_MGZ = 1 AND "
                              "DATA_WYSTAWIENIA BETWEEN '2024-01-01' AND '2024-12-31' ORDER BY DATA_WYSTAWIENIA"));
}
BENCHMARK(BM_PurchaseListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The whole month is read: the print prepares every row.
void BM_SalesReportByProductMonth(benchmark::State &state)
{
    vyn::fb::FbTransaction read(s_db->attachment, vyn::fb::FbTransactionMode::ReadOnly);
    const QString sql =
        QStringLiteral(" SELECT * FROM V_DPZ_RAPORT_SPRZEDAZY_PRD  WHERE DEW_DATA_EWIDENCJI >= '2024-03-01' AND "
                       "DEW_DATA_EWIDENCJI <= '2024-03-31' AND DEW_STATUS = 2 AND DKM_NIEOBROTOWY = 0 "
                       " ORDER BY KOD COLLATE UNICODE_CI, DEW_DATA_WYSTAWIENIA, FK_DEW, DPZ_LP ");
    for (auto _ : state) {
        vyn::fb::FbQuery query(read, sql);
        if (!query.open() || query.totalCount() < 10000) {
            state.SkipWithError("the month's lines were not read");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        state.counters["rows"] = query.recordCount();
    }
}
BENCHMARK(BM_SalesReportByProductMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The sales documents' list as the purchase list opens: a year of one warehouse over 100,000
// sales invoices (and the month of receipts).
void BM_SalesDocumentsFirstBlock(benchmark::State &state)
{
    firstBlock(state,
               QStringLiteral("SELECT * FROM V_DEW_SPRZEDAZ WHERE DKM_TYLKO_AUTOMAT = 0 AND FK_MGZ = 1 AND "
                              "DATA_WYSTAWIENIA BETWEEN '2024-01-01' AND '2024-12-31' ORDER BY DATA_WYSTAWIENIA"));
}
BENCHMARK(BM_SalesDocumentsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Every line of one sales invoice of 500 lines, in the order of the document's lines.
void BM_LinesOfA500LineSaleDocument(benchmark::State &state)
{
    vyn::fb::FbTransaction read(s_db->attachment, vyn::fb::FbTransactionMode::ReadOnly);
    const QString sql = QStringLiteral("SELECT * FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE FK_DEW = 275000 ORDER BY LP");
    for (auto _ : state) {
        vyn::fb::FbQuery query(read, sql);
        if (!query.open() || query.totalCount() != 500) {
            state.SkipWithError("the document's 500 lines were not read");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        benchmark::DoNotOptimize(query.text(499, 0));
    }
}
BENCHMARK(BM_LinesOfA500LineSaleDocument)->Unit(benchmark::kMillisecond)->Repetitions(5);

// January's 20,000 receipts closed into one summary; each run is rolled back outside the timing.
void BM_RetailClosingOfAMonth(benchmark::State &state)
{
    for (auto _ : state) {
        vyn::fb::FbTransaction closing(s_db->attachment);
        const int wynik = s_db->attachment
                              .selectValue(closing,
                                           QStringLiteral("EXECUTE PROCEDURE P_DEW_SPRZEDAZ_DETALICZNA("
                                                          "'2026-01-01', '2026-01-31', 1)"))
                              .toInt();
        const int linked = s_db->attachment
                               .selectValue(closing,
                                            QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA "
                                                           "WHERE RODZAJ_POWIAZANIA = 11"))
                               .toInt();
        state.PauseTiming();
        closing.rollback();
        state.ResumeTiming();
        if (wynik != 1 || linked != 20000) {
            state.SkipWithError(QStringLiteral("the closing answered %1 with %2 receipts linked: %3")
                                    .arg(wynik)
                                    .arg(linked)
                                    .arg(s_db->attachment.lastError().toString())
                                    .toStdString()
                                    .c_str());
            break;
        }
    }
}
BENCHMARK(BM_RetailClosingOfAMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
