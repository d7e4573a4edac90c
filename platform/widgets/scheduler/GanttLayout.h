// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Gantt view's layout: one bar per event in its own row, time running to the right from the
// first visible day at `unitWidth` pixels a day, and finish-to-start links drawn as arrows from
// the end of the predecessor's bar to the start of the successor's. Pure functions, measured by
// the benchmark and checked by the tests.

#include "vynwidgets_export.h"

#include <QDate>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace vyn::widgets {

// An event's days: [start, finish), whole days.
struct GanttSpan
{
    QDate start;
    QDate finish;
};

// A finish-to-start link between two events (indices into the spans).
struct GanttLinkRef
{
    int predecessor = -1;
    int successor = -1;
};

struct GanttGeometry
{
    QDate firstDay;
    double unitWidth = 80;   // one day of the minor scale
    double left = 0;
    double top = 0;   // below the scale rows shown
    double rowHeight = 24;
    double barMargin = 4;      // above and below the bar inside its row
    double linkStep = 8;       // how far an arrow leaves the predecessor's end
    double minimumWidth = 4;   // a bar of no days still shows
};

struct GanttLinkPath
{
    int link = -1;                 // index into the links given
    std::vector<QPointF> points;   // from the predecessor's end to the successor's start
};

struct GanttLayout
{
    std::vector<QRectF> bars;           // per span
    std::vector<GanttLinkPath> links;   // links whose both events exist
    double contentHeight = 0;
};

VYNWIDGETS_EXPORT GanttLayout layoutGantt(const std::vector<GanttSpan> &spans, const std::vector<GanttLinkRef> &links,
                                          const GanttGeometry &g);

// Distance from a point to a link's polyline.
VYNWIDGETS_EXPORT double ganttDistanceToPath(const std::vector<QPointF> &points, const QPointF &p);

}   // namespace vyn::widgets
