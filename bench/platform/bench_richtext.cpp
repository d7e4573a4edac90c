// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile letters read as the editor reads them, each laid out once: 20,000 RTF list paragraphs
// (and as many as a letter may hold), an ODT with one 64x64 picture used 20,000 times (and in as
// many frames as a letter may hold), and an ODT whose content expands to 60 MB of
// text. Each is read (or refused, counter "refused" 1) in one iteration; the counter "peak_MB" is
// the process's peak resident size, so run one case per process (--benchmark_filter) to read it.
#include "OdtPackage.h"
#include "OdtReader.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::richtext;
using namespace richtext_test;

namespace {

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void report(benchmark::State &state, bool read, const QTextDocument &doc)
{
    state.counters["refused"] = read ? 0 : 1;
    state.counters["characters"] = doc.characterCount();
    state.counters["peak_MB"] = peakMb();
}

void BM_RtfLists(benchmark::State &state)
{
    const QByteArray rtf = "{\\rtf1 {\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid7}}"
                           "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
        + QByteArray("\\ls1\\ilvl0 b\\par ").repeated(int(state.range(0))) + "}";
    for (auto _ : state) {
        QTextDocument doc;
        QString reason;
        const bool read = readRtf(rtf, &doc, &reason);
        doc.documentLayout()->documentSize();
        report(state, read, doc);
    }
}
// 20,000 as the trial wrote them, and as many as a letter may hold.
BENCHMARK(BM_RtfLists)->Arg(20000)->Arg(kRtfMaxListParagraphs - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Paragraphs of very many runs (the letter laid out after each run made them quadratic): 100,000
// tabs, runs of changing format and paragraphs, each read and laid out once.
void BM_RtfManyRuns(benchmark::State &state)
{
    static const QByteArray pieces[] = {"\\tab x", "\\b a\\b0 b", "x\\par "};
    const QByteArray rtf = "{\\rtf1\\ansi " + pieces[state.range(0)].repeated(100000) + "}";
    for (auto _ : state) {
        QTextDocument doc;
        QString reason;
        const bool read = readRtf(rtf, &doc, &reason);
        doc.documentLayout()->documentSize();
        report(state, read, doc);
    }
}
BENCHMARK(BM_RtfManyRuns)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void readOdtCase(benchmark::State &state, const QByteArray &body, const QByteArray &picture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("letter.odt"));
    if (!writeOdt(path, body, picture)) {
        state.SkipWithError("the letter was not written");
        return;
    }
    for (auto _ : state) {
        QTextDocument doc;
        QString reason;
        const bool read = readOdt(path, &doc, &reason);
        doc.documentLayout()->documentSize();
        report(state, read, doc);
    }
}

void BM_OdtOnePictureInFrames(benchmark::State &state)
{
    readOdtCase(state, frames(int(state.range(0))), smallPng());
}
BENCHMARK(BM_OdtOnePictureInFrames)->Arg(20000)->Arg(kOdtMaxPictures)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OdtText60MB(benchmark::State &state)
{
    // 60 paragraphs of 1 MB: the package compresses it to kilobytes.
    readOdtCase(state, QByteArray("<text:p>" + QByteArray(1 << 20, 'a') + "</text:p>").repeated(60), {});
}
BENCHMARK(BM_OdtText60MB)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OdtRepeatedSpaces60MB(benchmark::State &state)
{
    // 60,000 marks of 1,000 spaces each: 1.4 MB of XML, 60 MB of text.
    readOdtCase(state, "<text:p>" + QByteArray("<text:s text:c=\"1000\"/>").repeated(60000) + "</text:p>", {});
}
BENCHMARK(BM_OdtRepeatedSpaces60MB)->Unit(benchmark::kMillisecond)->Iterations(1);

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
