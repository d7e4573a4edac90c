// SPDX-License-Identifier: GPL-3.0-or-later
#include "GanttLayout.h"

#include <algorithm>
#include <cmath>

namespace vyn::widgets {

namespace {

// Turns event days and links into pixel geometry without drawing anything. layoutGantt places the
// bars first, since each link's path is built from the finished bars of its two events.
// ganttDistanceToPath can then measure how far a point is from such a path, taking the nearest
// segment.
double dayX(const GanttGeometry &g, const QDate &day)
{
    return g.left + static_cast<double>(g.firstDay.daysTo(day)) * g.unitWidth;
}

double distanceToSegment(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point on the segment: from (0,0) to (10,0), the point (14,3)
    // gives t = 1.4, cut to 1, and a distance of 5. A segment of no length counts as its start
    // point, which avoids dividing by zero.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Out of the predecessor's end to the right, down (or up) to the row boundary above the
// successor, back to just before the successor's start, then into its start.
std::vector<QPointF> linkPoints(const QRectF &from, const QRectF &to, const GanttGeometry &g)
{
    const QPointF start(from.right(), from.center().y());
    const QPointF end(to.left(), to.center().y());
    const double outX = start.x() + g.linkStep;
    // With a step of 8, an end at x 100 and a start at 120 leave room to turn once at 108; a start
    // at 110 needs the detour.
    if (end.x() - g.linkStep >= outX)
        return {start, QPointF(outX, start.y()), QPointF(outX, end.y()), end};
    // An upward link turns at the lower edge of the successor's row.
    const double midY = to.center().y() > from.center().y() ? to.top() - g.barMargin : to.bottom() + g.barMargin;
    const double inX = end.x() - g.linkStep;
    return {start, QPointF(outX, start.y()), QPointF(outX, midY), QPointF(inX, midY), QPointF(inX, end.y()), end};
}

}   // namespace

GanttLayout layoutGantt(const std::vector<GanttSpan> &spans, const std::vector<GanttLinkRef> &links,
                        const GanttGeometry &g)
{
    GanttLayout out;
    out.bars.reserve(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        const double x0 = dayX(g, spans[i].start);
        const double x1 = std::max(dayX(g, spans[i].finish), x0 + g.minimumWidth);
        const double y = g.top + static_cast<double>(i) * g.rowHeight + g.barMargin;
        out.bars.emplace_back(x0, y, x1 - x0, g.rowHeight - 2 * g.barMargin);
    }
    const int count = static_cast<int>(spans.size());
    out.links.reserve(links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        const GanttLinkRef &l = links[i];
        if (l.predecessor < 0 || l.successor < 0 || l.predecessor >= count || l.successor >= count)
            continue;
        // Keeps the index in `links`, since skipped links shift the positions in the result.
        out.links.push_back({static_cast<int>(i), linkPoints(out.bars[l.predecessor], out.bars[l.successor], g)});
    }
    out.contentHeight = static_cast<double>(count) * g.rowHeight;
    return out;
}

double ganttDistanceToPath(const std::vector<QPointF> &points, const QPointF &p)
{
    // Returned as it is for fewer than two points, so nothing counts as near.
    double best = 1e300;
    for (size_t i = 1; i < points.size(); ++i)
        best = std::min(best, distanceToSegment(points[i - 1], points[i], p));
    return best;
}

}   // namespace vyn::widgets
