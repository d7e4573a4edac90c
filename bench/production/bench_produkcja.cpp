// SPDX-License-Identifier: GPL-3.0-or-later
// Production planning and quality control over a database made from db/: the MRP run's reading of
// 100,000 consumption rows through V_ZSR_MRP (read whole), the first block of the batch quality
// list over 100,000 batches, the first blocks of the stage and order lists over 100,000 finished
// items of five stages each and of the lists that show those items with their customer order's
// line, the production report of one month of those items, grouped; the
// predecessor candidates and the move of a stage of a technology of 500 stages; the attachment of
// 500 unattached items to an order and the approval of an order of 200 items, each run rolled back;
// one stage step of an item in production and its simulation; the serial-number lookup of the stage
// logic; the issues and receipt of a finished item of 50 components in 3 warehouses, rolled back;
// the writes of a stop that finishes a stage of 20 working workers beside 1,000,000 registrations,
// rolled back, the first block of the work-time register over those registrations, and the presence
// lookup of a worker of 100,000 readings; the first blocks of the serviced products (100,000 objects
// made of batches) and of the consumption rows with their formulas' variables.
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"

#include <QCoreApplication>

using namespace vyn::fb;

namespace {

BenchDatabase *s_db = nullptr;
// The floor of its cases: their own tables (zlecenie_produkcyjne, zlecenie_produkcyjne_pozycje, etapy_produkcji, zuzycie_surowcow) read whole.
[[maybe_unused]] const bool kFloor =
    registerTablesFloor(s_db,
                        {QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
                         QStringLiteral("ETAPY_PRODUKCJI"), QStringLiteral("ZUZYCIE_SUROWCOW")});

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
BENCHMARK(BM_MrpConsumptionWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The batch quality list: batches under control of approved receipts, not yet controlled.
void BM_BatchQualityFirstBlock(benchmark::State &state)
{
    readRows(state,
             QStringLiteral("SELECT * FROM V_PARTIE_KONTROLA_JAKOSCI WHERE PRT_KONTROLA_JAKOSCI = 1 AND STATUS = 2 AND "
                            "SKONTROLOWANO < 1"),
             false, 256);
}
BENCHMARK(BM_BatchQualityFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The stage list and the order list open on their first block.
void BM_StagesFirstBlock(benchmark::State &state)
{
    readRows(state, QStringLiteral("SELECT * FROM V_ETAPY_PRODUKCJI"), false, 256);
}
BENCHMARK(BM_StagesFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_OrdersFirstBlock(benchmark::State &state)
{
    readRows(state, QStringLiteral("SELECT * FROM V_ZLECENIE_PRODUKCYJNE"), false, 256);
}
BENCHMARK(BM_OrdersFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The lists over the items with their customer order's line: the items, the stages for machines
// and for workers, the workers' stages, the workers' production list and the consumption per
// employee, each on its first block.
void firstBlock(benchmark::State &state, const char *view)
{
    readRows(state, QStringLiteral("SELECT * FROM ") + QLatin1String(view), false, 256);
}
void BM_ItemsFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_ZLECENIE_PRODUKCYJNE_POZYCJE");
}
BENCHMARK(BM_ItemsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_StageMachinesFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_EPR_MASZYNY");
}
BENCHMARK(BM_StageMachinesFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_StageWorkersFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_EPR_PRACOWNICY");
}
BENCHMARK(BM_StageWorkersFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_WorkerStagesFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_PRACOWNICY_ETAPY_PRODUKCJI");
}
BENCHMARK(BM_WorkerStagesFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_WorkerItemsFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_ZPR_PRACOWNICY");
}
BENCHMARK(BM_WorkerItemsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_ConsumptionByEmployeeFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_ZSR_PRC");
}
BENCHMARK(BM_ConsumptionByEmployeeFirstBlock)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// The global work-time register over the 1,000,000 registrations of the stop's fill, its first block.
void BM_WorkTimeRegisterFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_RCP");
}
BENCHMARK(BM_WorkTimeRegisterFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The serviced products: the 100,000 objects made of the receipt's batches, each batch made by a
// finished item, their first block.
void BM_ServicedProductsFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_MASZYNY_SERWIS");
}
BENCHMARK(BM_ServicedProductsFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The consumption rows with their recipe formulas' variables over the fill's consumption rows, their
// first block.
void BM_ConsumptionFormulasFirstBlock(benchmark::State &state)
{
    firstBlock(state, "V_ZSR_ZM");
}
BENCHMARK(BM_ConsumptionFormulasFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The report of finished production by product over March: 100,000 items in one line. The list
// frame groups by the product's key alone and reads the texts of the grouped rows after (GroupKeys
// ID, GroupNames the product's texts under the view's column names): the rows of GROUP BY ID, KOD,
// OPIS, without sorting 100,000 copies of the texts.
QString monthByProduct(const char *view, const char *names, const char *order)
{
    return QStringLiteral("SELECT * FROM (SELECT G.ID, N.KOD, N.OPIS, G.ZPRPZ FROM (SELECT ID, COUNT(ZPRPZ) AS ZPRPZ "
                          "FROM %1 WHERE DATA >= '2026-03-01' AND DATA <= '2026-03-31' GROUP BY ID) G JOIN %2 N ON "
                          "N.ID = G.ID)%3")
        .arg(QLatin1String(view), QLatin1String(names), QLatin1String(order));
}

// By the product with its description of 1,000 characters (V_RPRPRD_PRDBAZ).
void BM_ProductionReportMonth(benchmark::State &state)
{
    readRows(state, monthByProduct("V_RPRPRD_PRDBAZ", "PRODUKTY", ""), true, 1);
}
BENCHMARK(BM_ProductionReportMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// By the product with its name of 100 characters (V_RPRPRD_PRD, whose OPIS is the name).
void BM_ProductionReportMonthByName(benchmark::State &state)
{
    readRows(state, monthByProduct("V_RPRPRD_PRD", "(SELECT ID, KOD, NAZWA AS OPIS FROM PRODUKTY)", ""), true, 1);
}
BENCHMARK(BM_ProductionReportMonthByName)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The same month by the description, sorted by the product's code.
void BM_ProductionReportMonthByKey(benchmark::State &state)
{
    readRows(state, monthByProduct("V_RPRPRD_PRDBAZ", "PRODUKTY", " ORDER BY KOD"), true, 1);
}
BENCHMARK(BM_ProductionReportMonthByKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The predecessor candidates of the middle stage of a technology of 500 stages and 700 links: the walk
// of the 250 stages that follow it, then the list of the others.
void BM_StageCandidates(benchmark::State &state)
{
    FbTransaction tr(s_db->attachment);
    for (auto _ : state) {
        FbQuery query(tr, QStringLiteral("EXECUTE PROCEDURE P_TOP_NASTEPNIKI(93250)"));
        if (!query.open() || query.recordCount() != 1 || query.text(0, 1) != QStringLiteral("1")) {
            state.SkipWithError("P_TOP_NASTEPNIKI failed");
            break;
        }
    }
    tr.rollback();
}
BENCHMARK(BM_StageCandidates)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// One stage of that technology moved one place, up and down in turn: the 500 stages locked and
// numbered again each time.
void BM_StageMove(benchmark::State &state)
{
    FbTransaction tr(s_db->attachment);
    int zmiana = -1;
    for (auto _ : state) {
        FbQuery query(tr, QStringLiteral("EXECUTE PROCEDURE P_TOP_KOLEJNOSC(93250, %1)").arg(zmiana));
        if (!query.open() || query.text(0, 0) != QStringLiteral("1")) {
            state.SkipWithError("P_TOP_KOLEJNOSC failed");
            break;
        }
        zmiana = -zmiana;
    }
    tr.rollback();
}
BENCHMARK(BM_StageMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// One statement in a read-write transaction that is rolled back; `check` then reads the count that
// proves the work was done.
void writeRolledBack(benchmark::State &state, const QString &sql, const QString &check, int expected)
{
    for (auto _ : state) {
        FbTransaction tr(s_db->attachment);
        if (!s_db->attachment.execute(tr, sql)) {
            state.SkipWithError("statement failed");
            qWarning().noquote() << s_db->attachment.lastError().toString();
            break;
        }
        state.PauseTiming();
        FbQuery query(tr, check);
        const int count = query.open() && query.recordCount() > 0 ? query.value(0, 0).toInt() : -1;
        tr.rollback();
        state.ResumeTiming();
        if (count != expected) {
            state.SkipWithError("unexpected count");
            qWarning() << count << "instead of" << expected;
            break;
        }
    }
}

// 500 unattached items, each onto the order at 1 through the attach of P_ZPRPZ_ROZDZIEL_ILOSC, which
// gives each its five stages from the technology.
void BM_AttachFiveHundredItems(benchmark::State &state)
{
    writeRolledBack(state,
                    QStringLiteral("EXECUTE BLOCK AS DECLARE ID INTEGER; DECLARE R INTEGER; BEGIN FOR SELECT ID FROM "
                                   "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR BETWEEN 93000 AND 93499 AND FK_ZPR IS "
                                   "NULL INTO :ID DO EXECUTE PROCEDURE P_ZPRPZ_ROZDZIEL_ILOSC(:ID, 0, 9300, 0) "
                                   "RETURNING_VALUES :R; END"),
                    QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON "
                                   "I.ID = E.FK_ZPRPZ WHERE I.FK_ZPR = 9300"),
                    2500);
}
BENCHMARK(BM_AttachFiveHundredItems)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The approval of the order of 200 items at 1.
void BM_ApproveOrderOfTwoHundredItems(benchmark::State &state)
{
    writeRolledBack(
        state,
        QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; DECLARE N INTEGER; BEGIN EXECUTE PROCEDURE "
                       "P_ZPR_1TO2(9301) RETURNING_VALUES :R, :N; END"),
        QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = 9301 AND STATUS = 2"), 200);
}
BENCHMARK(BM_ApproveOrderOfTwoHundredItems)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The item and its second stage of the order in production, read once.
std::pair<QString, QString> stageOfOrderInProduction()
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery query(tr,
                  QStringLiteral("SELECT E.FK_ZPRPZ, E.ID FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE "
                                 "I ON I.ID = E.FK_ZPRPZ WHERE I.FK_ZPR = 9302 AND E.LP = 2"));
    if (!query.open() || query.recordCount() < 1)
        return {};
    return {query.value(0, 0).toString(), query.value(0, 1).toString()};
}

// One registration of 1 piece on that stage through P_ZPRPZ_ZMIEN_ETAP (a refusal fails the run);
// simulated, nothing is written.
void stageStep(benchmark::State &state, int simulate)
{
    const auto [item, stage] = stageOfOrderInProduction();
    if (item.isEmpty()) {
        state.SkipWithError("no stage of the order in production");
        return;
    }
    writeRolledBack(state,
                    QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; DECLARE K INTEGER; DECLARE O VARCHAR(1000); "
                                   "DECLARE P INTEGER; DECLARE E INTEGER; BEGIN EXECUTE PROCEDURE "
                                   "P_ZPRPZ_ZMIEN_ETAP(%1, 0, 0, %3, 0, %2, 1, 0, 0) RETURNING_VALUES :R, :K, :O, :P, "
                                   ":E; IF (R <= 0) THEN EXCEPTION E_EPR_COFNIJ_KROK; END")
                        .arg(item, stage, QString::number(simulate)),
                    QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = ") + stage,
                    simulate ? 4 : 5);
}

void BM_StageStep(benchmark::State &state)
{
    stageStep(state, 0);
}
BENCHMARK(BM_StageStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_StageStepSimulated(benchmark::State &state)
{
    stageStep(state, 1);
}
BENCHMARK(BM_StageStepSimulated)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The serial-number lookup of the stage logic: the number's key by the scanned text, then the items of
// that number in production (the two statements the lookup runs; this number's item is unattached, so
// both run in full and nothing is found in production).
void BM_SerialNumberLookup(benchmark::State &state)
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    for (auto _ : state) {
        FbQuery number(tr, QStringLiteral("SELECT ID FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY = 'BENCH-NSR-250'"));
        if (!number.open() || number.recordCount() != 1) {
            state.SkipWithError("serial number not found");
            break;
        }
        FbQuery items(tr,
                      QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = ")
                          + number.value(0, 0).toString() + QStringLiteral(" AND STATUS = 2"));
        if (!items.open() || items.recordCount() != 0) {
            state.SkipWithError("unexpected item in production");
            break;
        }
    }
}
BENCHMARK(BM_SerialNumberLookup)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The documents of the finished item "BENCH-50": its 50 components issued on the three drafts of
// their warehouses (their batch reservations moved onto the issue lines), the three issues and the
// receipt posted by the ledger, the item closed.
void BM_CloseItemOf50Components(benchmark::State &state)
{
    FbTransaction read(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery item(read, QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE NUMER_PARTII = 'BENCH-50'"));
    if (!item.open() || item.recordCount() != 1) {
        state.SkipWithError("no finished item of 50 components");
        return;
    }
    const QString key = item.value(0, 0).toString();
    read.rollback();
    writeRolledBack(state,
                    QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; DECLARE P INTEGER; BEGIN EXECUTE PROCEDURE "
                                   "P_ZPRPZ_3TO4('9411,9412,9413', 9414, %1) RETURNING_VALUES :R, :P; IF (R <= 0) "
                                   "THEN EXCEPTION E_EPR_COFNIJ_KROK; END")
                        .arg(key),
                    QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (9411, 9412, 9413, 9414) "
                                   "AND RD_STATUS = 2"),
                    51);
}
BENCHMARK(BM_CloseItemOf50Components)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The stage and item of order 9303, where 20 workers have a registration open; and its first worker.
struct EtapRcp
{
    QString item, stage, worker;
};

EtapRcp stageOfTwentyWorkers()
{
    FbTransaction tr(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery query(tr,
                  QStringLiteral("SELECT E.FK_ZPRPZ, E.ID, (SELECT ID FROM PRACOWNICY WHERE KOD = 'BENCH-RCP-1') "
                                 "FROM ETAPY_PRODUKCJI E WHERE E.KOD = 'BENCH-RCP'"));
    if (!query.open() || query.recordCount() < 1)
        return {};
    return {query.value(0, 0).toString(), query.value(0, 1).toString(), query.value(0, 2).toString()};
}

// The writes of the terminal's stop that finishes that stage, beside 1,000,000 registrations: the
// quantity of 10 on the worker's newest registration, the stage procedure registering it (the
// stage finished, his registration closed), then every other open registration of the stage closed
// worker by worker; rolled back.
void BM_StopOfTwentyWorkers(benchmark::State &state)
{
    const EtapRcp etap = stageOfTwentyWorkers();
    if (etap.item.isEmpty()) {
        state.SkipWithError("no stage of 20 workers");
        return;
    }
    writeRolledBack(
        state,
        QStringLiteral("EXECUTE BLOCK AS DECLARE ECZ INTEGER; DECLARE PRC INTEGER; DECLARE R INTEGER; DECLARE K "
                       "INTEGER; DECLARE O VARCHAR(1000); DECLARE P INTEGER; DECLARE E INTEGER; BEGIN SELECT FIRST 1 "
                       "ID FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %2 AND FK_ECZ_PRC = %3 ORDER BY DATA_START DESC INTO "
                       ":ECZ; INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC) VALUES (NEXT VALUE FOR G_EIL_ID, :ECZ, "
                       "10); EXECUTE PROCEDURE P_ZPRPZ_ZMIEN_ETAP(%1, 0, %3, 0, 0, %2, 10, 0, 0) RETURNING_VALUES :R, "
                       ":K, :O, :P, :E; IF (R <= 0) THEN EXCEPTION E_EPR_COFNIJ_KROK; FOR SELECT DISTINCT FK_ECZ_PRC "
                       "FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %2 AND DATA_STOP IS NULL INTO :PRC DO UPDATE ETAPY_CZASY "
                       "SET DATA_STOP = CURRENT_TIMESTAMP WHERE FK_ECZ_PRC = :PRC AND FK_ECZ_EPR = %2 AND DATA_STOP "
                       "IS NULL; END")
            .arg(etap.item, etap.stage, etap.worker),
        QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE DATA_STOP IS NULL AND FK_ECZ_EPR = ") + etap.stage, 0);
}
BENCHMARK(BM_StopOfTwentyWorkers)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The presence of a worker of 100,000 readings: his newest reading's kind (an exit, the last of them).
void BM_PresenceLookup(benchmark::State &state)
{
    const EtapRcp etap = stageOfTwentyWorkers();
    readRows(state,
             QStringLiteral("SELECT FIRST 1 TYP FROM ODCZYTY WHERE FK_ODC_PRC = %1 ORDER BY DATACZAS_RJS "
                            "DESC, ID DESC")
                 .arg(etap.worker.isEmpty() ? QStringLiteral("0") : etap.worker),
             true, 1);
}
BENCHMARK(BM_PresenceLookup)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithProgramDatabase(argc, argv, QStringLiteral(TARVO_DB_SCRIPTS_DIR), QStringLiteral(TARVO_BENCH_FILL),
                                  s_db);
}
