// SPDX-License-Identifier: GPL-3.0-or-later
// The chart view over a 100,000-row query on the embedded database, offscreen: the monthly sums
// (12 categories) from opening the query, fetching every row and aggregating, and the aggregation
// alone over the fetched rows. Target: under 300 ms from the open query.
#include "BenchDatabase.h"
#include "DataSetModel.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "GridChartView.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::fb;
using namespace vyn::widgets;

namespace {

// Times the monthly sums behind a chart over a generated table of kRows rows. main hands script()
// and s_db to runWithDatabase, and the benchmarks then read through s_db's attachment. One
// benchmark passes an open query through DataSource and DataSetModel to a GridChartView, so the
// fetch is timed with the sums; the other fetches everything first and calls aggregateChart
// directly. The gap between the two results is mostly the cost of reading rows.
constexpr int kRows = 100000;
const char *const kSelect = "SELECT ID, EXTRACT(MONTH FROM DATA) AS MIESIAC, ILOSC FROM T_LISTA ORDER BY ID";

BenchDatabase *s_db = nullptr;

QString script()
{
    return QStringLiteral("CREATE TABLE T_LISTA (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(80), ILOSC "
                          "NUMERIC(18,4), DATA DATE);\n"
                          "SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
                          "  WHILE (I < %1) DO BEGIN\n"
                          "    INSERT INTO T_LISTA VALUES (:I, 'Towar ' || :I, IIF(MOD(:I, 10) = 3, NULL, :I * 1.25),\n"
                          "      DATEADD(MOD(:I, 3650) DAY TO DATE '2015-01-01'));\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(kRows);
}

void setUp(GridChartView &chart)
{
    GridChartDataGroup month;
    month.field = QStringLiteral("MIESIAC");
    chart.addDataGroup(month);
    GridChartSeries sum;
    sum.field = QStringLiteral("ILOSC");
    chart.addSeries(sum);
}

void BM_MonthlySumsFromOpenQuery(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FbTransaction transaction(s_db->attachment, FbTransactionMode::ReadOnly);
        FbQuery query(transaction, QLatin1String(kSelect));
        // The timer is paused here, so opening the query is not counted. The objects are destroyed
        // at the end of the loop body with the timer running, so their teardown is.
        query.open();
        vyn::rtl::DataSource source(&query);
        DataSetModel model(&source);
        GridChartView chart;
        setUp(chart);
        state.ResumeTiming();
        chart.setModel(&model);
        // MIESIAC is the month number without the year, so the same month of different years falls
        // into one category.
        if (chart.categoryCount() != 12)
            state.SkipWithError("not 12 categories");
    }
}
BENCHMARK(BM_MonthlySumsFromOpenQuery)->Unit(benchmark::kMillisecond);

void BM_MonthlySumsOfFetchedRows(benchmark::State &state)
{
    FbTransaction transaction(s_db->attachment, FbTransactionMode::ReadOnly);
    FbQuery query(transaction, QLatin1String(kSelect));
    query.open();
    // Fetching before the loop leaves only the aggregation in the timing.
    query.fetchAll();
    vyn::rtl::DataSource source(&query);
    DataSetModel model(&source);
    GridChartDataGroup month;
    month.field = QStringLiteral("MIESIAC");
    GridChartSeries sum;
    sum.field = QStringLiteral("ILOSC");
    const std::vector<GridChartSeries> series{sum};
    const std::vector<int> columns{model.fieldIndex(QStringLiteral("ILOSC"))};
    const int group = model.fieldIndex(QStringLiteral("MIESIAC"));
    for (auto _ : state)
        benchmark::DoNotOptimize(aggregateChart(model, &month, group, series, columns));
}
BENCHMARK(BM_MonthlySumsOfFetchedRows)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithDatabase(argc, argv, script(), s_db);
}
