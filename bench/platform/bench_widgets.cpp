// SPDX-License-Identifier: GPL-3.0-or-later
// The grid over a 100,000-row, 10-column query on the embedded database, offscreen: model and
// first screen, client sorting (first and cached), a client LIKE filter, grouping by a text
// column, footer SUM and COUNT, one page of scrolling,
// and the heap the model and view hold beyond the data set's own rows.
#include "BenchDatabase.h"
#include "DataSetModel.h"
#include "FbQuery.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "FilterEvaluator.h"
#include "GridSort.h"
#include "GridSummary.h"
#include "GridTableView.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::fb;
using namespace vyn::widgets;

namespace {

constexpr int kRows = 100000;
// The order of the columns matters: the cases below address them by position, 0 for ID, 2 for
// NAZWA, 3 for ILOSC and 7 for GRUPA.
const char *const kSelect =
    "SELECT ID, KOD, NAZWA, ILOSC, CENA, DATA, CZAS, GRUPA, MAGAZYN, UWAGI FROM T_LISTA ORDER BY ID";

BenchDatabase *s_db = nullptr;

QString script()
{
    // 100003 is prime and above the row count, so MOD(I * 7919, 100003) gives each row a different
    // number in scattered order: row 1 gets 7919, row 13 gets 102947 - 100003 = 2944 and the name
    // 'Lublin 2944'. The text sorts therefore never meet rows already in order. MOD(I, 50) makes
    // the 50 groups that BM_GroupByTextColumn checks for.
    return QStringLiteral(
               "CREATE TABLE T_LISTA (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20), NAZWA VARCHAR(80),\n"
               "  ILOSC NUMERIC(18,4), CENA DOUBLE PRECISION, DATA DATE, CZAS TIMESTAMP, GRUPA VARCHAR(20),\n"
               "  MAGAZYN INTEGER, UWAGI VARCHAR(200));\n"
               "SET TERM ^ ;\n"
               "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
               "  WHILE (I < %1) DO BEGIN\n"
               "    INSERT INTO T_LISTA VALUES (:I, 'K' || :I,\n"
               "      IIF(MOD(:I, 3) = 0, 'Łódź ', IIF(MOD(:I, 3) = 1, 'Lublin ', 'Mielec ')) || MOD(:I * 7919, "
               "100003),\n"
               "      :I * 1.25, :I / 3.0, DATEADD(MOD(:I, 3650) DAY TO DATE '2015-01-01'),\n"
               "      DATEADD(:I MINUTE TO TIMESTAMP '2020-01-01 00:00:00'), 'G' || MOD(:I, 50), MOD(:I, 9),\n"
               "      IIF(MOD(:I, 7) = 0, NULL, 'uwagi do pozycji ' || :I));\n"
               "    I = I + 1;\n"
               "  END\n"
               "END^\n"
               "SET TERM ; ^\n")
        .arg(kRows);
}

size_t heapInUse()
{
    // Bytes in allocated blocks of glibc's arenas. Callers subtract two readings, so whatever was
    // allocated before the first one drops out.
    return mallinfo2().uordblks;
}

// A shown, painted grid over the fully fetched query.
struct Grid
{
    // Declaration order is a rule here: each member is built from the one above it, and
    // destruction runs backwards, so the view goes before the model and the model before the
    // source and query.
    FbTransaction transaction{s_db->attachment, FbTransactionMode::ReadOnly};
    FbQuery query{transaction, QLatin1String(kSelect)};
    vyn::rtl::DataSource source{&query};
    std::unique_ptr<DataSetModel> model;
    std::unique_ptr<GridTableView> view;

    explicit Grid(bool all)
    {
        // With all set, every row is in the data set before a case starts, which keeps fetching
        // out of its figures; otherwise the query is only opened.
        query.open();
        if (all)
            query.fetchAll();
    }

    void show()
    {
        // The new model replaces the old one before the view is replaced, so a caller that shows
        // the same grid again first resets the view and then the model, as BM_GroupByTextColumn
        // does.
        model = std::make_unique<DataSetModel>(&source);
        view = std::make_unique<GridTableView>();
        view->setModel(model.get());
        view->resize(1200, 800);
        view->show();
        // Grabbing renders the widget into a pixmap right away, so layout and painting are
        // finished when show() returns.
        view->grab();
    }

    // Usable only after show(), since the view does not exist before it.
    QTableView *table() const { return static_cast<QTableView *>(view->tableWidget()); }
};

void BM_ModelAndFirstScreen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Grid grid(false);
        state.ResumeTiming();
        grid.show();
        state.PauseTiming();
        grid.view.reset();
        grid.model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelAndFirstScreen)->Unit(benchmark::kMillisecond);

void BM_SortTextColumnFirst(benchmark::State &state)
{
    Grid grid(true);
    DataSetModel model(&grid.source);
    auto value = [&model](int row, int column) { return model.value(row, column); };
    for (auto _ : state) {
        // A new sorter in each pass has no keys from an earlier sort, so building them is part of
        // the time.
        GridSorter sorter;
        benchmark::DoNotOptimize(sorter.sort(kRows, {{2, Qt::AscendingOrder}}, value));
    }
}
BENCHMARK(BM_SortTextColumnFirst)->Unit(benchmark::kMillisecond);

void BM_SortTextColumnAgain(benchmark::State &state)
{
    Grid grid(true);
    DataSetModel model(&grid.source);
    auto value = [&model](int row, int column) { return model.value(row, column); };
    GridSorter sorter;
    // This untimed sort fills the sorter's keys, leaving the timed ones to reuse them.
    sorter.sort(kRows, {{2, Qt::AscendingOrder}}, value);
    // Starts opposite to the ascending sort above and flips after each pass, so no timed sort asks
    // for the order the sorter produced last.
    bool descending = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            sorter.sort(kRows, {{2, descending ? Qt::DescendingOrder : Qt::AscendingOrder}}, value));
        descending = !descending;
    }
}
BENCHMARK(BM_SortTextColumnAgain)->Unit(benchmark::kMillisecond);

void BM_ClientLikeFilter(benchmark::State &state)
{
    Grid grid(true);
    DataSetModel model(&grid.source);
    FilterItemList criteria;
    FilterCondition c;
    c.column = c.field = QStringLiteral("NAZWA");
    c.op = FilterOperator::Like;
    // Written in lower case while the script stores 'Łódź ' with a capital, so which rows match
    // depends on how the evaluator treats case. The number of matches is not checked.
    c.value = QStringLiteral("*łódź 1?3*");
    criteria.addCondition(c);
    FilterSubject subject;
    subject.rowCount = kRows;
    // Column 2 is right for any condition here because the only criterion is on NAZWA.
    subject.column = [](const FilterCondition &) { return 2; };
    subject.value = [&model](int row, int column) { return model.value(row, column); };
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluateFilter(criteria, subject));
}
BENCHMARK(BM_ClientLikeFilter)->Unit(benchmark::kMillisecond);

// Grouping a fresh view of every row by a text column (50 groups): sorting, cutting, layout.
void BM_GroupByTextColumn(benchmark::State &state)
{
    Grid grid(true);
    for (auto _ : state) {
        state.PauseTiming();
        grid.show();
        state.ResumeTiming();
        // Column 7 is GRUPA, made the outermost group level. The view was already painted while
        // the timer was paused, so only the regrouping counts.
        grid.view->setColumnGroupIndex(7, 0);
        state.PauseTiming();
        // One row per group is expected, with the groups' own rows not counted.
        if (grid.view->rowCount() != 50)
            state.SkipWithError("grouping");
        grid.view.reset();
        grid.model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupByTextColumn)->Unit(benchmark::kMillisecond);

// Footer SUM and COUNT over every row.
void BM_FooterSumAndCount(benchmark::State &state)
{
    Grid grid(true);
    DataSetModel model(&grid.source);
    std::vector<int> rows(kRows);
    for (int i = 0; i < kRows; ++i)
        rows[size_t(i)] = i;
    const std::vector<SummaryItem> items = {
        {QStringLiteral("ILOSC"), SummaryKind::Sum, QStringLiteral(",0.00"), {}},
        {QStringLiteral("ID"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), {}}};
    for (auto _ : state) {
        // The first function maps an item to its column position, ID to 0 and anything else to 3
        // (ILOSC), so a further item needs its own branch. With ILOSC = I * 1.25 the sum is 1.25 *
        // 4,999,950,000 = 6,249,937,500.
        const auto values = computeSummaries(
            items, rows, [](const SummaryItem &i) { return i.column == u"ID" ? 0 : 3; },
            [&model](int row, int column) { return model.value(row, column); });
        benchmark::DoNotOptimize(summaryText(items[0], values[0]));
    }
}
BENCHMARK(BM_FooterSumAndCount)->Unit(benchmark::kMillisecond);

void BM_ScrollOnePage(benchmark::State &state)
{
    Grid grid(true);
    grid.show();
    QScrollBar *bar = grid.table()->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        // Wraps to the top part of the list after the end: with a maximum of 99,970 and a page of
        // 30, position 99,960 becomes 99,990 % 99,970 = 20. qMax keeps the divisor above zero when
        // everything fits on one screen.
        position = (position + bar->pageStep()) % qMax(1, bar->maximum());
        bar->setValue(position);
        benchmark::DoNotOptimize(grid.table()->viewport()->grab());
    }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

void BM_HeldMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Grid grid(true);
        // Read after the constructor has fetched all rows, so the data set's own storage is not in
        // the difference.
        const size_t before = heapInUse();
        grid.show();
        // Going to the last row and painting again adds whatever model and view allocate for rows
        // beyond the first screen.
        grid.table()->scrollToBottom();
        grid.view->grab();
        state.counters["held_kB"] = double(heapInUse() - before) / 1024.0;
    }
}
BENCHMARK(BM_HeldMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The keys a client sort by a text column keeps for the next sorts.
void BM_SortKeyMemory(benchmark::State &state)
{
    Grid grid(true);
    DataSetModel model(&grid.source);
    auto value = [&model](int row, int column) { return model.value(row, column); };
    for (auto _ : state) {
        const size_t before = heapInUse();
        GridSorter sorter;
        sorter.sort(kRows, {{2, Qt::AscendingOrder}}, value);
        // Read while the sorter is still in scope; its keys are released at the closing brace.
        state.counters["keys_kB"] = double(heapInUse() - before) / 1024.0;
    }
}
BENCHMARK(BM_SortKeyMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithDatabase(argc, argv, script(), s_db);
}
