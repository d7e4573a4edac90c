// SPDX-License-Identifier: GPL-3.0-or-later
// The MRP run on a database of 10,000 planned products in five levels below 2,000 end products
// (50,000 consumption rows), stock in three warehouses and 5,000 open supplier-order lines, over
// the 31 days of January: the steps from the dialog's settings to every product planned, and the
// results stored for the login (about 320,000 rows, the login's earlier ones deleted first). Beside
// it 50,000 lines of approved customer orders: the material demand of the login generated over the
// 100,000 demand lines of the 10,000 products, and the first block of the demand list over it.
#include "BenchListy.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "Uvynmrp.h"
#include "uAppInterface.h"
#include "uAppDM.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

namespace {

// The floor of its cases: their own tables (produkty, skladniki_receptury, stany, dokumenty_pozycje) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("PRODUKTY"), QStringLiteral("SKLADNIKI_RECEPTURY"), QStringLiteral("STANY"),
                           QStringLiteral("DOKUMENTY_POZYCJE")});

// The run dialog answered with the whole of January, every warehouse, status and loader.
TAppMapa mrpAnswers()
{
    TAppMapa a{{QStringLiteral("DATE_FROM"), QStringLiteral("2027-01-01")},
               {QStringLiteral("DATE_TO"), QStringLiteral("2027-01-31")},
               {QStringLiteral("END_DATE_TYPE"), QStringLiteral("1")},
               {QStringLiteral("MGZ_ID_LIST_ZPT"), QStringLiteral("101,102,103")},
               {QStringLiteral("MGZ_ID_LIST_STN"), QStringLiteral("101,102,103")}};
    for (const char *key :
         {"USE_SZ", "USE_ZZ", "USE_MOQ", "USE_FOQ", "USE_LT", "USE_PD", "USE_PP", "ZPRPZ_STATUS_NIEZAPLANOWANE",
          "ZPRPZ_STATUS_ZAPLANOWANE", "ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA"})
        a[QLatin1String(key)] = QStringLiteral("1");
    return a;
}

// The results deletion that the MRP logic object does for the run.
class BenchLogMrp : public TLog
{
public:
    BenchLogMrp() : TLog(-1)
    {
        UstawOperacje(1, [](TAppMapa *, QWidget *, int, TAppMapa *) {
            TvynTable *results = AppIF->Tables.Val(IDX("MI_MWN"));
            const TvynRecord login{{QStringLiteral("FK_MWN_LGW"), AppData->Wartosci()[QStringLiteral("ID")]}};
            return results->DeleteWhere(results->MakeWhere(&login, QString()));
        });
    }
};

class BenchRun : public TvynMRP
{
public:
    // The steps of Process up to the calculation; false when one fails.
    bool plan()
    {
        if (SetParameters() <= 0)
            return false;
        PeriodCount();
        return CreateMPS() > 0 && PrepareProductTables() > 0 && SetAdditionalParameters() > 0
            && CalculateProducts() > 0;
    }
    int save() { return SaveResults(); }
};

void BM_MrpRunToCalculation(benchmark::State &state)
{
    std::size_t products = 0;
    for (auto _ : state) {
        BenchRun run;
        if (!run.plan()) {
            state.SkipWithError("the run stopped");
            break;
        }
        products = run.GetProductTables().size();
    }
    state.counters["products"] = double(products);
    if (products != 10000)
        state.SkipWithError("not every product planned");
}
BENCHMARK(BM_MrpRunToCalculation)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_MrpSaveResults(benchmark::State &state)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchRun run;
        const bool planned = run.plan();
        rows = 0;
        for (const TMRPProductTable &table : run.GetProductTables())
            rows += table.GetResults().size();
        state.ResumeTiming();
        if (!planned || run.save() != 1) {
            state.SkipWithError("the results were not stored");
            break;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MrpSaveResults)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->DisplayAggregatesOnly(true);

// The save's floor: the rows one save stores (the login's, stored by the case before) written again
// in the engine by the simplest statements, in one transaction as the save: the earlier copy's rows
// of another login deleted and a copy of each row inserted for it (made once untimed before).
void BM_MrpRowsWrittenFloor(benchmark::State &state)
{
    const QString login = AppData->Wartosci()[QStringLiteral("ID")];
    const QString copy =
        QStringLiteral("EXECUTE BLOCK AS DECLARE P INTEGER; DECLARE D DATE; DECLARE Q NUMERIC(18,4); "
                       "DECLARE B NUMERIC(18,4); DECLARE C NUMERIC(18,4); DECLARE S NUMERIC(18,4); "
                       "DECLARE R NUMERIC(18,4); DECLARE N NUMERIC(18,4); BEGIN "
                       "DELETE FROM MRP_WYNIKI WHERE FK_MWN_LGW = %1 + 1; "
                       "FOR SELECT FK_MWN_PRD, DATA, ILOSC, PB, PD, SZ, PP, PN FROM MRP_WYNIKI WHERE FK_MWN_LGW = %1 "
                       "INTO :P, :D, :Q, :B, :C, :S, :R, :N DO INSERT INTO MRP_WYNIKI (FK_MWN_PRD, FK_MWN_LGW, DATA, "
                       "ILOSC, PB, PD, SZ, PP, PN) VALUES (:P, %1 + 1, :D, :Q, :B, :C, :S, :R, :N); END")
            .arg(login);
    if (wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM MRP_WYNIKI WHERE FK_MWN_LGW = ") + login).toInt() == 0
        || !wykonajWBazie(copy)) {
        state.SkipWithError("no stored results to copy (BM_MrpSaveResults runs before)");
        return;
    }
    PodlogaSilnika(state, {copy});
}
BENCHMARK(BM_MrpRowsWrittenFloor)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1);

// Every kind of demand, no order, week or warehouse chosen: as the list's "Generuj" with its
// filters all on.
TvynRecord demandInputs()
{
    const QString null = QStringLiteral("_@NULL");
    return {{QStringLiteral("PI_LGW_ID"), AppData->Wartosci()[QStringLiteral("ID")]},
            {QStringLiteral("PI_ZPT_ZO"), QStringLiteral("1")},
            {QStringLiteral("PI_DEW_ID_ZAMOWIENIE"), null},
            {QStringLiteral("PI_ZPT_ZPRPZ_NIEZAPLANOWANA"), QStringLiteral("1")},
            {QStringLiteral("PI_ZPT_ZPRPZ_ZAPLANOWANA"), QStringLiteral("1")},
            {QStringLiteral("PI_ZPT_ZPRPZ_ROZPOCZETA"), QStringLiteral("1")},
            {QStringLiteral("PI_FK_ZPR"), null},
            {QStringLiteral("PI_DEW_TYDZIEN_PRODUKCYJNY"), null},
            {QStringLiteral("PI_MGZ_ID"), QStringLiteral("0")}};
}

// One generation, committed; false when it failed.
bool generateDemand(TvynDbTechIBC &tech)
{
    TvynRecord in = demandInputs();
    TvynRecord out;
    return AppIF->Procs.Val(IDX("SPI_P_ZPT_GENERUJ_ZAPOTRZEBOWANIE"))->Execute(&in, &out, &tech) == 1
        && tech.CommitTrans() >= 0;
}

void BM_DemandGeneration(benchmark::State &state)
{
    TvynDbTechIBC *tech = AppDM->NewDbT<TvynDbTechIBC>(false);
    for (auto _ : state) {
        if (!generateDemand(*tech)) {
            state.SkipWithError("the generation failed");
            break;
        }
    }
    QString rows;
    tech->SelField(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = ")
                       + AppData->Wartosci()[QStringLiteral("ID")],
                   rows, false);
    state.counters["products"] = rows.toDouble();
    if (rows != QStringLiteral("10000"))
        state.SkipWithError("not every product demanded");
    AppDM->DeleteDbT(tech);
}
BENCHMARK(BM_DemandGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->Iterations(1)
    ->DisplayAggregatesOnly(true);

// The demand list's first block: the login's demand in one warehouse, as its grid opens it.
void BM_DemandListFirstBlock(benchmark::State &state)
{
    TvynDbTechIBC *tech = AppDM->NewDbT<TvynDbTechIBC>(false);
    if (!generateDemand(*tech)) {
        state.SkipWithError("the generation failed");
        AppDM->DeleteDbT(tech);
        return;
    }
    const QString sql = QStringLiteral("SELECT * FROM V_STANY_ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1 AND "
                                       "ILOSC_POTRZEBNA > 0 AND FK_MGZ = 101")
                            .arg(AppData->Wartosci()[QStringLiteral("ID")]);
    for (auto _ : state) {
        vyn::fb::FbQuery query(tech->getTransaction(), sql);
        if (!query.open() || query.recordCount() == 0) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(query.text(0, 0));
    }
    AppDM->DeleteDbT(tech);
}
BENCHMARK(BM_DemandListFirstBlock)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("9001");
        AppIF->Logs.InsOvr(IDX("MI_MRP"), new BenchLogMrp);
        AppIF->Dialogs.InsOvr(IDX("DI_MRPINPUT"), [](TAppMapa *values, TAppMapa *, QWidget *) {
            *values = mrpAnswers();
            return 1;
        });
    });
}
