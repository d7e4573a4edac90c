// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler's painting: the grid of each view, then the events over it.
#include "SchedulerPrivate.h"
#include "WidgetTexts.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyn::widgets {

namespace {

// These colours are shared by the grids of all the views, so a change here shows in each of them.
const QColor kLine(0xC8, 0xC8, 0xC8);
const QColor kHeader(0xE8, 0xEC, 0xF2);
// Fill of an event whose stored colour is negative, for which schedulerColour returns an invalid
// QColor.
const QColor kEventDefault(0xC6, 0xDB, 0xF5);
const QColor kSelectedCell(0xFF, 0xF4, 0xC8);

// Day and month names and dates are written in Polish whatever locale the system has.
QLocale polish()
{
    return QLocale(QLocale::Polish);
}

// With `lines` set the text may break over several lines, which suits the tall resource captions
// at the left of the rows. Without it the text stays on one line and is cut to the width less the
// 2 pixels kept free on either side.
void header(QPainter &p, const QRectF &r, const QString &text, bool lines = false)
{
    p.fillRect(r, kHeader);
    p.setPen(kLine);
    // The outline is drawn with the painter's current brush, so a brush left set would paint over
    // the header's fill. That is why clock and paintEvents set theirs between save and restore.
    p.drawRect(r);
    p.setPen(Qt::black);
    if (lines)
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, QString(text).remove(u'\r'));
    else   // a caption too long for its cell ends in an ellipsis rather than losing both ends
        p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, int(r.width()) - 4));
}

// A clock face showing the time: a white dial, the hour hand at half and the minute hand at
// four fifths of its radius.
void clock(QPainter &p, const QRectF &r, const QTime &time)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    const QPointF centre = r.center();
    const double radius = r.width() / 2;
    // Turns count clockwise from twelve o'clock. As y grows downwards, the tip lies at (sin,
    // -cos): a quarter turn gives (1, 0), the three o'clock position.
    const auto hand = [&](double turns, double length) {
        const double angle = turns * 2 * std::numbers::pi;
        p.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * length);
    };
    // The hour hand moves on with the minutes: 15:30 gives (3 + 0.5) / 12, about 0.29 of a turn or
    // 105 degrees, halfway between three and four.
    hand((time.hour() % 12 + time.minute() / 60.0) / 12.0, 0.5);
    hand(time.minute() / 60.0, 0.8);
    p.restore();
}

}   // namespace

// Draws from the geometry and boxes kept by the last layout and works out no layout itself, so
// that must be up to date on entry. The order matters: the view first, the navigation buttons over
// its events, and the drag outline on top of everything.
void Scheduler::Private::paint(QPainter &p) const
{
    p.save();
    p.setClipRect(content);
    p.fillRect(content, Qt::white);
    switch (view) {
    case SchedulerView::Day: paintDay(p); break;
    case SchedulerView::Week:
    case SchedulerView::MultiWeek: paintWeeks(p); break;
    case SchedulerView::Year: paintYear(p); break;
    case SchedulerView::TimeLine: paintTimeLine(p); break;
    }
    paintNavigation(p);
    paintGhost(p);
    p.restore();
}

void Scheduler::Private::paintNavigation(QPainter &p) const
{
    const auto button = [&p](const QRect &r, const QString &text) {
        // An empty rectangle stands for a button that is not shown.
        if (r.isEmpty())
            return;
        p.fillRect(r, kHeader.darker(110));
        p.setPen(kLine.darker(130));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is
        // shrunk by one to stay on the filled area.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.save();
        p.translate(r.center());
        p.rotate(-90);
        p.setPen(Qt::black);
        // After the quarter turn the text runs from bottom to top, and the axes are swapped: a
        // button 20 wide and 120 high gets a text rectangle from (-60, -10), 120 wide and 20 high,
        // centred on the moved origin.
        p.drawText(QRect(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, text);
        p.restore();
    };
    button(prevButton, widgetText(QStringLiteral("scxPrevAppointment"), QStringLiteral("Previous appointment")));
    button(nextButton, widgetText(QStringLiteral("scxNextAppointment"), QStringLiteral("Next appointment")));
}

// The owner's displayText hook, when set, replaces the caption, and the times go before whatever
// it returns, as in "08:00-09:30 Meeting". The reference must be valid, since event() is
// dereferenced unchecked. paintEvents adds the arrows of continued bars afterwards.
QString Scheduler::Private::eventText(const SchedulerEventRef &ref, bool withTime) const
{
    const SchedulerEvent &e = *ref.event();
    QString text = q->displayText ? q->displayText(ref, e.caption) : e.caption;
    if (withTime && !e.allDay && !clockFaces())
        text = e.start.toString(QStringLiteral("hh:mm")) + QLatin1Char('-') + e.finish.toString(QStringLiteral("hh:mm"))
            + QLatin1Char(' ') + text;
    return text;
}

// The day and year views give false even when clocks are switched on, so the day view keeps its
// times as text.
bool Scheduler::Private::clockFaces() const
{
    return clocks
        && (view == SchedulerView::Week || view == SchedulerView::MultiWeek || view == SchedulerView::TimeLine);
}

// The counterpart of eventText: for an event with times asked for, either the text carries them or
// this returns them, not both. All-day events get neither.
std::vector<QDateTime> Scheduler::Private::clockTimes(const SchedulerEvent &event, bool withTime) const
{
    if (!withTime || event.allDay || !clockFaces())
        return {};
    return {event.start, event.finish};
}

void Scheduler::Private::paintEvents(QPainter &p, bool withTime, const QRectF &clip) const
{
    p.save();
    // setClipRect replaces the clip set by paint rather than narrowing it, so the content area has
    // to be intersected in again.
    p.setClipRect(clip.intersected(content));
    for (const SchedulerBox &box : drawn) {
        // The day view calls this twice over the same boxes, once for each band. The clip picks
        // the boxes of the band and cuts those scrolled partly out of it.
        if (!box.rect.intersects(clip))
            continue;
        // A box holds an index into the references, so `refs` and `drawn` must come from the same
        // layout.
        const SchedulerEventRef &ref = refs[std::size_t(box.event)];
        const SchedulerEvent &e = *ref.event();
        const QColor colour = schedulerColour(e.colour);
        const QColor fill = colour.isValid() ? colour : kEventDefault;
        const bool isSelected = std::find(selected.begin(), selected.end(), ref) != selected.end();
        p.setPen(QPen(isSelected ? Qt::black : fill.darker(150), isSelected ? 2 : 1));
        p.setBrush(fill);
        p.drawRoundedRect(box.rect, 2, 2);
        // qGray weighs the fill's brightness from 0 to 255. The default fill gives 215 and gets
        // black text, a dark blue of (0, 0, 128) gives 20 and gets white.
        p.setPen(qGray(fill.rgb()) < 128 ? Qt::white : Qt::black);
        QString text = eventText(ref, withTime);
        if (box.continuesBefore)
            text.prepend(QStringLiteral("◂ "));
        if (box.continuesAfter)
            text.append(QStringLiteral(" ▸"));
        // The clocks stand before the text, as high as a line of it.
        QRectF where = box.rect.adjusted(3, 1, -3, -1);
        // The smaller of the text line and the box decides: a font height of 16 in a box 20 high
        // gives min(14, 16), so a dial of 14 pixels.
        const double side = std::min<double>(p.fontMetrics().height() - 2, where.height() - 2);
        for (const QDateTime &time : clockTimes(e, withTime)) {
            // Below 5 pixels no clock is drawn and the text keeps the whole width. Otherwise each
            // clock moves the text's left edge by its side and 2 pixels, so two dials of 14 take
            // 32.
            if (side < 5)
                break;
            clock(p, QRectF(where.left(), where.top() + 1, side, side), time.time());
            where.setLeft(where.left() + side + 2);
        }
        p.drawText(where, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    p.restore();
}

void Scheduler::Private::paintDay(QPainter &p) const
{
    const QLocale locale = polish();
    const bool grouped = q->isGroupedByResource();
    // Columns run through the resources of one day before the next day: with 2 groups, column 3 is
    // the second day (3 / 2 = 1) and its second resource (3 % 2 = 1). Both divisions need `groups`
    // to be at least 1.
    for (int c = 0; c < dayG.days * groups; ++c) {
        const double x = dayG.rulerWidth + c * dayG.columnWidth;
        const QDate day = dayG.firstDay.addDays(c / groups);
        // The day's caption is drawn once, at its first resource column, and spans all of them.
        if (c % groups == 0)
            header(p, QRectF(x, 0, dayG.columnWidth * groups, 20), locale.toString(day, QStringLiteral("dddd d MMMM")));
        if (grouped)
            header(p, QRectF(x, 20, dayG.columnWidth, 20), groupName(c % groups));
    }
    // All-day row, then the time rows under the ruler.
    p.fillRect(QRectF(dayG.rulerWidth, dayG.headerHeight, content.width(), dayL.allDayHeight), kHeader.lighter(104));
    const double top = dayL.contentTop;
    const double rowHeight = dayL.rowHeight;
    const int rows = 24 * 60 / dayScale;
    // Starts at the row cut by the upper edge instead of at midnight: scrolled by 490 with rows 20
    // high it is row 24, drawn 10 pixels above the content top.
    for (int row = int(dayScroll / rowHeight); row < rows; ++row) {
        const double y = top + row * rowHeight - dayScroll;
        if (y > content.bottom())
            break;
        const int minutes = row * dayScale;
        const QDateTime at(dayG.firstDay, QTime(minutes / 60, minutes % 60));
        // The match is on the time of day alone, so the row is marked across all the day columns,
        // and a selected time has to equal the start of a row to show.
        if (cellTime.isValid() && cellTime.time() == at.time())
            p.fillRect(QRectF(dayG.rulerWidth, y, content.width(), rowHeight), kSelectedCell);
        p.setPen(kLine);
        p.drawLine(QPointF(dayG.rulerWidth, y), QPointF(content.right(), y));
        p.setPen(Qt::black);
        if (minutes % 60 == 0 || dayScale == 60)
            p.drawText(QRectF(0, y, dayG.rulerWidth - 4, rowHeight), Qt::AlignRight | Qt::AlignTop,
                       at.time().toString(QStringLiteral("HH:mm")));
    }
    p.setPen(kLine);
    // One line more than there are columns, for the right edge of the last.
    for (int c = 0; c <= dayG.days * groups; ++c) {
        const double x = dayG.rulerWidth + c * dayG.columnWidth;
        p.drawLine(QPointF(x, dayG.headerHeight), QPointF(x, content.bottom()));
    }
    // All-day events are drawn without times in their own band. The second call covers the hours
    // below, so a timed event scrolled upwards does not run into the all-day row.
    paintEvents(p, false, QRectF(0, dayG.headerHeight, content.width(), dayL.allDayHeight));
    paintEvents(p, true, QRectF(0, top, content.width(), content.height() - top));
}

void Scheduler::Private::paintWeeks(QPainter &p) const
{
    const QLocale locale = polish();
    // QLocale numbers the days from Monday as 1. The captions start with Monday, so they match the
    // cells only when firstDay is a Monday.
    for (int weekday = 0; weekday < 7; ++weekday)
        header(p, QRectF(weeksG.left + weekday * weeksG.cellWidth, 0, weeksG.cellWidth, weeksG.top),
               locale.dayName(weekday + 1, QLocale::LongFormat));
    for (int row = 0; row < weeksG.weeks * groups; ++row) {
        const double y = weeksG.top + row * weeksG.cellHeight;
        if (q->isGroupedByResource())
            header(p, QRectF(0, y, weeksG.left, weeksG.cellHeight), groupName(row % groups), true);
        for (int weekday = 0; weekday < 7; ++weekday) {
            // Each week takes one row per group: with 3 groups, row 4 is the second group of the
            // second week and starts 7 days after firstDay.
            const QDate day = weeksG.firstDay.addDays((row / groups) * 7 + weekday);
            const QRectF cell(weeksG.left + weekday * weeksG.cellWidth, y, weeksG.cellWidth, weeksG.cellHeight);
            p.fillRect(cell, day >= selFrom && day <= selTo ? kSelectedCell : QColor(Qt::white));
            p.setPen(kLine);
            p.drawRect(cell);
            p.setPen(day == QDate::currentDate() ? Qt::red : Qt::black);
            // The month is named on the first of a month and in the very first cell, so the reader
            // can tell which month the bare numbers belong to.
            p.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignTop,
                       day.day() == 1 || (row == 0 && weekday == 0) ? locale.toString(day, QStringLiteral("d MMM"))
                                                                    : QString::number(day.day()));
            // The row number already equals week * groups + group, which makes this the index
            // described at WeeksLayout.
            const int hiddenCount = weeksHidden[std::size_t(row) * 7 + std::size_t(weekday)];
            if (hiddenCount > 0)
                p.drawText(cell.adjusted(2, 0, -2, -1), Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("+%1").arg(hiddenCount));
        }
    }
    // Clocks need the times asked for too: clockTimes returns nothing otherwise, and eventText
    // leaves the written times out when clocks are shown.
    paintEvents(p, timesShown || clocks, QRectF(content));
}

void Scheduler::Private::paintYear(QPainter &p) const
{
    const QLocale locale = polish();
    const double left = yearG.left + yearG.monthCaptionWidth;
    // 37 columns hold the longest case: a month of 31 days that begins on a Sunday runs from
    // column 6 to column 36.
    for (int column = 0; column < 37; ++column)
        header(p, QRectF(left + column * yearG.dayWidth, 0, yearG.dayWidth, yearG.top),
               locale.dayName(column % 7 + 1, QLocale::NarrowFormat));
    for (int month = 1; month <= 12; ++month) {
        const double y = yearG.top + (month - 1) * yearG.monthHeight;
        header(p, QRectF(yearG.left, y, yearG.monthCaptionWidth, yearG.monthHeight),
               locale.standaloneMonthName(month, QLocale::ShortFormat));
        for (int column = 0; column < 37; ++column) {
            const QDate day = yearViewDayAt(yearG, month, column);
            const QRectF cell(left + column * yearG.dayWidth, y, yearG.dayWidth, yearG.monthHeight);
            // Cells before the first and after the last day of the month have no valid date and
            // take the header's colour. The rest are checked against the selection, both ends
            // included.
            p.fillRect(cell,
                       !day.isValid()                       ? kHeader
                           : day >= selFrom && day <= selTo ? kSelectedCell
                                                            : QColor(Qt::white));
            p.setPen(kLine);
            p.drawRect(cell);
            if (day.isValid()) {
                p.setPen(Qt::gray);
                p.drawText(cell.adjusted(1, 0, -1, 0), Qt::AlignRight | Qt::AlignBottom, QString::number(day.day()));
            }
        }
    }
    paintEvents(p, false, QRectF(content));
}

QString Scheduler::timeLineUnitCaption(const QDateTime &start) const
{
    const QLocale locale = polish();
    const QDate day = start.date();
    switch (d->unit) {
    case SchedulerTimeLineUnit::Hour: return start.time().toString(QStringLiteral("HH:mm"));
    case SchedulerTimeLineUnit::Day: break;
    case SchedulerTimeLineUnit::Week:
        // A week is captioned with its first and last day, such as 3.06–9.06, or below 60 pixels
        // with the number of its first day alone.
        return d->unitWidth < 60
            ? QString::number(day.day())
            : day.toString(QStringLiteral("d.MM")) + QChar(0x2013) + day.addDays(6).toString(QStringLiteral("d.MM"));
    }
    // A narrow day shows its number only.
    return locale.toString(day, d->unitWidth < 48 ? QStringLiteral("d") : QStringLiteral("ddd d"));
}

void Scheduler::Private::paintTimeLine(QPainter &p) const
{
    const QLocale locale = polish();
    const double left = lineG.left;
    const qint64 units = (lineFinish - lineG.start) / lineG.unitMsecs;
    // Dividing as double keeps the part of a unit: with days 60 pixels wide, noon of the first day
    // lies 30 pixels from the left edge.
    const auto xOf = [&](qint64 at) { return left + (at - lineG.start) / double(lineG.unitMsecs) * lineG.unitWidth; };
    // The month scale over the minor scale: each month from where it (or the line) starts.
    for (QDate month = schedulerDate(lineG.start); schedulerMsecs(month) < lineFinish;
         month = QDate(month.year(), month.month(), 1).addMonths(1)) {
        // The first month usually began before the line does, so its header is clamped to the left
        // edge. The right end is clamped to the content, which centres the caption in the part on
        // view.
        const double x = std::max(left, xOf(schedulerMsecs(month)));
        const double end = xOf(schedulerMsecs(QDate(month.year(), month.month(), 1).addMonths(1)));
        header(p, QRectF(x, 0, std::min(end, double(content.right())) - x, 20),
               locale.standaloneMonthName(month.month()) + QLatin1Char(' ') + QString::number(month.year()));
    }
    const qint64 selectionStart = schedulerMsecs(selFrom);
    // Midnight after the last selected day, making the selection a half-open period like the
    // events.
    const qint64 selectionFinish = schedulerMsecs(selTo.addDays(1));
    for (qint64 i = 0; i < units; ++i) {
        const qint64 at = lineG.start + i * lineG.unitMsecs;
        const QDateTime time = schedulerDateTime(at);
        const double x = left + i * lineG.unitWidth;
        header(p, QRectF(x, 20, lineG.unitWidth, 20), q->timeLineUnitCaption(time));
        // Any overlap marks the unit: selecting one Wednesday marks its 24 hours on an hour scale,
        // but the whole week on a week scale.
        if (at < selectionFinish && at + lineG.unitMsecs > selectionStart)
            p.fillRect(QRectF(x, lineG.top, lineG.unitWidth, lineL.rowTop.back() - lineG.top), kSelectedCell);
        p.setPen(kLine);
        p.drawLine(QPointF(x, lineG.top), QPointF(x, content.bottom()));
    }
    for (int group = 0; group < groups; ++group) {
        const double y = lineL.rowTop[std::size_t(group)];
        // The rows differ in height with their lanes. rowTop has one entry more than there are
        // groups, so the last group can read its bottom here.
        const double height = lineL.rowTop[std::size_t(group) + 1] - y;
        if (q->isGroupedByResource())
            header(p, QRectF(0, y, left, height), groupName(group), true);
        p.setPen(kLine);
        p.drawLine(QPointF(left, y + height), QPointF(content.right(), y + height));
    }
    paintEvents(p, timesShown || clocks, QRectF(left, lineG.top, content.width() - left, content.height() - lineG.top));
}

void Scheduler::Private::paintGhost(QPainter &p) const
{
    if (!dragging)
        return;
    // The outline starts from the event's laid-out rectangle and nothing is drawn when that is
    // empty.
    const QRect r = q->eventRect(pressHit.event);
    if (r.isEmpty())
        return;
    QPoint by = dragPos - pressPos;
    if (!betweenResources && view == SchedulerView::TimeLine)
        by.setY(0);   // the rows are the resources
    QRect ghost = r.translated(by);
    // While an end is dragged, the outline is the event's rectangle widened to take in the
    // pointer, so it never gets smaller than the event.
    if (drag == Drag::SizeStart || drag == Drag::SizeFinish)
        ghost = r.united(QRect(dragPos, QSize(1, 1)));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ghost);
}

}   // namespace vyn::widgets
