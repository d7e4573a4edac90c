// SPDX-License-Identifier: GPL-3.0-or-later
#include "GanttView.h"

#include "GanttLayout.h"
#include "Style.h"

#include <QDragMoveEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vyn::widgets {

namespace {

// Draws a Gantt chart and turns mouse, keyboard and drop input into changes of its events.
// Painting and hit testing read the same cached layout, built on demand by laidOut and dropped by
// changed, so what is drawn and what is hit agree. A press picks the event and the kind of drag,
// and the release applies the whole shift in days at once. The owner's callbacks can refuse an
// edit beforehand, and the change signals go out after the data has changed. Links hold event
// indices, so removing an event renumbers them.
const QColor kGanttLine(0xC8, 0xC8, 0xC8);
const QColor kGanttScale(0xE8, 0xEC, 0xF2);
const QColor kGanttBar(0x9D, 0xC3, 0xE6);
const QColor kGanttBarBorder(0x4A, 0x78, 0xA8);
const QColor kGanttLink(0x30, 0x30, 0x30);
constexpr double kGanttEdge = 4.0;     // a bar's edge, inside the bar
constexpr double kGanttLinkNear = 3;   // how near a link a point counts as on it
constexpr double kGanttMargin = 16;    // room for an arrow into a bar at the first day

enum class GanttDrag { None, Move, ResizeStart, ResizeFinish };

}   // namespace

struct GanttView::Private
{
    GanttView *q;
    std::vector<GanttEvent> events;
    std::vector<GanttLink> links;
    QDate firstDay = QDate::currentDate();
    int unitWidth = 80;
    bool majorVisible = true;
    bool minorVisible = true;
    const Style *content = nullptr;
    // Held by pointer and read at each paint, so the style has to stay alive while it is set.
    const Style *selection = nullptr;
    GanttOperations ops;
    bool hints = true;
    int minHintWidth = 0;
    int selected = -1;
    bool hideSelectionWithoutFocus = false;
    mutable std::optional<GanttLayout> layout;
    // Per field asked for, each value's first event: built at the first look-up, dropped when the
    // events change (a chart's links look up both ends of each).
    mutable QHash<QString, QHash<int, int>> byField;
    GanttDrag drag = GanttDrag::None;
    int dragEvent = -1;
    // The day under the pointer at the press, not the event's start, so a bar moves by as many
    // days as the pointer does.
    QDate dragFrom;
    QDate dragTo;
    QPointer<QLineEdit> editor;

    double scaleRowHeight() const { return q->fontMetrics().height() + 6; }
    double scaleHeight() const { return (majorVisible ? scaleRowHeight() : 0) + (minorVisible ? scaleRowHeight() : 0); }

    // With a font height of 16 a row is 28 high and, with the default margin of 4 above and below,
    // its bar 20.
    GanttGeometry geometry() const
    {
        GanttGeometry g;
        g.firstDay = firstDay;
        g.unitWidth = unitWidth;
        g.left = kGanttMargin;
        g.top = scaleHeight();
        g.rowHeight = q->fontMetrics().height() + 12;
        return g;
    }

    // Builds the layout at the first need after changed(). The reference holds only until the next
    // changed(), which resets it. Bars keep the order and number of the events, and paintBars
    // relies on that to index them.
    const GanttLayout &laidOut() const
    {
        if (!layout) {
            std::vector<GanttSpan> spans;
            spans.reserve(events.size());
            for (const GanttEvent &e : events)
                spans.push_back({e.start, e.finish});
            std::vector<GanttLinkRef> refs;
            refs.reserve(links.size());
            for (const GanttLink &l : links)
                refs.push_back({l.predecessor, l.successor});
            layout = layoutGantt(spans, refs, geometry());
        }
        return *layout;
    }

    // Needed after a change to anything the layout is made of: events, links, first day, unit
    // width, scale rows or font. A change of colour or selection needs only update().
    void changed()
    {
        layout.reset();
        q->update();
    }

    // Without a callback the edit is allowed. Creating has no event yet and passes -1.
    bool allowed(int event) const { return !q->beforeEditing || q->beforeEditing(event); }

    // Rounding down keeps days before the first one apart: at 80 pixels a day, x = 10 gives -0.075
    // and so the day before, while x = 100 gives 1.05 and the second day.
    QDate dayAt(double x) const
    {
        return firstDay.addDays(static_cast<qint64>(std::floor((x - kGanttMargin) / unitWidth)));
    }

    void removeEvent(int index);
    void paintScale(QPainter &p) const;
    void paintBars(QPainter &p) const;
    void paintLinks(QPainter &p) const;
    void openEditor(int event);
};

// Links to the event go first, so that those left need only be renumbered: removing event 2 drops
// a link from 2 to 3 and turns one from 1 to 4 into 1 to 3. The field index is dropped too, as the
// positions it holds have shifted.
void GanttView::Private::removeEvent(int index)
{
    events.erase(events.begin() + index);
    byField.clear();
    std::erase_if(links, [index](const GanttLink &l) { return l.predecessor == index || l.successor == index; });
    for (GanttLink &l : links) {
        l.predecessor -= l.predecessor > index ? 1 : 0;
        l.successor -= l.successor > index ? 1 : 0;
    }
    selected = -1;
    changed();
}

void GanttView::Private::paintScale(QPainter &p) const
{
    const double h = scaleRowHeight();
    // Rounded up and one more, so that the scale reaches the right edge even when a day is cut off
    // there.
    const int days = static_cast<int>(std::ceil(q->width() / static_cast<double>(unitWidth))) + 1;
    const double left = kGanttMargin;
    const QLocale polish(QLocale::Polish);
    double y = 0;
    if (majorVisible) {
        // Starts at the first of the month, which may lie before the chart. From 20 March at 80
        // pixels a day, March would begin 19 days to the left and is cut to the margin; it ends 12
        // days on, at 16 + 960 = 976.
        QDate month(firstDay.year(), firstDay.month(), 1);
        while (firstDay.daysTo(month) < days) {
            const double x0 = left + std::max(0.0, static_cast<double>(firstDay.daysTo(month)) * unitWidth);
            const double x1 = left + static_cast<double>(firstDay.daysTo(month.addMonths(1))) * unitWidth;
            const QRectF r(x0, y, x1 - x0, h);
            p.fillRect(r, kGanttScale);
            p.setPen(kGanttLine);
            p.drawRect(r);
            p.setPen(q->palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       polish.standaloneMonthName(month.month()) + u' ' + QString::number(month.year()));
            month = month.addMonths(1);
        }
        y += h;
    }
    if (minorVisible) {
        for (int i = 0; i < days; ++i) {
            const QRectF r(left + i * static_cast<double>(unitWidth), y, unitWidth, h);
            p.fillRect(r, kGanttScale);
            p.setPen(kGanttLine);
            p.drawRect(r);
            p.setPen(q->palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter, QString::number(firstDay.addDays(i).day()));
        }
    }
}

void GanttView::Private::paintBars(QPainter &p) const
{
    const GanttLayout &l = laidOut();
    const QColor selectedColour = selection && selection->background().isValid()
        ? selection->background()
        : q->palette().color(QPalette::Highlight);
    for (size_t i = 0; i < events.size(); ++i) {
        const QRectF &r = l.bars[i];
        // selectionShown may also ask for focus, so the highlight can go while the event stays
        // selected.
        const bool isSelected = static_cast<int>(i) == selected && q->selectionShown();
        p.setPen(kGanttBarBorder);
        p.setBrush(isSelected ? selectedColour : kGanttBar);
        p.drawRect(r);
        // Values outside 0 to 100 are cut so that the strip stays within the bar: 25 on a bar 200
        // wide draws 50.
        const int completion = std::clamp(events[i].completion, 0, 100);
        if (completion > 0)
            p.fillRect(QRectF(r.left(), r.bottom() - 3, r.width() * completion / 100.0, 3), kGanttBarBorder);
        p.setPen(q->palette().color(QPalette::WindowText));
        // Shortened to the bar's width less the 4 pixels kept free on both sides; the max keeps a
        // narrow bar from asking for a negative width.
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   q->fontMetrics().elidedText(events[i].caption, Qt::ElideRight, std::max(0, int(r.width()) - 8)));
    }
}

void GanttView::Private::paintLinks(QPainter &p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGanttLink, 1));
    for (const GanttLinkPath &path : laidOut().links) {
        QPainterPath line(path.points.front());
        for (size_t i = 1; i < path.points.size(); ++i)
            line.lineTo(path.points[i]);
        // Reset on each pass, since the arrowhead below sets a solid brush that would otherwise
        // fill the next link's path.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        const QPointF tip = path.points.back();
        p.setBrush(kGanttLink);
        // The head can point right for all links: the last piece of a path runs left to right and
        // is at least linkStep long, which leaves room for the head's 5 pixels.
        p.drawPolygon(QPolygonF({tip, tip + QPointF(-5, -3), tip + QPointF(-5, 3)}));
    }
    p.restore();
}

void GanttView::Private::openEditor(int event)
{
    const QRect r = q->barRect(event).toAlignedRect();
    editor = new QLineEdit(events[event].caption, q);   // owned by the view, deleted when done
    // At least 120 wide, so that a short bar can still be edited: a bar of 40 gets 80 more, one of
    // 200 none.
    editor->setGeometry(r.adjusted(0, 0, std::max(0, 120 - r.width()), 0));
    QObject::connect(editor, &QLineEdit::editingFinished, q, [this, event] {
        if (!editor)
            return;
        if (event < static_cast<int>(events.size()))
            events[event].caption = editor->text();
        editor->deleteLater();
        Q_EMIT q->eventChanged(event);
        changed();
    });
    editor->show();
    editor->setFocus();
}

GanttView::GanttView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->q = this;
    // Drag events arrive only when drops are accepted, and strong focus lets a click or Tab bring
    // the Delete key here.
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

GanttView::~GanttView() = default;

// Links hold indices into the old events, so they go as well; add links after the events they
// join.
void GanttView::setEvents(std::vector<GanttEvent> events)
{
    d->events = std::move(events);
    d->byField.clear();
    d->links.clear();
    d->selected = -1;
    d->changed();
}

const std::vector<GanttEvent> &GanttView::events() const
{
    return d->events;
}

// Appends, so that indices held by links and the selection stay valid.
int GanttView::addEvent(const GanttEvent &event)
{
    d->events.push_back(event);
    // The new event may carry a value that an earlier look-up did not find.
    d->byField.clear();
    d->changed();
    return static_cast<int>(d->events.size()) - 1;
}

// A link with an end out of range is ignored without notice, which keeps the stored indices within
// the events.
void GanttView::addLink(int predecessor, int successor)
{
    const int count = static_cast<int>(d->events.size());
    if (predecessor < 0 || successor < 0 || predecessor >= count || successor >= count)
        return;
    d->links.push_back({predecessor, successor});
    d->changed();
}

const std::vector<GanttLink> &GanttView::links() const
{
    return d->links;
}

void GanttView::clear()
{
    setEvents({});
}

// Builds the index of a field on its first look-up and answers from it afterwards. If events 0 and
// 3 both carry 7, the walk writes 3, then 0 over it, and 0 is the answer. A value not found gives
// -1.
int GanttView::findByField(const QString &field, int value) const
{
    auto index = d->byField.find(field);
    if (index == d->byField.end()) {
        index = d->byField.insert(field, {});
        for (size_t i = d->events.size(); i-- > 0;) {
            const auto it = d->events[i].fields.constFind(field);
            if (it != d->events[i].fields.cend())
                index->insert(*it, static_cast<int>(i));   // from the last, so that the first stays
        }
    }
    return index->value(value, -1);
}

QDate GanttView::firstDay() const
{
    return d->firstDay;
}

void GanttView::setFirstDay(const QDate &day)
{
    d->firstDay = day;
    d->changed();
}

int GanttView::unitWidth() const
{
    return d->unitWidth;
}

void GanttView::setUnitWidth(int pixels)
{
    // The lower bound also keeps dayAt from dividing by zero.
    d->unitWidth = std::clamp(pixels, 10, 400);
    d->changed();
}

bool GanttView::majorScaleVisible() const
{
    return d->majorVisible;
}

void GanttView::setMajorScaleVisible(bool visible)
{
    d->majorVisible = visible;
    d->changed();
}

bool GanttView::minorScaleVisible() const
{
    return d->minorVisible;
}

void GanttView::setMinorScaleVisible(bool visible)
{
    d->minorVisible = visible;
    d->changed();
}

// The font sets the heights of scale and rows, so the layout has to be dropped too. A null style
// leaves the earlier font and palette in place.
void GanttView::setContentStyle(const Style *style)
{
    d->content = style;
    if (style) {
        setFont(style->font);
        QPalette pal = palette();
        if (style->background().isValid())
            pal.setColor(QPalette::Base, style->background());
        if (style->foreground().isValid())
            pal.setColor(QPalette::WindowText, style->foreground());
        setPalette(pal);
    }
    d->changed();
}

void GanttView::setSelectionStyle(const Style *style)
{
    d->selection = style;
    update();
}

GanttOperations GanttView::operations() const
{
    return d->ops;
}

void GanttView::setOperations(const GanttOperations &operations)
{
    d->ops = operations;
}

bool GanttView::hintsEnabled() const
{
    return d->hints;
}

void GanttView::setHintsEnabled(bool on)
{
    d->hints = on;
    if (!on)
        QToolTip::hideText();
}

int GanttView::minimumHintWidth() const
{
    return d->minHintWidth;
}

void GanttView::setMinimumHintWidth(int pixels)
{
    d->minHintWidth = std::max(0, pixels);
}

// The event's own hint goes before the text made of caption and dates; hintText, if set, has the
// last word on either.
QString GanttView::hintFor(int event) const
{
    if (event < 0 || event >= static_cast<int>(d->events.size()))
        return {};
    const GanttEvent &e = d->events[event];
    const QLocale polish(QLocale::Polish);
    const QString own = !e.hint.isEmpty() ? e.hint
                                          : e.caption + u'\n' + polish.toString(e.start, QLocale::ShortFormat)
            + QStringLiteral(" – ") + polish.toString(e.finish, QLocale::ShortFormat);
    return hintText ? hintText(event, own) : own;
}

bool GanttView::hidesSelectionWithoutFocus() const
{
    return d->hideSelectionWithoutFocus;
}

void GanttView::setHidesSelectionWithoutFocus(bool on)
{
    d->hideSelectionWithoutFocus = on;
    update();
}

bool GanttView::selectionShown() const
{
    return d->selected >= 0 && (!d->hideSelectionWithoutFocus || hasFocus());
}

// selectionShown can depend on focus, so the bars are redrawn when it comes or goes.
void GanttView::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void GanttView::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

int GanttView::selectedEvent() const
{
    return d->selected;
}

// An index out of range clears the selection. Choosing the present event again emits nothing, so
// an owner may call this from its own selectionChanged handler without looping.
void GanttView::selectEvent(int event)
{
    const int next = event >= 0 && event < static_cast<int>(d->events.size()) ? event : -1;
    if (next == d->selected)
        return;
    d->selected = next;
    update();
    Q_EMIT selectionChanged(next);
}

QRectF GanttView::barRect(int event) const
{
    const GanttLayout &l = d->laidOut();
    return event >= 0 && event < static_cast<int>(l.bars.size()) ? l.bars[event] : QRectF();
}

// Searches by the stored index, since the layout can leave links out and positions need not match.
std::vector<QPointF> GanttView::linkPath(int link) const
{
    for (const GanttLinkPath &path : d->laidOut().links)
        if (path.link == link)
            return path.points;
    return {};
}

// Tries the scale, then bars, then links, and the first match wins, so a point where a link
// crosses a bar counts as the bar. The day is filled in even over empty space, which creating an
// event relies on.
GanttHit GanttView::hitTest(const QPoint &point) const
{
    GanttHit hit;
    const QPointF p(point);
    hit.day = d->dayAt(p.x());
    if (p.y() < d->scaleHeight()) {
        hit.kind = GanttHitKind::Scale;
        return hit;
    }
    const GanttLayout &l = d->laidOut();
    for (size_t i = 0; i < l.bars.size(); ++i) {
        const QRectF &r = l.bars[i];
        if (!r.contains(p))
            continue;
        hit.event = static_cast<int>(i);
        // A third of the width at most, so that a narrow bar keeps a middle to grab: 4 pixels give
        // edges of about 1.3, while 12 or more give the full 4.
        const double edge = std::min(kGanttEdge, r.width() / 3);
        hit.kind = p.x() < r.left() + edge ? GanttHitKind::BarStartEdge
            : p.x() > r.right() - edge     ? GanttHitKind::BarFinishEdge
                                           : GanttHitKind::Bar;
        return hit;
    }
    for (const GanttLinkPath &path : l.links) {
        if (ganttDistanceToPath(path.points, p) <= kGanttLinkNear) {
            hit.kind = GanttHitKind::Link;
            hit.link = path.link;
            return hit;
        }
    }
    return hit;
}

// The hint is escaped before its newlines become line breaks; the other way round the breaks would
// show up as text.
bool GanttView::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    const auto *help = static_cast<QHelpEvent *>(e);
    const GanttHit hit = hitTest(help->pos());
    if (!hit.atBar()) {
        QToolTip::hideText();
        return true;
    }
    // The owner is asked first: its answer may switch the hints back on.
    const QString text = hintFor(hit.event).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    if (!d->hints) {
        QToolTip::hideText();
        return true;
    }
    // The width is filled in before the text, so a percent sign and digit inside the hint are not
    // taken for a placeholder.
    QToolTip::showText(
        help->globalPos(),
        QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>").arg(d->minHintWidth).arg(text), this);
    return true;
}

void GanttView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // Painted back to front: links come last and stay visible where they cross bars.
    d->paintScale(p);
    d->paintBars(p);
    d->paintLinks(p);
}

void GanttView::mousePressEvent(QMouseEvent *event)
{
    const GanttHit hit = hitTest(event->position().toPoint());
    // When the owner answers false the press ends here, with no selection, drag or clicked signal.
    if (mousePress && !mousePress(hit, event->button())) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    selectEvent(hit.event);
    // Clears what an earlier press left, since the branches below may set no drag.
    d->drag = GanttDrag::None;
    if (hit.atBar()) {
        const bool edge = hit.kind == GanttHitKind::BarStartEdge || hit.kind == GanttHitKind::BarFinishEdge;
        if (edge && d->ops.resize)
            d->drag = hit.kind == GanttHitKind::BarStartEdge ? GanttDrag::ResizeStart : GanttDrag::ResizeFinish;
        else if (!edge && d->ops.move)
            d->drag = GanttDrag::Move;
        d->dragEvent = hit.event;
        d->dragFrom = hit.day;
        d->dragTo = hit.day;
    }
    Q_EMIT clicked(hit);
}

void GanttView::mouseMoveEvent(QMouseEvent *event)
{
    if (d->drag != GanttDrag::None)
        d->dragTo = d->dayAt(event->position().x());
}

void GanttView::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->drag == GanttDrag::None || event->button() != Qt::LeftButton)
        return;
    // The drag ends before the checks below, so a refused or empty one leaves nothing pending.
    const GanttDrag drag = std::exchange(d->drag, GanttDrag::None);
    d->dragTo = d->dayAt(event->position().x());
    const qint64 shift = d->dragFrom.daysTo(d->dragTo);
    // The owner is asked last, and only about a drag that would shift something. The events may
    // have been replaced since the press, hence the range check.
    if (shift == 0 || d->dragEvent >= static_cast<int>(d->events.size()) || !d->allowed(d->dragEvent))
        return;
    GanttEvent &e = d->events[d->dragEvent];
    if (drag == GanttDrag::Move) {
        e.start = e.start.addDays(shift);
        e.finish = e.finish.addDays(shift);
    } else if (drag == GanttDrag::ResizeStart) {
        // The start stops at the finish: 3 to 6 May with the start dragged 5 days on becomes 6 to
        // 6 May, an event of no days, drawn at minimumWidth.
        e.start = std::min(e.start.addDays(shift), e.finish);
    } else {
        e.finish = std::max(e.finish.addDays(shift), e.start);
    }
    d->changed();
    Q_EMIT eventChanged(d->dragEvent);
}

void GanttView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const GanttHit hit = hitTest(event->position().toPoint());
    if (mousePress && !mousePress(hit, event->button()))
        return;
    if (event->button() != Qt::LeftButton)
        return;
    selectEvent(hit.event);
    if (hit.atBar()) {
        // The owner is asked even when in-place editing is off.
        if (d->allowed(hit.event) && d->ops.inPlaceEdit)
            d->openEditor(hit.event);
        return;
    }
    if (hit.kind == GanttHitKind::None && d->ops.create && d->allowed(-1)) {
        // One day long, as the finish is the first day after the event.
        const int added = addEvent({QString(), hit.day, hit.day.addDays(1), 0, {}, QString()});
        Q_EMIT eventCreated(added);
    }
}

// Delete with an event selected is used up here even when the removal is refused; other keys go to
// the base class.
void GanttView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete || d->selected < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int victim = d->selected;
    if (!d->ops.remove || !d->allowed(victim))
        return;
    d->removeEvent(victim);
    // This is the former index, which by now belongs to the following event, if there is one.
    Q_EMIT eventDeleted(victim);
}

// Qt sends moves and the drop only once the enter is accepted, so both events put the same
// question to dragOver.
void GanttView::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void GanttView::dragMoveEvent(QDragMoveEvent *event)
{
    if (dragOver && dragOver(event->mimeData(), hitTest(event->position().toPoint())))
        event->acceptProposedAction();
    else
        event->ignore();
}

// dragOver is not asked again; the handler gets the hit at the final position, and without a
// handler the drop is refused.
void GanttView::dropEvent(QDropEvent *event)
{
    if (!drop) {
        event->ignore();
        return;
    }
    drop(event->mimeData(), hitTest(event->position().toPoint()));
    event->acceptProposedAction();
}

}   // namespace vyn::widgets
