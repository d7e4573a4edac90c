// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler's inner state, shared by its units (logic and painting).

#include "Scheduler.h"
#include "SchedulerLayout.h"

#include <QPointer>

class QMimeData;
class QPainter;

namespace vyn::widgets {

struct Scheduler::Private
{
    explicit Private(Scheduler *owner);

    Scheduler *q;
    QPointer<SchedulerAggregateStorage> storage;
    SchedulerView view = SchedulerView::Day;
    QDate selFrom;
    QDate selTo;
    QDateTime cellTime;   // the selected time cell (day view), invalid when none
    int dayScale = 30;
    bool timesShown = false;   // the week, multi-week and time-line views draw event times
    bool clocks = false;       // ... as clock faces
    bool dayFits = false;      // the day view's rows grow to fill its height
    int unitWidth = 60;
    SchedulerTimeLineUnit unit = SchedulerTimeLineUnit::Day;
    int timeStep = 60;   // minutes of an hour-scale unit
    qint64 timeLineStart = 0;
    double dayScroll = -1;   // < 0: scroll to 8:00 on the next layout
    SchedulerDateNavigator *navigator = nullptr;
    QPointer<QWidget> controlBox;
    bool navigatorVisible = true;
    int perPage = 10;
    int page = 0;
    bool betweenResources = true;
    int updates = 0;
    bool dirty = true;
    std::vector<SchedulerEventRef> selected;
    SchedulerHit active;
    QPointer<QMenu> contentMenu;
    QPointer<QMenu> eventMenu;
    QPointer<QMenu> rulerMenu;

    // The navigation buttons: the nearest event start before and after the days shown.
    bool navButtons = true;
    qint64 prevTarget = 0;
    qint64 nextTarget = 0;
    QRect prevButton;
    QRect nextButton;

    // The laid-out view.
    std::vector<SchedulerEventRef> refs;
    std::vector<SchedulerSpan> spans;
    std::vector<SchedulerBox> drawn;
    QRect content;
    int groups = 1;
    DayViewGeometry dayG;
    DayViewLayout dayL;
    WeeksGeometry weeksG;
    std::vector<int> weeksHidden;
    YearGeometry yearG;
    TimeLineGeometry lineG;
    TimeLineLayout lineL;
    qint64 lineFinish = 0;

    // A drag of an event with the mouse.
    enum class Drag { None, Move, SizeStart, SizeFinish };
    Drag drag = Drag::None;
    bool dragging = false;
    bool dragRefused = false;
    QPoint pressPos;
    SchedulerHit pressHit;
    QPoint dragPos;

    void changed();
    void relayout();
    void ensureLayout();
    void layoutDay();
    void layoutWeeks(bool multi);
    void layoutYear();
    void layoutTimeLine();
    void layoutNavigation();
    int groupOf(const SchedulerEvent &event) const;
    QVariant resourceId(int group) const;
    QString groupName(int group) const;
    qint64 unitMsecs() const;
    // Where the time line starts: a week unit starts on the Monday of its week.
    qint64 lineStart() const;
    // The length of a time cell of the active view (a stretched end takes a whole one).
    qint64 cellMsecs() const;
    int dayCount() const;
    SchedulerHit cellAt(const QPoint &point) const;
    void setSelection(const QDate &from, const QDate &to);
    void finishDrag(const QPoint &point);
    bool acceptsDrop(const QMimeData *data, const QPoint &point) const;

    // Painting (SchedulerPainting.cpp).
    void paint(QPainter &p) const;
    void paintDay(QPainter &p) const;
    void paintWeeks(QPainter &p) const;
    void paintYear(QPainter &p) const;
    void paintTimeLine(QPainter &p) const;
    void paintEvents(QPainter &p, bool withTime, const QRectF &clip) const;
    // The text drawn in an event: the owner's display text, its times first when asked (not for
    // an all-day event), the marks of a bar continued from or to another row.
    QString eventText(const SchedulerEventRef &ref, bool withTime) const;
    // Whether the active view shows event times as clock faces.
    bool clockFaces() const;
    // The times drawn as clocks of an event whose times are shown: its start and finish, or none.
    std::vector<QDateTime> clockTimes(const SchedulerEvent &event, bool withTime) const;
    void paintGhost(QPainter &p) const;
    void paintNavigation(QPainter &p) const;
};

}   // namespace vyn::widgets
