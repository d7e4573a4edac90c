// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler's layout of 5,000 events of one month in the month (six week rows) and the
// time-line views, ten resources, and the Gantt view's layout and painting of 1,000 bars with
// 1,500 links (target: 50 ms each).
#include "GanttView.h"
#include "SchedulerLayout.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <random>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::widgets;

namespace {

std::vector<SchedulerSpan> monthOfEvents(int count, int groups)
{
    std::mt19937 random(7);
    const qint64 first = schedulerMsecs(QDate(2026, 3, 1));
    std::uniform_int_distribution<qint64> start(0, 31 * kSchedulerDayMsecs - 1);
    std::uniform_int_distribution<qint64> length(15 * 60000, 3 * kSchedulerDayMsecs);
    std::uniform_int_distribution<int> group(0, groups - 1);
    std::vector<SchedulerSpan> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const qint64 s = first + start(random);
        events.push_back({s, s + length(random), group(random), false});
    }
    return events;
}

void BM_MonthView(benchmark::State &state)
{
    const std::vector<SchedulerSpan> events = monthOfEvents(5000, 1);
    WeeksGeometry g;
    g.firstDay = QDate(2026, 2, 23);
    g.weeks = 6;
    g.cellWidth = 140;
    g.cellHeight = 120;
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutWeeks(events, g));
}
BENCHMARK(BM_MonthView)->Unit(benchmark::kMillisecond);

void BM_TimeLine(benchmark::State &state)
{
    const std::vector<SchedulerSpan> events = monthOfEvents(5000, 10);
    TimeLineGeometry g;
    g.start = schedulerMsecs(QDate(2026, 3, 1));
    g.unitWidth = 60;
    g.groups = 10;
    const qint64 finish = schedulerMsecs(QDate(2026, 4, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutTimeLine(events, g, finish));
}
BENCHMARK(BM_TimeLine)->Unit(benchmark::kMillisecond);

// A chain of bars one day each, every bar after the one before it, with a link from each bar to
// the next and from each of the first 501 to the one two further on (1,500 links).
void BM_GanttLayoutAndPaint(benchmark::State &state)
{
    const QDate today(2026, 5, 4);
    std::vector<vyn::widgets::GanttEvent> events;
    events.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        events.push_back({QStringLiteral("%1. ETAP").arg(i + 1),
                          today.addDays(i),
                          today.addDays(i + 1),
                          0,
                          {{QStringLiteral("ID"), i + 1}},
                          QString()});
    vyn::widgets::GanttView view;
    view.resize(1200, 800);
    view.setFirstDay(today);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.setEvents(events);
        for (int i = 0; i + 1 < 1000; ++i)
            view.addLink(i, i + 1);
        for (int i = 0; i <= 500; ++i)
            view.addLink(i, i + 2);
        view.render(&image);
        benchmark::DoNotOptimize(view.barRect(999));
    }
}
BENCHMARK(BM_GanttLayoutAndPaint)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
