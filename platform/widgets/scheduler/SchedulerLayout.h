// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler's layout engine: pure functions from events and a view's geometry to the
// rectangles the view paints and hit-tests. Nothing here touches a widget, so the same code is
// measured by the benchmark and checked by the tests.
//
// Times are wall-clock milliseconds: the local date and time counted as if no daylight-saving
// shift existed (every day is 86,400,000 ms long, see schedulerMsecs); an event
// covers [start, finish), an event with finish <= start covers one instant and is drawn with a
// minimum size. Events sharing time in one column or row are put in lanes side by side (day
// view) or one under another (week, month, year and time-line views): the first lane free at
// the event's start, in the order of start and then of longer events first.

#include "vynwidgets_export.h"

#include <QDate>
#include <QDateTime>
#include <QRectF>
#include <QtGlobal>
#include <vector>

namespace vyn::widgets {

// What layout needs of one event: its period and its resource group (-1 when not grouped).
struct SchedulerSpan
{
    qint64 start = 0;
    qint64 finish = 0;
    int group = 0;
    bool allDay = false;
};

// One painted piece of an event (an event spanning several weeks has a piece per week row).
struct SchedulerBox
{
    int event = -1;   // index into the spans given
    QRectF rect;
    bool continuesBefore = false;
    bool continuesAfter = false;
};

// Day view: `days` day columns from `firstDay`, each split into `groups` resource columns,
// under a time ruler of `scaleMinutes` per row; events of a whole day or more (and all-day ones)
// go to the all-day row above.
struct DayViewGeometry
{
    QDate firstDay;
    int days = 1;
    int groups = 1;
    int scaleMinutes = 30;      // 60, 30, 15, 10, 6, 5
    double rowHeight = 20;      // height of one time-ruler row
    double rulerWidth = 50;     // the time ruler at the left
    double columnWidth = 200;   // one resource column of one day
    double headerHeight = 20;   // day (and resource) captions
    double allDayLineHeight = 20;
    double minimumHeight = 6;
    // When above 0, the height the view has for the header, the all-day row and the 24 hours:
    // rows grow beyond rowHeight so the day fills it (never shrink below rowHeight).
    double fitHeight = 0;
};

struct DayViewLayout
{
    double allDayHeight = 0;    // the all-day row, below the header
    double contentTop = 0;      // where 00:00 starts
    double contentHeight = 0;   // 24 hours of rows
    double rowHeight = 20;      // one time-ruler row as laid out (grown when fitting)
    std::vector<SchedulerBox> timed;
    std::vector<SchedulerBox> allDay;
};

VYNWIDGETS_EXPORT DayViewLayout layoutDayView(const std::vector<SchedulerSpan> &events, const DayViewGeometry &g);

// Week, multi-week and month views: `weeks` rows of seven day cells from `firstDay` (a row per
// resource group inside each week row when grouped); each cell shows its day caption and event
// bars one line each, a bar crossing the days it covers within its week row.
struct WeeksGeometry
{
    QDate firstDay;
    int weeks = 1;
    int groups = 1;
    double left = 0;
    double top = 0;
    double cellWidth = 100;
    double cellHeight = 100;   // one week row of one group
    double dayCaptionHeight = 16;
    double lineHeight = 18;
};

// Bars whose lane does not fit the cell height are left out; `hidden` counts them per cell
// (index: (week * groups + group) * 7 + weekday).
struct WeeksLayout
{
    std::vector<SchedulerBox> boxes;
    std::vector<int> hidden;
};

VYNWIDGETS_EXPORT WeeksLayout layoutWeeks(const std::vector<SchedulerSpan> &events, const WeeksGeometry &g);

// Year view: twelve month rows of `year`, columns aligned by weekday (37 columns: the first
// day of each month in the column of its weekday); an event is a bar in each month row it
// touches, in lanes inside the row.
struct YearGeometry
{
    int year = 2000;
    double left = 0;
    double top = 0;
    double monthCaptionWidth = 60;
    double dayWidth = 24;
    double monthHeight = 40;
    double lineHeight = 8;
};

VYNWIDGETS_EXPORT QDate yearViewDayAt(const YearGeometry &g, int month, int column);
VYNWIDGETS_EXPORT int yearViewColumn(const QDate &date);
VYNWIDGETS_EXPORT std::vector<SchedulerBox> layoutYear(const std::vector<SchedulerSpan> &events, const YearGeometry &g);

// Time line: time runs to the right from `start` at `unitWidth` pixels per minor unit of
// `unitMsecs` (a day, an hour); one row per resource group, events in lanes inside the row
// (the row grows with its lanes).
struct TimeLineGeometry
{
    qint64 start = 0;
    qint64 unitMsecs = 86400000;
    double unitWidth = 60;   // 60 to 360
    int groups = 1;
    double left = 0;   // the resource captions' column
    double top = 0;    // below the month and day scales
    double laneHeight = 22;
    double minimumRowHeight = 44;
    double minimumWidth = 4;
};

struct TimeLineLayout
{
    std::vector<double> rowTop;   // per group, and one more: the bottom of the last row
    std::vector<SchedulerBox> boxes;
};

VYNWIDGETS_EXPORT TimeLineLayout layoutTimeLine(const std::vector<SchedulerSpan> &events, const TimeLineGeometry &g,
                                                qint64 visibleFinish);

// The lanes of spans sorted by start (longer first at the same start): each span's lane and the
// number of lanes.
VYNWIDGETS_EXPORT int assignLanes(const std::vector<std::pair<qint64, qint64>> &sortedSpans, std::vector<int> &lane);

// Wall-clock milliseconds of a date's midnight or of a local date and time, and the reverse.
constexpr qint64 kSchedulerDayMsecs = 86400000;
VYNWIDGETS_EXPORT qint64 schedulerMsecs(const QDate &date);
VYNWIDGETS_EXPORT qint64 schedulerMsecs(const QDateTime &localTime);
VYNWIDGETS_EXPORT QDate schedulerDate(qint64 msecs);
VYNWIDGETS_EXPORT QDateTime schedulerDateTime(qint64 msecs);

}   // namespace vyn::widgets
