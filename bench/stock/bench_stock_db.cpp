// SPDX-License-Identifier: GPL-3.0-or-later
// The stock ledger over 100,000 products in 3 warehouses and 500,000 approved lines: a 50-line issue
// approved (posted and STATUS 2) and returned to draft (unposted and STATUS 1), each in its own
// transaction as the document procedures run them; the stock lists narrowed to one warehouse and price
// list (3 price lists), and the stock-value list's grouped query at a day. Beside them the floors
// their rows are measured against: the same rows written or read by the simplest statements in the
// engine, and the lists' tables read whole with the bare API.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// Each case starts from the issue in draft and leaves it there.
[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();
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
    ->DisplayAggregatesOnly(true);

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
    ->DisplayAggregatesOnly(true);

// The approval's floor: the issue's 50 lines written as the ledger writes them with the simplest
// statements (each line's stock row and batch lowered, its batch link inserted, the header's
// status set), under the ledger's marks; the same taken back untimed.
QString issueRowsWritten(int sign, int status)
{
    return QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); DECLARE L INTEGER; DECLARE K INTEGER; "
                          "DECLARE Q NUMERIC(18,4); BEGIN Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1'); "
                          "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', '%3:%2'); "
                          "FOR SELECT ID, 900000 + FK_PRD, ILOSC FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %3 INTO :L, :K, "
                          ":Q DO BEGIN "
                          "UPDATE STANY SET ILOSC = ILOSC - %1 * :Q WHERE ID = :K; "
                          "UPDATE PARTIE SET PRT_ILOSC = PRT_ILOSC - %1 * :Q WHERE ID = :K; "
                          "IF (%1 > 0) THEN INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT) VALUES (:L, "
                          ":K, :L, :Q, 1); "
                          "ELSE DELETE FROM PARTIE_DPZ WHERE ID = :L; END "
                          "UPDATE DOKUMENTY_EWIDENCJA SET STATUS = %2 WHERE ID = %3; END")
        .arg(sign)
        .arg(status)
        .arg(kIssue);
}

void BM_IssueRowsWrittenFloor(benchmark::State &state)
{
    engineFloor(state, s_db->attachment, {issueRowsWritten(1, 2)}, {issueRowsWritten(-1, 1)});
}
BENCHMARK(BM_IssueRowsWrittenFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(10);

// The stock lists as their lists open them: one warehouse and price list with the stock list's
// standing conditions; the first block and the record count.
const QString kStockList = QStringLiteral(
    "FROM V_STANY_MAGAZYNOWE WHERE FK_MGZ = 2001 AND FK_CNN = 2001 AND PRD_FK_CGR = 0 AND DEFINIOWALNY_SZABLON = 0");
const QString kIssueChoice = QStringLiteral("FROM V_SMG_WYDANIE WHERE FK_MGZ = 2001 AND FK_CNN = 2001 AND ID_KNT = "
                                            "(SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1)");

// The stock lists' own tables read whole: the warehouse's stock rows, the products and the price
// list's prices.
void BM_StockListFloor(benchmark::State &state)
{
    bareApiRead(state, s_db->params,
                {QStringLiteral("SELECT ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ FROM STANY WHERE FK_MGZ = 2001"),
                 QStringLiteral("SELECT ID, KOD, NAZWA, FK_JM, FK_GPU FROM PRODUKTY"),
                 QStringLiteral("SELECT * FROM CENY WHERE FK_CNN = 2001")});
}
BENCHMARK(BM_StockListFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_StockListFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * ") + kStockList, {0, 11, 48, 50});
}
BENCHMARK(BM_StockListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The record counts as the lists' footers run them: over the count views, which give the same
// number without the stock and prices.
void BM_StockListCount(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT COUNT(PRD_KOD) FROM V_STANY_MAGAZYNOWE_LICZBA")
                        + kStockList.mid(kStockList.indexOf(QStringLiteral(" WHERE "))));
}
BENCHMARK(BM_StockListCount)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_IssueChoiceFirstBlock(benchmark::State &state)
{
    benchFirstBlock(state, *s_db, QStringLiteral("SELECT * ") + kIssueChoice, {0, 20, 26, 34});
}
BENCHMARK(BM_IssueChoiceFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_IssueChoiceCount(benchmark::State &state)
{
    benchFirstBlock(state, *s_db,
                    QStringLiteral("SELECT COUNT(KOD) FROM V_SMG_WYDANIE_LICZBA")
                        + kIssueChoice.mid(kIssueChoice.indexOf(QStringLiteral(" WHERE "))));
}
BENCHMARK(BM_IssueChoiceCount)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The stock-value list in value mode at a day in warehouse 1 (200,000 of the lines), every group read,
// in the statement the list runs: the kept values per product, warehouse and price at the day and
// the change rows up to it grouped by product and price, the product's texts read after per group.
void BM_StockValueAtADay(benchmark::State &state)
{
    vyn::fb::FbTransaction grid(s_db->attachment, vyn::fb::FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery query(grid,
                      QStringLiteral(
                          "SELECT * FROM (SELECT G.ID, N.KOD, N.NAZWA, N.JM_SYMBOL, G.CENA_ZAKUPU, N.FK_GPU, "
                          "N.GPRUZ_KOD, G.ILOSC, G.WARTOSC FROM (SELECT ID, CENA_ZAKUPU, "
                          "COALESCE(SUM(ILOSC),0) AS ILOSC, COALESCE(SUM(WARTOSC),0) AS WARTOSC "
                          "FROM (SELECT S.FK_PRD AS ID, S.FK_MGZ, S.CENA_ZAKUPU, S.ILOSC, S.WARTOSC, "
                          "CAST('2025-03-01' AS DATE) AS DEW_DATA_EWIDENCJI, 1 AS KONTROLUJ_STAN FROM (SELECT "
                          "FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM POZYCJE_WARTOSCI_DNI WHERE FK_MGZ <> 0 "
                          "AND DATA_DO > '2025-03-01' AND DATA_OD <= '2025-03-01' UNION ALL "
                          "SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE "
                          "FK_MGZ <> 0 AND COALESCE(DATA, DATE '9999-12-31') <= '2025-03-01') S) V "
                          "WHERE FK_MGZ = 1 AND KONTROLUJ_STAN = 1 AND DEW_DATA_EWIDENCJI <= '2025-03-01' "
                          "GROUP BY ID, CENA_ZAKUPU HAVING COALESCE(SUM(ILOSC),0)  <> 0) G JOIN "
                          "V_MGZ_WARTOSC_ASORTYMENT N ON N.ID = G.ID)"));
        if (!query.open() || query.totalCount() != 100000) {
            state.SkipWithError("the grouped query failed");
            break;
        }
    }
}
BENCHMARK(BM_StockValueAtADay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1)
    ->DisplayAggregatesOnly(true);

// The stock value at a day's floor: the same rows read in the engine by the simplest statements
// (warehouse 1's values per day valid at the day, its change rows up to it, every product's texts),
// nothing grouped.
void BM_StockValueRowsReadFloor(benchmark::State &state)
{
    engineFloor(
        state, s_db->attachment,
        {QStringLiteral(
            "EXECUTE BLOCK AS DECLARE P INTEGER; DECLARE C NUMERIC(18,4); DECLARE Q NUMERIC(18,4); "
            "DECLARE W NUMERIC(18,2); DECLARE K VARCHAR(35); DECLARE N VARCHAR(100); BEGIN "
            "FOR SELECT FK_PRD, CENA_ZAKUPU, ILOSC, WARTOSC FROM POZYCJE_WARTOSCI_DNI WHERE FK_MGZ = 1 AND "
            "DATA_DO > '2025-03-01' AND DATA_OD <= '2025-03-01' INTO :P, :C, :Q, :W DO P = P + 1; "
            "FOR SELECT FK_PRD, CENA_ZAKUPU, ILOSC, WARTOSC FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE FK_MGZ = 1 "
            "AND COALESCE(DATA, DATE '9999-12-31') <= '2025-03-01' INTO :P, :C, :Q, :W DO P = P + 1; "
            "FOR SELECT ID, KOD, NAZWA FROM MGZ_WARTOSC_ASORTYMENT INTO :P, :K, :N DO P = P + 1; END")});
}
BENCHMARK(BM_StockValueRowsReadFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);   // sets the locale the client reads file names in
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
