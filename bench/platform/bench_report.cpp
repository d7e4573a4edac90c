// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out a grid print: 10,000 rows of 20 columns read from an item model, one memo a cell.
#include "Report.h"

#include <QGuiApplication>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::report;

namespace {

// Times Report::prepare over an in-memory item model of kRows by kColumns texts. fillModel and
// gridPage must agree on the POLE_ names, which tie each memo to its model column; the page has
// one master data band, repeated for each row.
constexpr int kRows = 10000;
constexpr int kColumns = 20;

void fillModel(QStandardItemModel &model)
{
    // The column count comes first because QStandardItemModel refuses header data for a section it
    // does not have.
    model.setColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c) {
        model.setHeaderData(c, Qt::Horizontal, QStringLiteral("Kolumna %1").arg(c));
        // The caption and the field name sit in different roles of the same header; memos refer to
        // the second.
        model.setHeaderData(c, Qt::Horizontal, QStringLiteral("POLE_%1").arg(c), Qt::UserRole);
    }
    for (int r = 0; r < kRows; ++r) {
        QList<QStandardItem *> row;
        // The model takes ownership of these items in appendRow. Row 12, column 3 reads "12/3".
        for (int c = 0; c < kColumns; ++c)
            row << new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c));
        model.appendRow(row);
    }
}

Page gridPage()
{
    Page page;
    Band data;
    data.name = QStringLiteral("Data");
    data.kind = BandKind::MasterData;
    data.height = 15;
    data.dataName = QStringLiteral("rows");
    for (int c = 0; c < kColumns; ++c) {
        // Memos stand side by side without gaps: the last one runs from 950 to 1000.
        Memo m;
        m.left = c * 50;
        m.width = 50;
        m.height = 15;
        m.dataField = QStringLiteral("POLE_%1").arg(c);
        data.memos << m;
    }
    page.bands << data;
    return page;
}

void BM_ReportPrepareFromModel(benchmark::State &state)
{
    // Declared before the report, the model outlives the data adapter that holds its address.
    QStandardItemModel model;
    fillModel(model);
    Report report;
    report.addPage(gridPage());
    report.addData(QStringLiteral("rows"), std::make_unique<ItemModelReportData>(&model));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.prepare().pageCount());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReportPrepareFromModel)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
