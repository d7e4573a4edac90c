// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a wide .xlsx: 20,000 rows, each with one cell in the sheet's last column (XFD).
// Counters: peak memory growth while reading (MB), cells read.
#include "Workbook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zip.h>
#include "BenchCalibration.h"

namespace {

constexpr int kRows = 20000;

QByteArray wideSheet()
{
    // XFD is column 16,384. A reader that padded each row up to its last cell would hold 20,000 *
    // 16,384 = 327,680,000 cells instead of 20,000, which is what the memory counters would show.
    QByteArray xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 1; r <= kRows; ++r)
        xml += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"><v>"
            + QByteArray::number(r) + "</v></c></row>";
    return xml + "</sheetData></worksheet>";
}

bool writeWorkbook(const QString &path)
{
    const QByteArray sheet = wideSheet();
    // The parts are linked by name: rId1 in the workbook leads through the relationships to
    // sheet1.xml, and BM_ReadWideXlsx asks for the sheet as Arkusz1.
    const QList<QPair<const char *, QByteArray>> parts = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Arkusz1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    };
    zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    for (const auto &[name, data] : parts) {
        // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees
        // it and reads it only in zip_close, so parts has to live until then.
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            // libzip takes over the source only when the add succeeds, so after a failure it is
            // freed here. Freeing a null source does nothing.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // Compression and writing happen in this call, so a full disk, for example, is noticed only
    // here.
    return zip_close(archive) == 0;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes, and as a high-water mark it never falls during the process.
    return usage.ru_maxrss;
}

void BM_ReadWideXlsx(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("szeroki.xlsx"));
    if (!writeWorkbook(path)) {
        state.SkipWithError("cannot write the workbook");
        return;
    }
    // Taken after the workbook is written, so the growth counts only what reading needs above the
    // peak already reached; a read that stays below it reports 0.
    const long before = peakKilobytes();
    qsizetype cells = 0;
    for (auto _ : state) {
        vyn::workbook::Workbook book;
        if (!book.open(path)) {
            state.SkipWithError(book.errorString().toUtf8().constData());
            return;
        }
        // Restarted in each pass so that the counter gives the cells of one read, not the sum over
        // all iterations.
        cells = 0;
        for (const vyn::workbook::Row &row : book.sheet(QStringLiteral("Arkusz1"))->rows)
            cells += row.cells().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["peak_growth_MB"] = double(peakKilobytes() - before) / 1024.0;
    state.counters["peak_rss_MB"] = double(peakKilobytes()) / 1024.0;
    state.counters["cells"] = double(cells);
}

}   // namespace

BENCHMARK(BM_ReadWideXlsx)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
