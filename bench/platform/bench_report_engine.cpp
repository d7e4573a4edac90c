// SPDX-License-Identifier: GPL-3.0-or-later
// The report engine at scale: 40,000 master rows of eight texts (one with a number format)
// under a page footer "[Page] / [TotalPages#]", about 1,000 pages, prepared in two passes,
// written as PDF and one page drawn at 96 dpi. The prepared report's memory is reported as
// the counter "prepared_MB" (resident size growth). The same report written as CSV and as .xlsx
// (each to stay within 10 s).
#include "Report.h"
#include "ReportExport.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::report;

namespace {

// Times a large report from preparation to output: two-pass layout, PDF, one page image, CSV and
// .xlsx. All benchmarks share one Fixture, built on first use, so pages prepared by one serve the
// next. Those that need a prepared report make it themselves, before their timed loop, if it has
// no pages yet. Each can therefore run alone under a filter.
constexpr int kRows = 40000;
constexpr int kColumns = 8;

class Rows : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex & = {}) const override { return kRows; }
    int columnCount(const QModelIndex & = {}) const override { return kColumns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The last column gives a number, not text, so that the number format has something to
        // work on: row 3 gives 3.75. The others read like "R3 C0".
        if (index.column() == kColumns - 1)
            return index.row() * 1.25;
        return QStringLiteral("R%1 C%2").arg(index.row()).arg(index.column());
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        // The names F0 to F7 are what the memo expressions such as [dane.F0] refer to.
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("F%1").arg(section)) : QVariant();
    }
};

// The second field of statm is the resident size in pages, taken here as 4096 bytes each: 25,600
// pages give 100 MB. If the file cannot be opened the result is 0.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024 * 1024) : 0;
}

// The report's data adapter keeps the address of model, so model is declared first and destroyed
// last, and a Fixture must stay where it was built.
struct Fixture
{
    Rows model;
    Report report;

    Fixture()
    {
        report.addData(QStringLiteral("dane"), std::make_unique<ItemModelReportData>(&model));
        Page page;
        page.orientation = QPageLayout::Portrait;
        Band rows;
        rows.name = QStringLiteral("Wiersze");
        rows.kind = BandKind::MasterData;
        rows.dataName = QStringLiteral("dane");
        // At 25.5 a row, 40 rows take 1020 units of height, which is how 40,000 rows come to about
        // 1,000 pages.
        rows.height = 25.5;
        for (int c = 0; c < kColumns; ++c) {
            Memo m;
            m.name = QStringLiteral("T%1").arg(c);
            m.left = c * 90;
            m.width = 90;
            m.height = 25.5;
            m.font.family = QStringLiteral("DejaVu Sans");
            m.text = QStringLiteral("[dane.F%1]").arg(c);
            // Only the numeric column gets a format; the other memos print their text as it is.
            if (c == kColumns - 1)
                m.format = {FormatKind::Number, QStringLiteral("#,##0.00")};
            rows.memos << m;
        }
        Band footer;
        footer.name = QStringLiteral("FooterBand");
        footer.kind = BandKind::PageFooter;
        footer.height = 20;
        Memo number;
        number.name = QStringLiteral("Strona");
        number.width = 300;
        number.height = 20;
        number.text = QStringLiteral("[Page] / [TotalPages#]");
        footer.memos << number;
        page.bands << rows << footer;
        report.addPage(page);
        // The footer prints the total number of pages, which is not known until all rows have been
        // laid out once, so a second pass is needed to fill it in.
        report.options().twoPass = true;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PrepareTwoPasses(benchmark::State &state)
{
    Fixture &f = fixture();
    // The fixture already exists at this point, so the growth covers preparation and not the model
    // or the page definition.
    const double before = residentMb();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.report.prepare().pageCount());
    state.counters["pages"] = f.report.prepared().pageCount();
    state.counters["prepared_MB"] = residentMb() - before;
}
// The fixed count of three keeps the library from choosing its own number of passes over such a
// long operation.
BENCHMARK(BM_PrepareTwoPasses)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WritePdf(benchmark::State &state)
{
    Fixture &f = fixture();
    // True when this benchmark runs without BM_PrepareTwoPasses before it; the preparation stays
    // outside the timing.
    if (f.report.prepared().pageCount() == 0)
        f.report.prepare();
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.report.prepared().exportPdf(dir.filePath(QStringLiteral("b.pdf"))));
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RenderPage96Dpi(benchmark::State &state)
{
    Fixture &f = fixture();
    if (f.report.prepared().pageCount() == 0)
        f.report.prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.report.prepared().image(500, 96));
}
BENCHMARK(BM_RenderPage96Dpi)->Unit(benchmark::kMillisecond);

// Shared by the CSV and .xlsx benchmarks, which differ only in the export code and the file name.
void writeExport(benchmark::State &state, int code, const QString &name)
{
    Fixture &f = fixture();
    if (f.report.prepared().pageCount() == 0)
        f.report.prepare();
    // The folder is deleted with this object, so the file size has to be read before the function
    // returns.
    QTemporaryDir dir;
    ExportRequest request;
    request.fileName = dir.filePath(name);
    // Without this the export could wait for a user and never finish unattended.
    request.showDialog = false;
    for (auto _ : state)
        if (!exportReport(f.report.prepared(), code, request))
            state.SkipWithError("export failed");
    // The size is read after the loop, once the file is complete, in units of 1024 * 1024 bytes.
    state.counters["MB"] = QFileInfo(request.fileName).size() / (1024.0 * 1024.0);
}

void BM_WriteCsv(benchmark::State &state)
{
    writeExport(state, ExportCsv, QStringLiteral("b.csv"));
}
BENCHMARK(BM_WriteCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WriteXlsx(benchmark::State &state)
{
    writeExport(state, ExportXls, QStringLiteral("b.xlsx"));
}
BENCHMARK(BM_WriteXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    // Fonts and painting need a QGuiApplication, so it is created before any benchmark builds the
    // fixture.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
