// SPDX-License-Identifier: GPL-3.0-or-later
// The pivot engine over 100,000 fetched rows of the embedded database: year and month column
// groups, two row fields, a sum and a count (target: under 500 ms; the pivot frame's: 1 s), the
// regrouping after a field moves to another area (the pivot frame's target: 0.5 s), and the
// drill-down of its largest cell (target: under 50 ms).
#include "BenchDatabase.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "PivotEngine.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <memory>
#include "BenchCalibration.h"

using namespace vyn::fb;
using namespace vyn::widgets;

namespace {

// Times a PivotEngine over kRows generated rows that are already fetched. Fixture builds the chain
// from transaction to engine and leaves the engine inside beginUpdate, so a benchmark must call
// setDataSource and then endUpdate before it reads cells. The four benchmarks time the first
// calculation, the regrouping after field moves, and the drill-down of one leaf cell and of the
// grand total. Row counts known beforehand check each result.
constexpr int kRows = 100000;

BenchDatabase *s_db = nullptr;

// Five years of dates, 12 product groups, 40 departments.
QString script()
{
    return QStringLiteral("CREATE TABLE T_ANALIZA (ID INTEGER NOT NULL PRIMARY KEY, DATA DATE, GRUPA VARCHAR(20),\n"
                          "  DZIAL VARCHAR(20), ILOSC INTEGER, KWOTA NUMERIC(18,2));\n"
                          "SET TERM ^ ;\n"
                          "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                          "  WHILE (I <= %1) DO BEGIN\n"
                          "    INSERT INTO T_ANALIZA VALUES (:I, DATEADD(MOD(:I * 7, 1826) DAY TO DATE '2020-01-01'),\n"
                          "      'Grupa ' || MOD(:I, 12), 'Dział ' || MOD(:I * 3, 40), MOD(:I, 9) + 1, MOD(:I * 13, "
                          "10000) / 10.0);\n"
                          "    I = I + 1;\n"
                          "  END\n"
                          "END^\n"
                          "SET TERM ; ^\n")
        .arg(kRows);
}

// The defaults suit a plain summed field; callers name the interval only for dates and the summary
// only for the count.
PivotField pole(const char *source, PivotArea area, int index,
                PivotGroupInterval interval = PivotGroupInterval::Default, SummaryKind summary = SummaryKind::Sum)
{
    PivotField f;
    f.fieldName = QString::fromLatin1(source);
    f.area = area;
    f.areaIndex = index;
    f.groupInterval = interval;
    f.summary = summary;
    return f;
}

// Each member uses the one above it through a pointer or reference. Members are destroyed in
// reverse order, so the engine goes first and the transaction last; keep this order when adding
// one.
struct Fixture
{
    std::unique_ptr<FbTransaction> transaction;
    std::unique_ptr<FbQuery> query;
    std::unique_ptr<vyn::rtl::DataSource> source;
    std::unique_ptr<PivotEngine> engine;

    Fixture()
    {
        transaction = std::make_unique<FbTransaction>(s_db->attachment, FbTransactionMode::ReadOnly);
        query = std::make_unique<FbQuery>(*transaction, QStringLiteral("SELECT * FROM T_ANALIZA"));
        query->open();
        query->fetchAll();
        source = std::make_unique<vyn::rtl::DataSource>(query.get());
        engine = std::make_unique<PivotEngine>();
        // The matching endUpdate is left to the benchmarks, so that the calculation can fall
        // inside their timed part.
        engine->beginUpdate();
        engine->addField(pole("GRUPA", PivotArea::Row, 0));
        engine->addField(pole("DZIAL", PivotArea::Row, 1));
        engine->addField(pole("DATA", PivotArea::Column, 0, PivotGroupInterval::DateYear));
        engine->addField(pole("DATA", PivotArea::Column, 1, PivotGroupInterval::DateMonth));
        engine->addField(pole("KWOTA", PivotArea::Data, 0));
        // This is data field 1, the one the benchmarks read as the third argument of cellValue.
        // ILOSC is never NULL in the generated rows, so its count equals the number of rows.
        engine->addField(pole("ILOSC", PivotArea::Data, 1, PivotGroupInterval::Default, SummaryKind::Count));
    }
};

void BM_PivotOverFetchedRows(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Fixture>();
        state.ResumeTiming();
        f->engine->setDataSource(f->source.get());
        f->engine->endUpdate();
        // Group 0 on both axes is the grand total, so its count must be 100,000.
        if (f->engine->cellValue(0, 0, 1).toInt() != kRows)
            state.SkipWithError("the grand total does not count every row");
        // Freeing the engine and the fetched rows is kept out of the result. The timer is resumed
        // afterwards because the next pass begins by pausing it.
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PivotOverFetchedRows)->Unit(benchmark::kMillisecond);

// A row field moves to the columns and back: two regroupings per iteration.
void BM_RegroupAfterAFieldMove(benchmark::State &state)
{
    Fixture f;
    f.engine->setDataSource(f.source.get());
    f.engine->endUpdate();
    for (auto _ : state) {
        // Field 1 is DZIAL, by the order in which Fixture adds the fields. It goes in front of the
        // year in the columns, then back to second place in the rows, so each pass starts from the
        // same layout.
        f.engine->moveField(1, PivotArea::Column, 0);
        f.engine->moveField(1, PivotArea::Row, 1);
        if (f.engine->cellValue(0, 0, 1).toInt() != kRows)
            state.SkipWithError("the grand total does not count every row");
    }
    // The value is multiplied by the iterations and divided by the time, so the counter shows
    // moves per second, two for each pass.
    state.counters["moves"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RegroupAfterAFieldMove)->Unit(benchmark::kMillisecond);

void BM_DrillDownOfTheLargestCell(benchmark::State &state)
{
    Fixture f;
    f.engine->setDataSource(f.source.get());
    f.engine->endUpdate();
    // The largest cell below the totals: a row-leaf by month.
    int row = 0, column = 0;
    // Starting below zero lets the first leaf cell be taken whatever its count. The comparison is
    // strict, so the first of several equal cells is kept.
    qint64 largest = -1;
    for (const PivotGroup &r : f.engine->rowGroups())
        for (const PivotGroup &c : f.engine->columnGroups())
            if (r.children.empty() && c.children.empty() && f.engine->cellValue(r.id, c.id, 1).toLongLong() > largest) {
                largest = f.engine->cellValue(r.id, c.id, 1).toLongLong();
                row = r.id;
                column = c.id;
            }
    // The search above runs once before the timing starts, so only the drill-down and the release
    // of its model are measured.
    for (auto _ : state) {
        const std::unique_ptr<QAbstractItemModel> rows = f.engine->drillDown(row, column);
        if (rows->rowCount() != largest)
            state.SkipWithError("the drill-down rows differ from the cell's count");
    }
    state.counters["rows"] = double(largest);
}
BENCHMARK(BM_DrillDownOfTheLargestCell)->Unit(benchmark::kMillisecond);

void BM_DrillDownOfTheGrandTotal(benchmark::State &state)
{
    Fixture f;
    f.engine->setDataSource(f.source.get());
    f.engine->endUpdate();
    for (auto _ : state) {
        // Drilling into group 0 by group 0 must return every source row, which makes this the
        // largest drill-down the data allows.
        const std::unique_ptr<QAbstractItemModel> rows = f.engine->drillDown(0, 0);
        if (rows->rowCount() != kRows)
            state.SkipWithError("the drill-down misses rows");
    }
}
BENCHMARK(BM_DrillDownOfTheGrandTotal)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runWithDatabase(argc, argv, script(), s_db);
}
