// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calibration cases the rows of a program with no database floor are measured against in the
// same run (bench/targets.tsv: "x BM_CalibrationLoop", "x BM_CalibrationPaint"): the grids',
// reports' and PDF's work is the processor's and Qt's raster engine's, which a fixed loop and a
// plain paint measure on the machine at hand. TARVO_BENCH_PAINT before the include adds the paint
// (it needs QtGui and a QGuiApplication).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#ifdef TARVO_BENCH_PAINT
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#endif

// A fixed CPU-bound loop: 2,000,000 pseudo-random numbers made, sorted and summed (about the work
// of a grid's sort and sums over a large list, with no library between).
static void BM_CalibrationLoop(benchmark::State &state)
{
    std::vector<std::uint64_t> values(2000000);
    for (auto _ : state) {
        std::uint64_t x = 88172645463325252ULL;
        for (auto &v : values) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            v = x;
        }
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(std::accumulate(values.begin(), values.end(), std::uint64_t(0)));
    }
}

BENCHMARK(BM_CalibrationLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

#ifdef TARVO_BENCH_PAINT
// A plain QPainter paint: 50 screens of a 1400 x 900 raster page, each 40 lines of text in 10 cells
// with their rules, as a grid or a report page draws them with nothing but QPainter.
static void BM_CalibrationPaint(benchmark::State &state)
{
    QImage page(1400, 900, QImage::Format_ARGB32_Premultiplied);
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    for (auto _ : state) {
        for (int screen = 0; screen < 50; ++screen) {
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.setFont(font);
            for (int row = 0; row < 40; ++row)
                for (int cell = 0; cell < 10; ++cell) {
                    const QRect r(cell * 140, row * 22, 140, 22);
                    painter.drawRect(r);
                    painter.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                     QStringLiteral("Pozycja %1.%2").arg(screen * 400 + row * 10 + cell).arg(cell));
                }
        }
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_CalibrationPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif
