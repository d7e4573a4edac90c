// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame over a view of 100,000 rows: from BeforeShow to the first screen painted
// (the first refresh and one paint of the frame), and in grid mode a filter change with the server
// footer (the list statements, the aggregates and the rows fetched are reported as counters).
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "uAppData.h"
#include "uvynDevGridEntity.h"
#include "uvynInterface.h"
#include "uvynDbEngine.h"
#include "uvynView.h"
#include "GridControl.h"
#include "FbQuery.h"
#include "FilterCriteria.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The floor of its cases: their own tables (test_d) read whole.
[[maybe_unused]] const bool kFloor = RejestrujPodlogeTabel({QStringLiteral("TEST_D")});

constexpr int kLista = 592;

TvynFieldMap pola()
{
    using namespace vynSqlGlobal;
    TvynFieldMap m;
    for (const auto &[nazwa, typ] :
         std::initializer_list<std::pair<const char *, vynDbFieldTypes>>{{"ID", dbfInteger},
                                                                         {"KOD", dbfText},
                                                                         {"NAZWA", dbfText},
                                                                         {"SYSTEMOWY", dbfInteger},
                                                                         {"WARTOSC", dbfDecimal},
                                                                         {"DATA", dbfDate},
                                                                         {"FK_M", dbfInteger}})
        m.emplace(QString::fromLatin1(nazwa), TvynDbFieldDescription(typ, false, false, QString::fromLatin1(nazwa)));
    return m;
}

class Lista : public TxfmListaBazowa
{
public:
    explicit Lista(TvynMap<QString> p) : TxfmListaBazowa(std::move(p), {}, nullptr)
    {
        setObjectName(QStringLiteral("fmBenchLst"));
        cxgrMain->show();
        for (const char *pole : {"ID", "KOD", "NAZWA", "WARTOSC", "DATA", "FK_M"}) {
            vyn::widgets::GridColumnSpec k;
            k.name = QStringLiteral("tvMain") + QString::fromLatin1(pole);
            k.field = QString::fromLatin1(pole);
            tvMain->addColumn(k);
        }
    }
};

// The list's parameters with one more switch ("1").
TvynMap<QString> parametry(const char *przelacznik)
{
    TvynMap<QString> p;
    p.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(kLista));
    p.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-1"));
    p.Ins(QStringLiteral("_@MAIN_INDEX"), QStringLiteral("17"));
    p.Ins(QString::fromLatin1(przelacznik), QStringLiteral("1"));
    return p;
}

void BM_ListFrameFirstScreen(benchmark::State &state)
{
    const TvynMap<QString> p = parametry("_@NO_SYS_RECORDS");
    std::unique_ptr<Lista> f;
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        f = std::make_unique<Lista>(p);
        f->Inicjalizuj();
        f->AfterCreate();
        f->resize(1200, 800);
        state.ResumeTiming();
        f->BeforeShow();
        f->OnShow();
        f->Refresh(-1);
        const QPixmap ekran = f->grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    if (!f || f->tvMain->rowCount() == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_ListFrameFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Grid mode with SUM(WARTOSC) and COUNT(ID) in the footer: one filter change (KOD like a pattern
// that changes each time) requeries the list once and computes the footer once on the server.
void BM_ListFrameGridModeFilter(benchmark::State &state)
{
    Lista f(parametry("_@GRID_MODE"));
    f.Inicjalizuj();
    f.AfterCreate();
    f.resize(1200, 800);
    f.BeforeShow();
    f.OnShow();
    f.Refresh(-1);
    f.tvMain->setFooterSummaries({{QStringLiteral("tvMainWARTOSC"), vyn::widgets::SummaryKind::Sum, {}, {}},
                                  {QStringLiteral("tvMainID"), vyn::widgets::SummaryKind::Count, {}, {}}});
    f.miPodsumowaniaClick();
    const int listyPrzed = f.RefreshCount;
    const int agregatyPrzed = f.SummaryCount;
    int zmiany = 0;
    for (auto _ : state) {
        vyn::widgets::FilterItemList filtr;
        filtr.addCondition({QStringLiteral("tvMainKOD"),
                            QStringLiteral("KOD"),
                            vyn::widgets::FilterOperator::Like,
                            QStringLiteral("*%1*").arg(zmiany++ % 10),
                            {}});
        f.tvMain->setFilter(filtr);
        const QPixmap ekran = f.grab();
        benchmark::DoNotOptimize(ekran.cacheKey());
    }
    state.counters["list_statements_per_change"] = double(f.RefreshCount - listyPrzed) / zmiany;
    state.counters["aggregates_per_change"] = double(f.SummaryCount - agregatyPrzed) / zmiany;
    state.counters["rows_fetched"] = f.iqMain->recordCount();
    state.counters["footer_count"] = f.tvMain->footerValue(1).toDouble();
}
BENCHMARK(BM_ListFrameGridModeFilter)->Unit(benchmark::kMillisecond)->Iterations(10);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appDM();
    if (!AppData)
        AppData = new TAppData();
    // The action that turns the grid's filter into SQL, registered as the program's start does.
    IF->ActReg(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"),
               vynNew<TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter>());
    AppIF->Views.InsOvr(kLista,
                        new TvynView(QStringLiteral("V_TEST_D"), pola(), QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
