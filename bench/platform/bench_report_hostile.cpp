// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile report templates, each read, prepared over one data row and written in every format (or refused
// when read, counter "refused" 1): a 334-byte template with a barcode of 20,000 units, 50,000 texts
// in a band, one stretching text of 1.2 MB, a text of 300,000 character references, a QR code
// of 60,000 units, 2,000 pages of 40 bands, a date format of 30,001 quotes and every size at the
// edge of its range. The counter "peak_MB" is the process's peak resident size, so run one case per
// process (--benchmark_filter) to read it.
#include "Report.h"
#include "ReportExport.h"
#include "TemplateXml.h"

#include <QGuiApplication>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::report;

namespace {

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QByteArray band(const QByteArray &objects)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"1\">\n"
           " <dataSets><dataSet name=\"pozycje\"/></dataSets>\n <page name=\"S\" orientation=\"portrait\">\n"
           "  <band type=\"MasterData\" name=\"M\" dataSet=\"pozycje\" height=\"20\">\n"
        + objects + "\n  </band>\n </page>\n</report>\n";
}

// Every format a writer writes.
constexpr std::pair<int, const char *> kExports[] = {
    {ExportSimpleText, "txt"}, {ExportCsv, "csv"}, {ExportRtf, "rtf"},  {ExportPdf, "pdf"},
    {ExportOds, "ods"},        {ExportOdt, "odt"}, {ExportXls, "xlsx"}, {ExportXml, "xml"},
    {ExportHtml, "html"},      {ExportBmp, "bmp"}, {ExportJpeg, "jpg"}, {ExportGif, "gif"},
};

void run(benchmark::State &state, const QByteArray &xml)
{
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("KOD")});
    model.setItem(0, 0, new QStandardItem(QStringLiteral("5901234123457")));
    QTemporaryDir dir;
    for (auto _ : state) {
        Report report;
        report.addData(QStringLiteral("pozycje"), std::make_unique<ItemModelReportData>(&model));
        QString error;
        const bool read = report.loadTemplate(xml, &error);
        if (read) {
            report.prepare();
            for (const auto &[code, suffix] : kExports) {
                ExportRequest request;
                request.fileName = dir.filePath(QStringLiteral("r.") + QLatin1String(suffix));
                request.showDialog = false;
                QString failure;
                benchmark::DoNotOptimize(exportReport(report.prepared(), code, request, &failure));
            }
        }
        state.counters["refused"] = read ? 0 : 1;
        state.counters["template_KB"] = double(xml.size()) / 1024.0;
    }
    state.counters["peak_MB"] = peakMb();
}

void BM_Barcode20000Units(benchmark::State &state)
{
    run(state,
        band("   <barcode name=\"B\" type=\"Code128\" width=\"20000\" height=\"20000\">[pozycje.\"KOD\"]</barcode>"));
}
BENCHMARK(BM_Barcode20000Units)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Texts50000(benchmark::State &state)
{
    QByteArray objects;
    for (int i = 0; i < 50000; ++i)
        objects += "<text name=\"T" + QByteArray::number(i) + "\" left=\"" + QByteArray::number(i % 700)
            + "\" width=\"20\" height=\"10\">a</text>";
    run(state, band(objects));
}
BENCHMARK(BM_Texts50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A band of as many texts as a band may hold over enough data rows for the texts asked, written
// as PDF only: the time per text stays the same from 10,000 to 40,000 when the writer does not
// grow with their square.
void BM_PdfOfTexts(benchmark::State &state)
{
    QByteArray objects;
    for (int i = 0; i < kTemplateMaxObjectsPerBand; ++i)
        objects += "<text name=\"T" + QByteArray::number(i) + "\" left=\"" + QByteArray::number(i % 700)
            + "\" width=\"20\" height=\"10\">a</text>";
    QStandardItemModel model(int(state.range(0) / kTemplateMaxObjectsPerBand), 1);
    model.setHorizontalHeaderLabels({QStringLiteral("KOD")});
    QTemporaryDir dir;
    Report report;
    report.addData(QStringLiteral("pozycje"), std::make_unique<ItemModelReportData>(&model));
    QString error;
    if (!report.loadTemplate(band(objects), &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    report.prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(report.prepared().exportPdf(dir.filePath(QStringLiteral("r.pdf"))));
    state.counters["pages"] = report.prepared().pageCount();
    state.counters["us_per_text"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PdfOfTexts)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StretchingText1200KB(benchmark::State &state)
{
    QByteArray words;
    while (words.size() < 1200 * 1024)
        words += "slowo ";
    run(state, band("<text name=\"T\" width=\"500\" height=\"20\" stretch=\"true\">" + words + "</text>"));
}
BENCHMARK(BM_StretchingText1200KB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CharacterReferences300000(benchmark::State &state)
{
    run(state,
        band("<text name=\"T\" width=\"500\" height=\"20\" stretch=\"true\">" + QByteArray("&#x17C; ").repeated(300000)
             + "</text>"));
}
BENCHMARK(BM_CharacterReferences300000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QrCode60000Units(benchmark::State &state)
{
    run(state, band("<barcode name=\"Q\" type=\"QR\" width=\"60000\" height=\"60000\">[pozycje.\"KOD\"]</barcode>"));
}
BENCHMARK(BM_QrCode60000Units)->Unit(benchmark::kMillisecond)->Iterations(1);

// Pages of data bands, each band starting a page of its own: 2,000 pages of 40 bands (80,000
// pages), and as many as the reader takes, 50 pages of 200 (10,000).
QByteArray pagesOfBands(int pageCount, int bandsPerPage)
{
    QByteArray pages;
    for (int p = 0; p < pageCount; ++p) {
        pages += " <page name=\"S" + QByteArray::number(p) + "\">";
        for (int b = 0; b < bandsPerPage; ++b) {
            const QByteArray n = QByteArray::number(p * bandsPerPage + b);
            pages += "<band type=\"MasterData\" name=\"M" + n
                + "\" dataSet=\"pozycje\" height=\"20\" "
                  "startNewPage=\"true\"><text name=\"T"
                + n + "\" width=\"20\" height=\"10\">a</text></band>";
        }
        pages += "</page>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"1\">\n"
           " <dataSets><dataSet name=\"pozycje\"/></dataSets>\n"
        + pages + "</report>\n";
}

void BM_PagesOfBands2000(benchmark::State &state)
{
    run(state, pagesOfBands(2000, 40));
}
BENCHMARK(BM_PagesOfBands2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// As many pages and bands as the reader takes (10,000 pages), read, prepared and written as PDF
// only: the image formats write a file a page.
void BM_PagesOfBandsAtTheLimits(benchmark::State &state)
{
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("KOD")});
    const QByteArray xml = pagesOfBands(kTemplateMaxPages, kTemplateMaxBandsPerPage);
    QTemporaryDir dir;
    for (auto _ : state) {
        Report report;
        report.addData(QStringLiteral("pozycje"), std::make_unique<ItemModelReportData>(&model));
        QString error;
        if (!report.loadTemplate(xml, &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        report.prepare();
        benchmark::DoNotOptimize(report.prepared().exportPdf(dir.filePath(QStringLiteral("r.pdf"))));
        state.counters["pages"] = report.prepared().pageCount();
    }
}
BENCHMARK(BM_PagesOfBandsAtTheLimits)->Unit(benchmark::kMillisecond)->Iterations(1);

// A date format of 30,001 quotes.
void BM_FormatDateTimeOfQuotes30001(benchmark::State &state)
{
    run(state,
        band("<text name=\"T\" width=\"500\" height=\"20\">[FormatDateTime(\"" + QByteArray(30001, '\'')
             + "\", Date)]</text>"));
}
BENCHMARK(BM_FormatDateTimeOfQuotes30001)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same quotes as a text's date format.
void BM_DateFormatOfQuotes30001(benchmark::State &state)
{
    run(state,
        band("<text name=\"T\" width=\"500\" height=\"20\" formatKind=\"datetime\" format=\"" + QByteArray(30001, '\'')
             + "\">[Date]</text>"));
}
BENCHMARK(BM_DateFormatOfQuotes30001)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every size and position at the edge of what the reader takes: the largest custom paper without
// margins, a text as far out and as large as allowed in the largest font, frame and rotation.
void BM_ValuesAtTheEdges(benchmark::State &state)
{
    run(state,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report version=\"1\">\n"
        " <dataSets><dataSet name=\"pozycje\"/></dataSets>\n"
        " <page name=\"S\" paper=\"Custom\" paperWidth=\"10000\" paperHeight=\"10000\" marginLeft=\"0\" "
        "marginTop=\"0\" marginRight=\"0\" marginBottom=\"0\">\n"
        "  <band type=\"MasterData\" name=\"M\" dataSet=\"pozycje\" height=\"100000\" columns=\"20\" "
        "columnWidth=\"100000\">\n"
        "   <text name=\"T\" left=\"-100000\" top=\"-100000\" width=\"100000\" height=\"100000\" fontSize=\"1000\" "
        "frame=\"left,top,right,bottom\" frameWidth=\"100\" rotation=\"359\" wordWrap=\"true\">[pozycje.\"KOD\"] "
        "[pozycje.\"KOD\"]</text>\n"
        "   <text name=\"U\" width=\"100000\" height=\"100000\" fontSize=\"1000\" frameWidth=\"100\" "
        "frame=\"left,top,right,bottom\">[pozycje.\"KOD\"]</text>\n"
        "  </band>\n </page>\n</report>\n");
}
BENCHMARK(BM_ValuesAtTheEdges)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
