// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler: views, dates, layout, selection, hit test, the mouse and the owner's hooks.
#include "Scheduler.h"

#include "SchedulerDateNavigator.h"
#include "SchedulerPrivate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace vyn::widgets {

namespace {

// The width in pixels kept free at the right for the date navigator and the control box. The
// layout, timeLineViewportWidth and resizeEvent each subtract it, so the views and those widgets
// don't overlap.
constexpr int kRightColumn = 190;
constexpr int kMaxDayColumns = 7;
// A press at most this many pixels from a bar's edge starts resizing instead of moving.
constexpr int kEdge = 4;
// The minutes per row that setDayTimeScale accepts; it ignores other values.
const int kScales[] = {60, 30, 15, 10, 6, 5};

// Qt counts Monday as 1 and Sunday as 7, so a Wednesday (3) goes back two days and a Monday stays.
QDate mondayOf(const QDate &date)
{
    return date.addDays(-(date.dayOfWeek() - 1));
}

// Whether a view draws event times: the day view always, the year view never, the others when shown.
bool timesIn(SchedulerView view, bool shown)
{
    return view == SchedulerView::Day || (shown && view != SchedulerView::Year);
}

}   // namespace

Scheduler::Private::Private(Scheduler *owner)
    : q(owner),
      selFrom(QDate::currentDate()),
      selTo(QDate::currentDate()),
      timeLineStart(schedulerMsecs(QDate::currentDate()))
{}

// ---- layout ----

void Scheduler::Private::changed()
{
    // The flag is set even between beginUpdate and endUpdate. Only the repaint waits, so a getter
    // that calls ensureLayout in between still works with fresh geometry.
    dirty = true;
    if (updates == 0)
        q->update();
}

void Scheduler::Private::ensureLayout()
{
    if (dirty)
        relayout();
}

// The event's group within the current resource page, or -1 when its resource is on another page,
// which makes relayout leave the event out. With 3 resources per page on page 1, resource index 4
// gives group 1 and index 7 gives 4, which is out of range. Without resources everything belongs
// to group 0.
int Scheduler::Private::groupOf(const SchedulerEvent &event) const
{
    if (groups <= 1 && !q->isGroupedByResource())
        return 0;
    const int index = storage->resourceIndex(event.resourceId) - page * perPage;
    return index >= 0 && index < groups ? index : -1;
}

// The group counts from the start of the current page and isn't checked against its end, so
// callers must pass one below groups. A negative group or an ungrouped view gives an invalid
// variant.
QVariant Scheduler::Private::resourceId(int group) const
{
    if (!q->isGroupedByResource() || group < 0)
        return {};
    return storage->resources()[std::size_t(page * perPage + group)].id;
}

QString Scheduler::Private::groupName(int group) const
{
    if (!q->isGroupedByResource() || group < 0)
        return {};
    return storage->resources()[std::size_t(page * perPage + group)].name;
}

// Length of one time line unit. The hour unit is really the configured time step: a step of 30
// gives 1,800,000 ms.
qint64 Scheduler::Private::unitMsecs() const
{
    switch (unit) {
    case SchedulerTimeLineUnit::Hour: return timeStep * 60000LL;
    case SchedulerTimeLineUnit::Day: break;
    case SchedulerTimeLineUnit::Week: return 7 * kSchedulerDayMsecs;
    }
    return kSchedulerDayMsecs;
}

// The time the line really begins at. For week units it snaps back to Monday (a Thursday goes back
// three days), while timeLineStart keeps the unsnapped value, so another unit starts from the
// exact day again.
qint64 Scheduler::Private::lineStart() const
{
    if (unit != SchedulerTimeLineUnit::Week)
        return timeLineStart;
    const QDate day = schedulerDate(timeLineStart);
    return schedulerMsecs(day.addDays(1 - day.dayOfWeek()));
}

// Length of the cell under a pointer in the current view. finishDrag adds it to a cell's start to
// reach the cell's end.
qint64 Scheduler::Private::cellMsecs() const
{
    if (view == SchedulerView::Day)
        return dayScale * 60000LL;
    return view == SchedulerView::TimeLine ? unitMsecs() : kSchedulerDayMsecs;
}

// Both ends count, so equal dates give 1 column and the 10th to the 12th give 3. A longer
// selection shows its first seven days.
int Scheduler::Private::dayCount() const
{
    return std::clamp(int(selFrom.daysTo(selTo)) + 1, 1, kMaxDayColumns);
}

void Scheduler::Private::relayout()
{
    // Cleared before the work starts: layoutNavigation calls firstVisibleDate and lastVisibleDate,
    // which call ensureLayout, and a flag still set would recurse without end.
    dirty = false;
    content = QRect(0, 0, std::max(1, q->width() - kRightColumn), q->height());
    // Must be settled before the event loop, because groupOf compares against it. The last page
    // may hold fewer groups: 7 resources at 3 per page leave 7 - 6 = 1 on page 2.
    groups = 1;
    if (q->isGroupedByResource())
        groups = std::clamp(int(storage->resources().size()) - page * perPage, 1, perPage);
    // refs and spans are filled in step, one entry each per shown event. The index in
    // SchedulerBox::event is later used on refs, so adding to one list without the other would
    // make boxes point at the wrong events.
    refs.clear();
    spans.clear();
    if (storage)
        for (const SchedulerEventRef &ref : storage->events()) {
            const SchedulerEvent &e = *ref.event();
            const int group = groupOf(e);
            if (group < 0)
                continue;
            refs.push_back(ref);
            // An event without a valid finish becomes a span of zero length at its start.
            spans.push_back({schedulerMsecs(e.start),
                             e.finish.isValid() ? schedulerMsecs(e.finish) : schedulerMsecs(e.start), group, e.allDay});
        }
    switch (view) {
    case SchedulerView::Day: layoutDay(); break;
    case SchedulerView::Week: layoutWeeks(false); break;
    case SchedulerView::MultiWeek: layoutWeeks(true); break;
    case SchedulerView::Year: layoutYear(); break;
    case SchedulerView::TimeLine: layoutTimeLine(); break;
    }
    // Comes last because it reads the visible dates and the geometry that the view's layout has
    // just set.
    layoutNavigation();
}

void Scheduler::Private::layoutNavigation()
{
    // Empty rectangles mean no button. The targets may keep old values then, which does no harm
    // because an empty rectangle contains no point.
    prevButton = nextButton = QRect();
    if (!navButtons || view == SchedulerView::Year)
        return;
    const qint64 first = schedulerMsecs(q->firstVisibleDate());
    const qint64 end = schedulerMsecs(q->lastVisibleDate().addDays(1));
    bool before = false, after = false;
    for (const SchedulerSpan &e : spans) {
        // Looks for the latest start among events that end before the visible period, and below
        // for the earliest start after it. Adding 1 ms to the start keeps an event of zero length
        // lying exactly on the first visible instant from counting as earlier.
        if (std::max(e.finish, e.start + 1) <= first && (!before || e.start > prevTarget)) {
            prevTarget = e.start;
            before = true;
        }
        if (e.start >= end && (!after || e.start < nextTarget)) {
            nextTarget = e.start;
            after = true;
        }
    }
    const int top = view == SchedulerView::Day ? int(dayL.contentTop)
        : view == SchedulerView::TimeLine      ? int(lineG.top)
                                               : int(weeksG.top);
    // At most 160 pixels high and centred below the header: with a content height of 600 and a top
    // of 40, y is 40 + (600 - 40 - 160) / 2 = 240.
    const int height = std::min(160, content.height() - top);
    const int y = top + (content.height() - top - height) / 2;
    const int left = view == SchedulerView::Day ? int(dayG.rulerWidth)
        : view == SchedulerView::TimeLine       ? int(lineG.left)
                                                : int(weeksG.left);
    if (before)
        prevButton = QRect(left, y, 18, height);
    if (after)
        nextButton = QRect(content.right() - 18, y, 18, height);
}

void Scheduler::Private::layoutDay()
{
    dayG = DayViewGeometry{};
    dayG.firstDay = selFrom;
    dayG.days = dayCount();
    dayG.groups = groups;
    dayG.scaleMinutes = dayScale;
    dayG.headerHeight = q->isGroupedByResource() ? 40 : 20;
    // Each day is split into one column per group, and a column doesn't shrink below 20 pixels.
    dayG.columnWidth = std::max(20.0, (content.width() - dayG.rulerWidth) / (dayG.days * groups));
    dayG.fitHeight = dayFits ? content.height() : 0;
    dayL = layoutDayView(spans, dayG);
    const double visible = content.height() - dayL.contentTop;
    // A negative offset means that nothing has scrolled yet, and the view then opens at 8:00. At
    // 30 minutes a row that is 16 rows. It has to wait until here because the row height comes
    // from layoutDayView.
    if (dayScroll < 0)
        dayScroll = 8 * 60.0 / dayScale * dayL.rowHeight;
    // The one place that limits the offset, so the wheel and goToDate may set it too far in either
    // direction and leave the correction to the next layout.
    dayScroll = std::clamp(dayScroll, 0.0, std::max(0.0, dayL.contentHeight - visible));
    // All-day boxes stay in place and timed ones are shifted by the scroll offset. The loop works
    // on copies, so dayL.timed keeps its unscrolled positions while drawn holds widget coordinates
    // for hitTest and eventRect.
    drawn = dayL.allDay;
    for (SchedulerBox box : dayL.timed) {
        box.rect.translate(0, -dayScroll);
        drawn.push_back(box);
    }
}

void Scheduler::Private::layoutWeeks(bool multi)
{
    weeksG = WeeksGeometry{};
    weeksG.firstDay = mondayOf(selFrom);
    // Counts the weeks touched, from Monday to Monday: a selection from a Wednesday to the next
    // Tuesday has Mondays 7 days apart, so 7 / 7 + 1 = 2 weeks.
    weeksG.weeks = multi ? std::max(1, int(weeksG.firstDay.daysTo(mondayOf(selTo))) / 7 + 1) : 1;
    weeksG.groups = groups;
    weeksG.left = q->isGroupedByResource() ? 100 : 0;
    weeksG.top = 20;
    weeksG.cellWidth = std::max(20.0, (content.width() - weeksG.left) / 7);
    weeksG.cellHeight = std::max(30.0, (content.height() - weeksG.top) / (weeksG.weeks * groups));
    // The qualification is needed: inside this class the plain name finds the member function,
    // which hides the free one.
    WeeksLayout l = vyn::widgets::layoutWeeks(spans, weeksG);
    drawn = std::move(l.boxes);
    weeksHidden = std::move(l.hidden);
}

void Scheduler::Private::layoutYear()
{
    yearG = YearGeometry{};
    yearG.year = selFrom.year();
    yearG.top = 20;
    yearG.dayWidth = std::max(8.0, (content.width() - yearG.monthCaptionWidth) / 37);
    yearG.monthHeight = std::max(16.0, (content.height() - yearG.top) / 12);
    drawn = vyn::widgets::layoutYear(spans, yearG);
}

void Scheduler::Private::layoutTimeLine()
{
    lineG = TimeLineGeometry{};
    lineG.start = lineStart();
    lineG.unitMsecs = unitMsecs();
    lineG.unitWidth = unitWidth;
    lineG.groups = groups;
    // Must match the 120 that timeLineViewportWidth subtracts, or the number of visible units
    // would no longer fit the drawn area.
    lineG.left = q->isGroupedByResource() ? 120 : 0;
    lineG.top = 40;
    // Counts whole units, at least one: a viewport of 610 pixels with units of 100 gives 6, and
    // the cut-off seventh doesn't count as visible. The result is exclusive, the first instant
    // after the line.
    lineFinish = lineG.start + std::max(1, q->timeLineViewportWidth() / unitWidth) * lineG.unitMsecs;
    lineL = vyn::widgets::layoutTimeLine(spans, lineG, lineFinish);
    drawn = lineL.boxes;
}

// ---- hit test ----

SchedulerHit Scheduler::Private::cellAt(const QPoint &pt) const
{
    // Finds the cell, header or ruler under a point and ignores events; hitTest puts those on top.
    // Points outside the content, such as in the right column, return the default hit.
    SchedulerHit hit;
    if (!content.contains(pt))
        return hit;
    const double x = pt.x(), y = pt.y();
    switch (view) {
    case SchedulerView::Day: {
        // Days are the outer order and groups the inner one: with 3 groups, column 5 is day 5 / 3
        // = 1 and group 5 % 3 = 2. The page offset then turns the group into an index among all
        // resources.
        const int column = int((x - dayG.rulerWidth) / dayG.columnWidth);
        if (x >= dayG.rulerWidth && column < dayG.days * groups) {
            hit.resource = q->isGroupedByResource() ? column % groups + page * perPage : -1;
            const QDate day = dayG.firstDay.addDays(column / groups);
            hit.time = QDateTime(day, QTime(0, 0));
        }
        if (y < dayG.headerHeight) {
            // A grouped header is 40 pixels high, and its lower 20 count as the resource row.
            hit.kind = q->isGroupedByResource() && y >= 20 ? SchedulerHitKind::Resource : SchedulerHitKind::Header;
        } else if (y < dayL.contentTop) {
            hit.kind = hit.time.isValid() ? SchedulerHitKind::AllDayCell : SchedulerHitKind::None;
        } else {
            // Adding the offset undoes the shift made in layoutDay. 340 pixels into the content at
            // 20 a row is row 17, which at 30 minutes means 8:30.
            const int row = int((y - dayL.contentTop + dayScroll) / dayL.rowHeight);
            // Over the time ruler there is no column and so no date, and the first day stands in
            // to give the hit a time.
            const QDate day = hit.time.isValid() ? hit.time.date() : dayG.firstDay;
            hit.time = QDateTime(day, QTime(0, 0)).addSecs(qint64(row) * dayScale * 60);
            hit.kind = x < dayG.rulerWidth ? SchedulerHitKind::TimeRuler : SchedulerHitKind::TimeCell;
        }
        return hit;
    }
    case SchedulerView::Week:
    case SchedulerView::MultiWeek: {
        if (y < weeksG.top) {
            hit.kind = SchedulerHitKind::Header;
            return hit;
        }
        // Here weeks are the outer order and groups the inner one: with 3 groups, row 4 is group 1
        // of week 1.
        const int row = int((y - weeksG.top) / weeksG.cellHeight);
        const int group = row % groups;
        hit.resource = q->isGroupedByResource() ? group + page * perPage : -1;
        if (x < weeksG.left) {
            hit.kind = SchedulerHitKind::Resource;
            return hit;
        }
        // The limit keeps a rounding result of 7 at the right edge from running into the next
        // week.
        const int weekday = std::min(6, int((x - weeksG.left) / weeksG.cellWidth));
        hit.kind = SchedulerHitKind::TimeCell;
        hit.time = QDateTime(weeksG.firstDay.addDays((row / groups) * 7 + weekday), QTime(0, 0));
        return hit;
    }
    case SchedulerView::Year: {
        if (y < yearG.top || x < yearG.left + yearG.monthCaptionWidth) {
            hit.kind = SchedulerHitKind::Header;
            return hit;
        }
        const int month = int((y - yearG.top) / yearG.monthHeight) + 1;
        // The row can come out past December at the lower edge. An invalid day leaves the hit
        // without kind or time.
        const QDate day = month <= 12
            ? yearViewDayAt(yearG, month, int((x - yearG.left - yearG.monthCaptionWidth) / yearG.dayWidth))
            : QDate();
        if (day.isValid()) {
            hit.kind = SchedulerHitKind::TimeCell;
            hit.time = QDateTime(day, QTime(0, 0));
        }
        return hit;
    }
    case SchedulerView::TimeLine: {
        if (y < lineG.top) {
            hit.kind = SchedulerHitKind::Header;
            return hit;
        }
        // Rows can differ in height, so the row is the last one whose top isn't below the point:
        // tops of 40, 100 and 180 with y = 120 give row 1. The check after it turns away points
        // outside the rows.
        const auto row = std::upper_bound(lineL.rowTop.begin(), lineL.rowTop.end(), y) - lineL.rowTop.begin() - 1;
        if (row < 0 || row >= groups)
            return hit;
        hit.resource = q->isGroupedByResource() ? int(row) + page * perPage : -1;
        if (x < lineG.left) {
            hit.kind = SchedulerHitKind::Resource;
            return hit;
        }
        const qint64 unitIndex = qint64((x - lineG.left) / lineG.unitWidth);
        hit.kind = SchedulerHitKind::TimeCell;
        hit.time = schedulerDateTime(lineG.start + unitIndex * lineG.unitMsecs);
        return hit;
    }
    }
    return hit;
}

// ---- selection of days ----

void Scheduler::Private::setSelection(const QDate &from, const QDate &to)
{
    // The dates may come in either order and are stored sorted, so the other methods can rely on
    // selFrom not being after selTo.
    const QDate a = std::min(from, to), b = std::max(from, to);
    const bool moved = a != selFrom || b != selTo;
    selFrom = a;
    selTo = b;
    // A clicked time belongs to the old selection. Clearing it makes selectionStart fall back to
    // midnight of the first day, so a caller that wants a time must set it after this call.
    cellTime = QDateTime();
    navigator->setSelection(a, b);
    changed();
    // Emitted last, when dates, navigator and dirty flag already agree, and not at all when the
    // same days are selected again.
    if (moved)
        Q_EMIT q->periodChanged();
}

bool Scheduler::Private::acceptsDrop(const QMimeData *data, const QPoint &point) const
{
    // Without a hook every drop is refused.
    return q->beforeDrop && q->beforeDrop(data, q->hitTest(point));
}

// ---- Scheduler ----

Scheduler::Scheduler(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    setObjectName(QStringLiteral("Scheduler"));
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->navigator = new SchedulerDateNavigator(this);
    d->navigator->setSelection(d->selFrom, d->selTo);
    connect(d->navigator, &SchedulerDateNavigator::daysSelected, this,
            [this](const QDate &from, const QDate &to) { selectDays(from, to, true); });
    connect(d->navigator, &SchedulerDateNavigator::monthsChanged, this, &Scheduler::periodChanged);
}

Scheduler::~Scheduler() = default;

void Scheduler::setStorage(SchedulerAggregateStorage *storage)
{
    // Cuts the connections from the old storage, whose changes would otherwise go on clearing this
    // view's selection.
    if (d->storage)
        disconnect(d->storage, nullptr, this, nullptr);
    d->storage = storage;
    if (storage)
        connect(storage, &SchedulerAggregateStorage::changed, this, [this] {
            // Any change in the storage drops the selected references, and listeners hear about it
            // only if something was selected.
            if (!d->selected.empty()) {
                d->selected.clear();
                Q_EMIT eventSelectionChanged({});
            }
            d->changed();
        });
    d->changed();
}

SchedulerAggregateStorage *Scheduler::storage() const
{
    return d->storage;
}

SchedulerView Scheduler::activeView() const
{
    return d->view;
}

void Scheduler::setActiveView(SchedulerView view)
{
    if (view == d->view)
        return;
    d->view = view;
    // The time line has a start of its own that may lie far from the selection, so entering this
    // view brings it back to the first selected day.
    if (view == SchedulerView::TimeLine)
        d->timeLineStart = schedulerMsecs(d->selFrom);
    d->changed();
    Q_EMIT viewTypeChanged(view);
}

void Scheduler::goToDate(const QDate &date)
{
    if (!date.isValid())
        return;
    d->timeLineStart = schedulerMsecs(date);
    d->setSelection(date, date);
}

void Scheduler::goToDate(const QDateTime &time, SchedulerView view)
{
    setActiveView(view);
    goToDate(time.date());
    // Has to follow goToDate, whose setSelection clears the cell time.
    d->cellTime = time;
    // Puts the time at the top of the view: 9:30 at 30 minutes a row is 19 rows down. The next
    // layout limits the value near the end of the day.
    if (view == SchedulerView::Day)
        d->dayScroll = time.time().msecsSinceStartOfDay() / (d->dayScale * 60000.0) * d->dayL.rowHeight;
    d->changed();
}

void Scheduler::setDayViewFitsContentHeight(bool on)
{
    if (d->dayFits == on)
        return;
    d->dayFits = on;
    d->changed();
}

bool Scheduler::dayViewFitsContentHeight() const
{
    return d->dayFits;
}

double Scheduler::dayRowHeight() const
{
    d->ensureLayout();
    return d->dayL.rowHeight;
}

void Scheduler::setEventTimesShown(bool on)
{
    if (d->timesShown == on)
        return;
    d->timesShown = on;
    // The times don't enter the layout, so a repaint is enough.
    update();
}

bool Scheduler::eventTimesShown() const
{
    return d->timesShown;
}

void Scheduler::setEventTimesAsClocks(bool on)
{
    if (d->clocks == on)
        return;
    d->clocks = on;
    update();
}

bool Scheduler::eventTimesAsClocks() const
{
    return d->clocks;
}

QString Scheduler::eventText(const SchedulerEventRef &event) const
{
    if (!event.isValid())
        return QString();
    // Asking for clocks counts as asking for times, even when eventTimesShown is off.
    return d->eventText(event, timesIn(d->view, d->timesShown || d->clocks));
}

std::vector<QDateTime> Scheduler::eventClocks(const SchedulerEventRef &event) const
{
    if (!event.isValid())
        return {};
    return d->clockTimes(*event.event(), timesIn(d->view, d->timesShown || d->clocks));
}

void Scheduler::goToDate(const QDate &date, SchedulerGoToMode mode)
{
    if (!date.isValid())
        return;
    switch (mode) {
    case SchedulerGoToMode::Day: goToDate(QDateTime(date, QTime(0, 0)), SchedulerView::Day); break;
    case SchedulerGoToMode::Week: goToDate(QDateTime(date, QTime(0, 0)), SchedulerView::Week); break;
    case SchedulerGoToMode::Month: goToDate(QDateTime(date, QTime(0, 0)), SchedulerView::MultiWeek); break;
    case SchedulerGoToMode::WorkWeek: {
        // A Sunday belongs to the week before it: 1 - 7 goes back six days to its Monday. Five
        // days are then selected, few enough for selectDays to stay in the day view.
        const QDate monday = date.addDays(1 - date.dayOfWeek());
        goToDate(QDateTime(monday, QTime(0, 0)), SchedulerView::Day);
        selectDays(monday, monday.addDays(4));
        break;
    }
    }
}

void Scheduler::selectDays(const QDate &from, const QDate &to, bool makeVisible)
{
    if (!from.isValid() || !to.isValid())
        return;
    // Counts both ends, so the 1st to the 8th is 8 days, one more than the day and week views can
    // show, and the view switches to several weeks.
    const qint64 span = std::abs(from.daysTo(to)) + 1;
    if (span > 7 && (d->view == SchedulerView::Week || d->view == SchedulerView::Day)) {
        d->view = SchedulerView::MultiWeek;
        d->changed();
        Q_EMIT viewTypeChanged(d->view);
    }
    const qint64 start = schedulerMsecs(std::min(from, to));
    // Without makeVisible the time line stays where it is as long as the new start lies on it.
    // lineFinish is exclusive, so a start exactly there scrolls.
    if (makeVisible || start < d->lineStart() || start >= d->lineFinish)
        d->timeLineStart = start;
    d->setSelection(from, to);
}

QDate Scheduler::selectedFirstDay() const
{
    return d->selFrom;
}

QDate Scheduler::selectedLastDay() const
{
    return d->selTo;
}

QDateTime Scheduler::selectionStart() const
{
    return d->cellTime.isValid() ? d->cellTime : QDateTime(d->selFrom, QTime(0, 0));
}

QDate Scheduler::firstVisibleDate() const
{
    // The week views answer from weeksG, which is current only after a layout.
    d->ensureLayout();
    switch (d->view) {
    case SchedulerView::Day: return d->selFrom;
    case SchedulerView::Week:
    case SchedulerView::MultiWeek: return d->weeksG.firstDay;
    case SchedulerView::Year: return QDate(d->selFrom.year(), 1, 1);
    case SchedulerView::TimeLine: return schedulerDate(d->lineStart());
    }
    return {};
}

QDate Scheduler::lastVisibleDate() const
{
    d->ensureLayout();
    switch (d->view) {
    case SchedulerView::Day: return d->selFrom.addDays(d->dayCount() - 1);
    case SchedulerView::Week:
    case SchedulerView::MultiWeek: return d->weeksG.firstDay.addDays(qint64(d->weeksG.weeks) * 7 - 1);
    case SchedulerView::Year: return QDate(d->selFrom.year(), 12, 31);
    // The finish is exclusive: a line ending at midnight of the 8th has the 7th as its last day,
    // so one millisecond is taken off.
    case SchedulerView::TimeLine: return schedulerDate(d->lineFinish - 1);
    }
    return {};
}

int Scheduler::yearViewYear() const
{
    return d->selFrom.year();
}

QDateTime Scheduler::timeLineVisibleStart() const
{
    return schedulerDateTime(d->lineStart());
}

QDateTime Scheduler::timeLineVisibleFinish() const
{
    // Repeats the unit count of layoutTimeLine but from the current settings, without needing a
    // layout. Change both together.
    const qint64 units = std::max(1, timeLineViewportWidth() / d->unitWidth);
    return schedulerDateTime(d->lineStart() + units * d->unitMsecs());
}

int Scheduler::timeLineViewportWidth() const
{
    return std::max(1, width() - kRightColumn - (isGroupedByResource() ? 120 : 0));
}

int Scheduler::dayTimeScale() const
{
    return d->dayScale;
}

void Scheduler::setDayTimeScale(int minutes)
{
    if (std::find(std::begin(kScales), std::end(kScales), minutes) == std::end(kScales))
        return;
    // Keeps the same time at the top across the change: 320 pixels at 20 a row and 30 minutes are
    // 480 minutes, which at 15 minutes become 640 pixels. The -1 keeps the state in which nothing
    // has scrolled, so the view still opens at 8:00.
    const double time = d->dayScroll < 0 ? -1 : d->dayScroll / d->dayL.rowHeight * d->dayScale;
    d->dayScale = minutes;
    if (time >= 0)
        d->dayScroll = time / minutes * d->dayL.rowHeight;
    d->changed();
}

int Scheduler::timeLineUnitWidth() const
{
    return d->unitWidth;
}

void Scheduler::setTimeLineUnitWidth(int pixels)
{
    // The lower limit also protects the divisions by this width.
    d->unitWidth = std::clamp(pixels, 15, 360);
    d->changed();
}

SchedulerTimeLineUnit Scheduler::timeLineUnit() const
{
    return d->unit;
}

void Scheduler::setTimeLineUnit(SchedulerTimeLineUnit unit)
{
    d->unit = unit;
    d->changed();
}

int Scheduler::timeLineTimeStep() const
{
    return d->timeStep;
}

void Scheduler::setTimeLineTimeStep(int minutes)
{
    d->timeStep = std::clamp(minutes, 1, 1440);
    d->changed();
}

void Scheduler::setNavigationButtonsVisible(bool visible)
{
    d->navButtons = visible;
    d->changed();
}

bool Scheduler::navigationButtonsVisible() const
{
    return d->navButtons;
}

QRect Scheduler::navigationButtonRect(bool next) const
{
    d->ensureLayout();
    return next ? d->nextButton : d->prevButton;
}

SchedulerDateNavigator *Scheduler::dateNavigator() const
{
    return d->navigator;
}

void Scheduler::setDateNavigatorVisible(bool visible)
{
    d->navigatorVisible = visible;
    d->navigator->setVisible(visible);
    // Places the control box anew, since it moves up when the navigator is hidden. The handler
    // doesn't use its argument, so null is fine.
    resizeEvent(nullptr);
}

void Scheduler::setControlBox(QWidget *box)
{
    d->controlBox = box;
    if (box) {
        // The scheduler becomes the box's Qt parent and deletes it along with itself. setParent
        // also hides a widget, hence the show below.
        box->setParent(this);
        box->show();
    }
    resizeEvent(nullptr);
}

int Scheduler::resourcesPerPage() const
{
    return d->perPage;
}

void Scheduler::setResourcesPerPage(int count)
{
    // At least 1, because setResourcePage divides by it. Page numbers depend on the page size, so
    // the view returns to the first page.
    d->perPage = std::max(1, count);
    d->page = 0;
    d->changed();
}

int Scheduler::resourcePage() const
{
    return d->page;
}

void Scheduler::setResourcePage(int page)
{
    const int count = d->storage ? int(d->storage->resources().size()) : 0;
    // The last page is (count - 1) / perPage: 7 resources at 3 per page give 2. Without resources
    // and with 1 per page the quotient is -1, which the inner maximum lifts to 0.
    d->page = std::clamp(page, 0, std::max(0, (count - 1) / d->perPage));
    d->changed();
}

bool Scheduler::isGroupedByResource() const
{
    return d->storage && !d->storage->resources().empty();
}

void Scheduler::setMoveBetweenResources(bool on)
{
    d->betweenResources = on;
}

bool Scheduler::moveBetweenResources() const
{
    return d->betweenResources;
}

void Scheduler::beginUpdate()
{
    ++d->updates;
}

void Scheduler::endUpdate()
{
    // Calls may nest, and the repaint comes with the outermost endUpdate. One without a matching
    // beginUpdate does nothing.
    if (d->updates > 0 && --d->updates == 0)
        d->changed();
}

void Scheduler::fullRefresh()
{
    // Resources may have been removed, leaving the current page past the end, where resourceId and
    // groupName would read outside the list. This has to come before relayout.
    if (d->storage && d->page * d->perPage >= int(d->storage->resources().size()))
        d->page = 0;
    d->relayout();
    if (d->updates == 0)
        update();
}

// ---- events ----

std::vector<SchedulerEventRef> Scheduler::selectedEvents() const
{
    return d->selected;
}

void Scheduler::selectEvent(const SchedulerEventRef &event, bool add)
{
    if (!add)
        d->selected.clear();
    if (event.isValid() && std::find(d->selected.begin(), d->selected.end(), event) == d->selected.end())
        d->selected.push_back(event);
    update();
    // Sent on every call, even when nothing changed. With several events selected it carries the
    // one selected first.
    Q_EMIT eventSelectionChanged(d->selected.empty() ? SchedulerEventRef{} : d->selected.front());
}

void Scheduler::clearEventSelection()
{
    if (d->selected.empty())
        return;
    d->selected.clear();
    update();
    Q_EMIT eventSelectionChanged({});
}

QRect Scheduler::eventRect(const SchedulerEventRef &event) const
{
    d->ensureLayout();
    // An event can have several boxes. The first one that shows is returned, cut to the content;
    // an event scrolled out of view gives an empty rectangle.
    for (const SchedulerBox &box : d->drawn)
        if (d->refs[std::size_t(box.event)] == event && d->content.intersects(box.rect.toRect()))
            return box.rect.toRect().intersected(d->content);
    return {};
}

SchedulerHit Scheduler::hitTest(const QPoint &point) const
{
    d->ensureLayout();
    SchedulerHit hit = d->cellAt(point);
    // Goes backwards because later boxes are painted over earlier ones. The time and resource
    // found by cellAt stay in the hit, and finishDrag relies on that to know where in the bar the
    // press was.
    for (auto it = d->drawn.rbegin(); it != d->drawn.rend(); ++it)
        if (it->rect.contains(point) && d->content.contains(point)) {
            hit.kind = SchedulerHitKind::Event;
            hit.event = d->refs[std::size_t(it->event)];
            break;
        }
    return hit;
}

const SchedulerHit &Scheduler::activeHitTest() const
{
    return d->active;
}

QString Scheduler::hintFor(const SchedulerEventRef &event) const
{
    const SchedulerEvent *e = event.event();
    if (!e)
        return {};
    const QString own = eventHint(*e);
    return hintText ? hintText(event, own) : own;
}

QString Scheduler::eventHint(const SchedulerEvent &event)
{
    if (!event.hint.isEmpty())
        return event.hint;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    return event.caption + QLatin1Char('\n') + event.start.toString(format) + QStringLiteral(" - ")
        + event.finish.toString(format);
}

void Scheduler::setContentMenu(QMenu *menu)
{
    d->contentMenu = menu;
}

void Scheduler::setEventMenu(QMenu *menu)
{
    d->eventMenu = menu;
}

void Scheduler::setTimeRulerMenu(QMenu *menu)
{
    d->rulerMenu = menu;
}

// ---- Qt events ----

bool Scheduler::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const SchedulerHit hit = hitTest(help->pos());
        if (hit.atEvent())
            QToolTip::showText(help->globalPos(), hintFor(hit.event), this);
        else
            QToolTip::hideText();
        // Tells Qt the tooltip is handled even over empty space, so the base class doesn't show
        // one of its own.
        return true;
    }
    return QWidget::event(event);
}

void Scheduler::paintEvent(QPaintEvent *)
{
    d->ensureLayout();
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    d->paint(p);
}

void Scheduler::resizeEvent(QResizeEvent *)
{
    const int left = width() - kRightColumn + 4;
    int top = 4;
    if (d->navigatorVisible) {
        const QSize size = d->navigator->sizeHint();
        d->navigator->setGeometry(left, top, size.width(), std::min(size.height(), height() - 8));
        top += size.height() + 4;
    }
    if (d->controlBox)
        d->controlBox->setGeometry(left, top, kRightColumn - 8, std::max(0, height() - top - 4));
    d->changed();
}

void Scheduler::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Recorded before the button is checked, so activeHitTest is also right after a press with
    // another button.
    d->active = hitTest(pos);
    d->pressPos = pos;
    d->pressHit = d->active;
    d->drag = Private::Drag::None;
    d->dragging = false;
    d->dragRefused = false;
    if (event->button() != Qt::LeftButton)
        return;
    // The buttons lie over the content, so they are tried before events and cells.
    for (const auto &[button, target] :
         {std::pair(d->prevButton, d->prevTarget), std::pair(d->nextButton, d->nextTarget)})
        if (button.contains(pos)) {
            goToDate(schedulerDate(target));
            return;
        }
    if (!d->active.atEvent()) {
        clearEventSelection();
        if (d->active.atTimeCell())
            d->cellTime = d->active.time;
        update();
        return;
    }
    // A plain press selects this event alone, even out of several. With Ctrl it is added, and one
    // already selected leaves the selection unchanged.
    if (!(event->modifiers() & Qt::ControlModifier)
        || std::find(d->selected.begin(), d->selected.end(), d->active.event) == d->selected.end())
        selectEvent(d->active.event, event->modifiers() & Qt::ControlModifier);
    const QRect r = eventRect(d->active.event);
    // Timed bars in the day view run downwards, so their start and finish are the top and bottom
    // edges. All other bars, the all-day ones included, run from left to right.
    const bool vertical = d->view == SchedulerView::Day && d->active.time.isValid()
        && d->active.kind != SchedulerHitKind::AllDayCell && pos.y() > d->dayL.contentTop;
    const int a = vertical ? pos.y() - r.top() : pos.x() - r.left();
    const int b = vertical ? r.bottom() - pos.y() : r.right() - pos.x();
    // The start is tested first, so on a bar too narrow for both edges the start wins.
    d->drag = a <= kEdge ? Private::Drag::SizeStart : b <= kEdge ? Private::Drag::SizeFinish : Private::Drag::Move;
}

void Scheduler::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (d->drag == Private::Drag::None || !(event->buttons() & Qt::LeftButton) || d->dragRefused)
        return;
    if (!d->dragging) {
        if ((pos - d->pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        const auto &hook = d->drag == Private::Drag::Move ? beforeDrag : beforeSizing;
        // The hook is asked once, when the pointer has moved far enough to count as a drag. A
        // refusal, or a missing hook, holds until the button is released.
        if (!hook || !hook(d->pressHit.event)) {
            d->dragRefused = true;
            return;
        }
        d->dragging = true;
    }
    d->dragPos = pos;
    update();
}

void Scheduler::Private::finishDrag(const QPoint &point)
{
    // cellAt and not hitTest, because only the time and resource matter here, not an event that
    // happens to lie under the pointer.
    const SchedulerHit hit = cellAt(point);
    const SchedulerEvent *e = pressHit.event.event();
    if (!e || !hit.time.isValid() || !pressHit.time.isValid())
        return;
    // The whole event shifts by the distance between the pressed and the released cell: from 9:00
    // to 10:30 moves both ends by 90 minutes, wherever the bar was gripped. The event itself isn't
    // changed here; the signal passes the new times to the owner.
    const qint64 delta = pressHit.time.msecsTo(hit.time);
    if (drag == Drag::Move)
        Q_EMIT q->eventDragged(pressHit.event, e->start.addMSecs(delta), e->finish.addMSecs(delta),
                               betweenResources ? hit.resource : pressHit.resource);
    else if (drag == Drag::SizeStart)
        Q_EMIT q->eventSized(pressHit.event, std::min(hit.time, e->finish), e->finish);
    else
        Q_EMIT q->eventSized(pressHit.event, e->start, std::max(hit.time.addMSecs(cellMsecs()), e->start));
}

void Scheduler::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before the flags are reset. dragEnded also follows a refused drag, but not a plain
    // click.
    const bool attempted = d->dragging || d->dragRefused;
    if (d->dragging)
        d->finishDrag(event->position().toPoint());
    d->drag = Private::Drag::None;
    d->dragging = false;
    d->dragRefused = false;
    if (attempted) {
        update();
        Q_EMIT dragEnded();
    }
}

void Scheduler::mouseDoubleClickEvent(QMouseEvent *event)
{
    d->active = hitTest(event->position().toPoint());
    Q_EMIT doubleClicked(d->active);
}

void Scheduler::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 for one notch of a common wheel, positive when turned away from the user,
    // which here leads to earlier times. A smaller turn gives 0 and is ignored.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    switch (d->view) {
    case SchedulerView::Day:
        d->dayScroll -= steps * 3 * d->dayL.rowHeight;
        d->changed();
        break;
    case SchedulerView::TimeLine:
        d->timeLineStart -= steps * d->unitMsecs();
        d->changed();
        Q_EMIT scaleScrolled();
        break;
    case SchedulerView::Week:
    case SchedulerView::MultiWeek:
        // Both ends move by whole weeks, so the selection keeps its length and weekdays.
        selectDays(d->selFrom.addDays(-7 * steps), d->selTo.addDays(-7 * steps), true);
        break;
    case SchedulerView::Year: selectDays(d->selFrom.addYears(-steps), d->selFrom.addYears(-steps), true); break;
    }
}

void Scheduler::contextMenuEvent(QContextMenuEvent *event)
{
    d->active = hitTest(event->pos());
    QMenu *menu = d->contentMenu;
    if (d->active.atEvent()) {
        // A right click on a selected event keeps a multiple selection for the menu; on any other
        // event it selects that one alone.
        if (std::find(d->selected.begin(), d->selected.end(), d->active.event) == d->selected.end())
            selectEvent(d->active.event);
        // Replaces the content menu even when no event menu is set, so an event then shows none.
        // The time ruler, by contrast, falls back to the content menu.
        menu = d->eventMenu;
    } else if (d->active.kind == SchedulerHitKind::TimeRuler && d->rulerMenu) {
        menu = d->rulerMenu;
    }
    if (menu)
        menu->popup(event->globalPos());
}

void Scheduler::keyPressEvent(QKeyEvent *event)
{
    const bool edit = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (edit && !d->selected.empty()) {
        // Without a hook nothing is edited. The key is used up either way, while with no selection
        // it goes on to the base class.
        if (beforeEditing && beforeEditing(d->selected.front()))
            Q_EMIT editRequested(d->selected.front());
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        // The view removes nothing itself: the hook gets the event selected first, and its result
        // isn't used here.
        if (beforeDeleting && !d->selected.empty())
            beforeDeleting(d->selected.front());
        return;
    }
    QWidget::keyPressEvent(event);
}

void Scheduler::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void Scheduler::dragMoveEvent(QDragMoveEvent *event)
{
    // Asked again at every move, since the answer may depend on what lies under the pointer.
    if (d->acceptsDrop(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Scheduler::dropEvent(QDropEvent *event)
{
    // Taken before the hook runs, so the signal reports the target as it was at the moment of the
    // drop, even if the hook changes the view.
    const SchedulerHit hit = hitTest(event->position().toPoint());
    if (!d->acceptsDrop(event->mimeData(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT externalDropped(event->mimeData(), hit);
}

}   // namespace vyn::widgets
