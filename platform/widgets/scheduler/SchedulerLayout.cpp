// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedulerLayout.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vyn::widgets {

namespace {

// Turns events, given as spans of milliseconds, into the rectangles that the views draw. Each
// layout function cuts the events into pieces per row or column, lets lanesOf sort them and stack
// the overlapping ones, and then scales the pieces to pixels. Times are wall-clock milliseconds
// since 1970 with every day equally long, so daylight saving never shifts a column. Spans are
// half-open: an event that ends at midnight does not touch the next day. Nothing is kept between
// calls.
constexpr qint64 kEpochJulianDay = 2440588;   // 1970-01-01

// A piece of an event inside one row or column, in the row's own units.
struct Piece
{
    // Index into the caller's event list, carried through to the box, since sorting the pieces
    // loses their original order.
    int event;
    // The unit depends on the view: days from the row's first day in rows of days, milliseconds
    // from midnight in a day column, absolute milliseconds in the time line.
    qint64 from;
    qint64 to;   // exclusive
    // Set when the event goes on beyond this piece, at its start or at its end.
    bool before;
    bool after;
};

// Sorts the pieces of one row and gives each its lane; the number of lanes.
int lanesOf(std::vector<Piece> &pieces, std::vector<int> &lane)
{
    // Of pieces with the same start the longer comes first and gets the upper lane. The index
    // settles full ties, because std::sort is not stable and equal pieces could otherwise swap
    // lanes between layouts.
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        if (a.from != b.from)
            return a.from < b.from;
        if (a.to != b.to)
            return a.to > b.to;
        return a.event < b.event;
    });
    std::vector<std::pair<qint64, qint64>> spans;
    spans.reserve(pieces.size());
    for (const Piece &p : pieces)
        spans.emplace_back(p.from, p.to);
    return assignLanes(spans, lane);
}

qint64 effectiveFinish(const SchedulerSpan &e)
{
    // An event with no length, or with its finish before its start, counts as one millisecond, so
    // it still falls on a day and gets a box.
    return e.finish > e.start ? e.finish : e.start + 1;
}

// The day index (from `origin`) of an instant; days are kSchedulerDayMsecs long.
qint64 dayIndex(qint64 origin, qint64 t)
{
    const qint64 d = t - origin;
    // Rounds down where plain division would round towards zero: one millisecond before the origin
    // is day -1, not day 0, and exactly one day before is also -1.
    return d >= 0 ? d / kSchedulerDayMsecs : -((-d + kSchedulerDayMsecs - 1) / kSchedulerDayMsecs);
}

// Splits day-unit pieces of events into rows of `rowDays` days: rows[r] gets [fromDay, toDay)
// relative to the row's first day.
void splitIntoRows(const std::vector<SchedulerSpan> &events, qint64 origin, int rowDays, int rowCount, int groups,
                   const std::function<bool(const SchedulerSpan &)> &take, std::vector<std::vector<Piece>> &rows)
{
    // The index is row * groups + group, so the groups of one row lie next to each other.
    rows.assign(std::size_t(rowCount) * std::size_t(groups), {});
    const qint64 end = origin + qint64(rowDays) * rowCount * kSchedulerDayMsecs;
    for (int i = 0; i < int(events.size()); ++i) {
        const SchedulerSpan &e = events[std::size_t(i)];
        if (!take(e))
            continue;
        const qint64 f = effectiveFinish(e);
        if (f <= origin || e.start >= end)
            continue;
        // A group out of range, such as -1 for no resource, goes to the nearest valid one.
        const int group = std::clamp(e.group, 0, groups - 1);
        const qint64 firstDay = std::max<qint64>(0, dayIndex(origin, e.start));
        // The last millisecond belonging to the event decides its last day, so a finish at
        // midnight stays on the day before.
        const qint64 lastDay = std::min<qint64>(qint64(rowDays) * rowCount - 1, dayIndex(origin, f - 1));
        // With 7-day rows, an event on days 5 to 8 gives [5, 7) in row 0 and [0, 2) in row 1.
        for (qint64 row = firstDay / rowDays; row <= lastDay / rowDays; ++row) {
            const qint64 from = std::max(firstDay, row * rowDays) - row * rowDays;
            const qint64 to = std::min(lastDay, row * rowDays + rowDays - 1) - row * rowDays + 1;
            const qint64 rowStart = origin + (row * rowDays + from) * kSchedulerDayMsecs;
            const qint64 rowEnd = origin + (row * rowDays + to) * kSchedulerDayMsecs;
            // The last two values are separate comparisons: the event starts before the piece's
            // first day, and it finishes after the piece's last day.
            rows[std::size_t(row * groups + group)].push_back({i, from, to, e.start<rowStart, f> rowEnd});
        }
    }
}

}   // namespace

qint64 schedulerMsecs(const QDate &date)
{
    return (date.toJulianDay() - kEpochJulianDay) * kSchedulerDayMsecs;
}

qint64 schedulerMsecs(const QDateTime &localTime)
{
    // Takes the date and clock time as they read and ignores the time zone, so the result is not a
    // UTC timestamp.
    return schedulerMsecs(localTime.date()) + localTime.time().msecsSinceStartOfDay();
}

QDate schedulerDate(qint64 msecs)
{
    // Rounding down keeps dates before 1970 right: -1 is 31 December 1969.
    return QDate::fromJulianDay(kEpochJulianDay + dayIndex(0, msecs));
}

QDateTime schedulerDateTime(qint64 msecs)
{
    const QDate date = schedulerDate(msecs);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs - schedulerMsecs(date))));
}

// Puts each span in the first lane that is free at its start. Only the end of the last span in a
// lane is remembered, so the spans must come sorted by start. Spans that merely touch share a
// lane: [0, 4), [1, 2), [2, 5) get lanes 0, 1, 1 and the result is 2. No spans give 0.
int assignLanes(const std::vector<std::pair<qint64, qint64>> &sortedSpans, std::vector<int> &lane)
{
    lane.assign(sortedSpans.size(), 0);
    std::vector<qint64> laneEnd;
    for (std::size_t i = 0; i < sortedSpans.size(); ++i) {
        const auto &[from, to] = sortedSpans[i];
        std::size_t l = 0;
        while (l < laneEnd.size() && laneEnd[l] > from)
            ++l;
        if (l == laneEnd.size())
            laneEnd.push_back(to);
        else
            laneEnd[l] = to;
        lane[i] = int(l);
    }
    return int(laneEnd.size());
}

DayViewLayout layoutDayView(const std::vector<SchedulerSpan> &events, const DayViewGeometry &g)
{
    DayViewLayout out;
    const int days = std::max(1, g.days);
    const int groups = std::max(1, g.groups);
    const qint64 origin = schedulerMsecs(g.firstDay);
    const auto isAllDay = [](const SchedulerSpan &e) {
        // A timed event lasting a full day or more also goes to the all-day row, while a shorter
        // one that crosses midnight stays in the timed columns.
        return e.allDay || effectiveFinish(e) - e.start >= kSchedulerDayMsecs;
    };

    // All-day row: one pool of lanes per group over the days shown.
    std::vector<std::vector<Piece>> rows;
    splitIntoRows(events, origin, days, 1, groups, isAllDay, rows);
    int allDayLanes = 0;
    std::vector<int> lane;
    for (int group = 0; group < groups; ++group) {
        std::vector<Piece> &pieces = rows[std::size_t(group)];
        // The groups share one all-day row, so the group with the most lanes sets its height.
        allDayLanes = std::max(allDayLanes, lanesOf(pieces, lane));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            const double y = g.headerHeight + lane[i] * g.allDayLineHeight + 1;
            if (groups == 1) {
                out.allDay.push_back({p.event,
                                      QRectF(g.rulerWidth + p.from * g.columnWidth + 2, y,
                                             (p.to - p.from) * g.columnWidth - 4, g.allDayLineHeight - 2),
                                      p.before, p.after});
                continue;
            }
            // Grouped columns run through the groups within each day, so one group's days are not
            // adjacent: with two groups, group 1 has columns 1 and 3. The event therefore gets a
            // box per day, with the inner edges marked as continuing.
            for (qint64 d = p.from; d < p.to; ++d)
                out.allDay.push_back({p.event,
                                      QRectF(g.rulerWidth + (d * groups + group) * g.columnWidth + 2, y,
                                             g.columnWidth - 4, g.allDayLineHeight - 2),
                                      p.before || d > p.from, p.after || d + 1 < p.to});
        }
    }
    // One lane is kept even without all-day events, so the row does not vanish.
    out.allDayHeight = std::max(1, allDayLanes) * g.allDayLineHeight + 2;
    out.contentTop = g.headerHeight + out.allDayHeight;
    const double dayRows = double(kSchedulerDayMsecs) / (double(g.scaleMinutes) * 60000.0);
    out.rowHeight = g.rowHeight;
    if (g.fitHeight > 0)
        out.rowHeight = std::max(g.rowHeight, (g.fitHeight - out.contentTop) / dayRows);
    // Computed from the final row height, so that boxes follow stretched rows: 30 minutes in 20
    // pixels is 90000 milliseconds a pixel, and a day is 960 pixels high.
    const double msecsPerPixel = double(g.scaleMinutes) * 60000.0 / out.rowHeight;
    out.contentHeight = kSchedulerDayMsecs / msecsPerPixel;

    // Timed events: pieces per day and group column, side by side within each cluster of overlaps.
    std::vector<std::vector<Piece>> columns(std::size_t(days) * std::size_t(groups));
    for (int i = 0; i < int(events.size()); ++i) {
        const SchedulerSpan &e = events[std::size_t(i)];
        if (isAllDay(e))
            continue;
        const qint64 f = effectiveFinish(e);
        const int group = std::clamp(e.group, 0, groups - 1);
        // An event from 22:00 to 02:00 gets a piece in each of two days, the first marked as going
        // on after and the second as begun before.
        for (qint64 d = std::max<qint64>(0, dayIndex(origin, e.start));
             d <= std::min<qint64>(days - 1, dayIndex(origin, f - 1)); ++d) {
            const qint64 dayStart = origin + d * kSchedulerDayMsecs;
            const qint64 from = std::max(e.start, dayStart);
            const qint64 to = std::min(f, dayStart + kSchedulerDayMsecs);
            columns[std::size_t(d * groups + group)].push_back(
                {i, from - dayStart, to - dayStart, e.start<dayStart, f> dayStart + kSchedulerDayMsecs});
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<Piece> &pieces = columns[c];
        lanesOf(pieces, lane);
        // Clusters: runs of pieces connected by overlaps share the column's width.
        std::size_t begin = 0;
        // Takes pieces into the cluster until one starts at or after the latest finish so far.
        // With 9-11, 10-12, 11-13 and 14-15, the first three form a cluster of two lanes and the
        // last has the full width. At a new cluster all earlier pieces have ended, so its lanes
        // start again at 0.
        while (begin < pieces.size()) {
            std::size_t end = begin;
            qint64 reach = pieces[begin].to;
            int lanes = 0;
            while (end < pieces.size() && (end == begin || pieces[end].from < reach)) {
                reach = std::max(reach, pieces[end].to);
                lanes = std::max(lanes, lane[end] + 1);
                ++end;
            }
            // The cluster holds at least its first piece, so lanes is never 0 here.
            const double width = (g.columnWidth - 8) / lanes;
            for (std::size_t i = begin; i < end; ++i) {
                const Piece &p = pieces[i];
                const double top = out.contentTop + p.from / msecsPerPixel;
                // Keeps very short events, down to the one millisecond of an event without length,
                // tall enough to see.
                const double height = std::max(g.minimumHeight, (p.to - p.from) / msecsPerPixel);
                out.timed.push_back(
                    {p.event,
                     QRectF(g.rulerWidth + double(c) * g.columnWidth + 2 + lane[i] * width, top, width, height),
                     p.before, p.after});
            }
            begin = end;
        }
    }
    return out;
}

WeeksLayout layoutWeeks(const std::vector<SchedulerSpan> &events, const WeeksGeometry &g)
{
    WeeksLayout out;
    const int weeks = std::max(1, g.weeks);
    const int groups = std::max(1, g.groups);
    // One counter per day cell, indexed by row * 7 + day, where a row is one group in one week.
    out.hidden.assign(std::size_t(weeks) * std::size_t(groups) * 7, 0);
    std::vector<std::vector<Piece>> rows;
    splitIntoRows(
        events, schedulerMsecs(g.firstDay), 7, weeks, groups, [](const SchedulerSpan &) { return true; }, rows);
    // Whole lanes that fit under the day caption: a cell of 100 with a caption of 18 and lines of
    // 16 holds 5. A cell too low for one line gives 0, and then all its events are counted as
    // hidden.
    const int fitting = std::max(0, int((g.cellHeight - g.dayCaptionHeight) / g.lineHeight));
    out.boxes.reserve(events.size());
    std::vector<int> lane;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Piece> &pieces = rows[r];
        lanesOf(pieces, lane);
        const double rowTop = g.top + double(r) * g.cellHeight + g.dayCaptionHeight;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            if (lane[i] >= fitting) {
                // An event without room counts once in each day it covers in this row, so each
                // cell has its own number.
                for (qint64 d = p.from; d < p.to; ++d)
                    ++out.hidden[r * 7 + std::size_t(d)];
                continue;
            }
            out.boxes.push_back({p.event,
                                 QRectF(g.left + p.from * g.cellWidth + 2, rowTop + lane[i] * g.lineHeight,
                                        (p.to - p.from) * g.cellWidth - 4, g.lineHeight - 2),
                                 p.before, p.after});
        }
    }
    return out;
}

int yearViewColumn(const QDate &date)
{
    // Months are shifted so that weekdays line up: in a month starting on a Wednesday, the 1st is
    // in column 2 and the 15th in column 16.
    return QDate(date.year(), date.month(), 1).dayOfWeek() - 1 + date.day() - 1;
}

QDate yearViewDayAt(const YearGeometry &g, int month, int column)
{
    const QDate first(g.year, month, 1);
    const int day = column - (first.dayOfWeek() - 1) + 1;
    // The reverse of yearViewColumn; columns before the 1st or past the month's end give a null
    // date.
    return day >= 1 && day <= first.daysInMonth() ? QDate(g.year, month, day) : QDate();
}

std::vector<SchedulerBox> layoutYear(const std::vector<SchedulerSpan> &events, const YearGeometry &g)
{
    std::vector<SchedulerBox> out;
    // At least one lane is drawn however low the row is. Events in further lanes are left out and,
    // unlike in layoutWeeks, not counted.
    const int fitting = std::max(1, int((g.monthHeight - 2) / g.lineHeight));
    std::vector<int> lane;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(g.year, month, 1);
        std::vector<std::vector<Piece>> rows;
        // Each month is laid out as a single row of its own length, so an event running over a
        // month's end gets a piece in both months.
        splitIntoRows(
            events, schedulerMsecs(first), first.daysInMonth(), 1, 1, [](const SchedulerSpan &) { return true; }, rows);
        std::vector<Piece> &pieces = rows.front();
        lanesOf(pieces, lane);
        const int offset = first.dayOfWeek() - 1;
        const double rowTop = g.top + (month - 1) * g.monthHeight + 1;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            if (lane[i] >= fitting)
                continue;
            out.push_back({p.event,
                           QRectF(g.left + g.monthCaptionWidth + (offset + p.from) * g.dayWidth + 1,
                                  rowTop + lane[i] * g.lineHeight, (p.to - p.from) * g.dayWidth - 2, g.lineHeight - 1),
                           p.before, p.after});
        }
    }
    return out;
}

TimeLineLayout layoutTimeLine(const std::vector<SchedulerSpan> &events, const TimeLineGeometry &g, qint64 visibleFinish)
{
    TimeLineLayout out;
    const int groups = std::max(1, g.groups);
    std::vector<std::vector<Piece>> rows(static_cast<std::size_t>(groups));
    for (int i = 0; i < int(events.size()); ++i) {
        const SchedulerSpan &e = events[std::size_t(i)];
        const qint64 f = effectiveFinish(e);
        if (f <= g.start || e.start >= visibleFinish)
            continue;
        // Clipped to the visible time before lanes are given, so events out of view take no lane
        // and a row's height depends on what is in view.
        rows[std::size_t(std::clamp(e.group, 0, groups - 1))].push_back(
            {i, std::max(e.start, g.start), std::min(f, visibleFinish), e.start<g.start, f> visibleFinish});
    }
    const double pixelsPerMsec = g.unitWidth / double(g.unitMsecs);
    // One more entry than there are rows: the last is the bottom edge, so row i always reaches
    // from rowTop[i] to rowTop[i + 1].
    out.rowTop.reserve(std::size_t(groups) + 1);
    out.boxes.reserve(events.size());
    double top = g.top;
    std::vector<int> lane;
    for (std::vector<Piece> &pieces : rows) {
        out.rowTop.push_back(top);
        const int lanes = lanesOf(pieces, lane);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            const double x = g.left + (p.from - g.start) * pixelsPerMsec;
            const double width = std::max(g.minimumWidth, (p.to - p.from) * pixelsPerMsec);
            out.boxes.push_back(
                {p.event, QRectF(x, top + 2 + lane[i] * g.laneHeight, width, g.laneHeight - 2), p.before, p.after});
        }
        // A row grows with its lanes: 3 lanes of 18 need 58 pixels, which wins over a minimum of
        // 40. An empty row keeps the minimum.
        top += std::max(g.minimumRowHeight, lanes * g.laneHeight + 4);
    }
    out.rowTop.push_back(top);
    return out;
}

}   // namespace vyn::widgets
