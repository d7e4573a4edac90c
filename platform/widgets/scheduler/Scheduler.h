// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler: the events of an aggregate storage in one of five views, with the date navigator
// and a control box (a widget of the owner's) at the right.
//
// - Day: one column per selected day (and per resource when grouped), the time ruler at the left
//   (60, 30, 15, 10, 6 or 5 minutes a row) and the all-day row above.
// - Week: the seven days of the week of the first selected day; Multi-week: the weeks of the
//   selected days (selecting more than seven days in the week view switches to it).
// - Year: the twelve months of the first selected day's year.
// - Time line: time to the right from the first selected day, a month scale over a week, day or
//   hour scale, `timeLineUnitWidth` pixels (15 to 360) a unit, a row per resource; an hour unit
//   spans `timeLineTimeStep` minutes (60), a week unit Monday to Sunday (the line starts on the
//   Monday of the first selected day's week). Resource captions may hold line breaks.
// Resources are shown `resourcesPerPage` at a time (10); events of resources on other pages wait.
//
// Selecting, hints, the hit test and the owner's menus work in every view. Moving and resizing an
// event with the mouse and dropping something from outside first ask the owner's "before" hook:
// without a hook, or when it answers false, nothing happens. The scheduler writes no data: it
// reports the new period (eventDragged, eventSized) and the owner writes it. A moved event keeps
// its resource unless moving between resources is on. A drop is offered to the owner wherever it
// falls: the hit says what is under the pointer (a cell or an event with its time and resource,
// a resource caption, or nothing).
//
// Changes between beginUpdate and endUpdate repaint once, at the last endUpdate.

#include "SchedulerStorage.h"
#include "vynwidgets_export.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QMimeData;

namespace vyn::widgets {

class SchedulerDateNavigator;

enum class SchedulerView { Day, Week, MultiWeek, Year, TimeLine };
enum class SchedulerTimeLineUnit { Hour, Day, Week };
// Where a calendar's go-to-date dialog goes: the day in the day view, its week, the weeks of its
// month, or its work week (Monday to Friday in the day view).
enum class SchedulerGoToMode { Day, Week, Month, WorkWeek };

enum class SchedulerHitKind { None, TimeCell, AllDayCell, Event, Resource, TimeRuler, Header };

struct SchedulerHit
{
    SchedulerHitKind kind = SchedulerHitKind::None;
    QDateTime time;      // the cell's start (also under an event)
    int resource = -1;   // index into the storage's resources; -1 when not grouped
    SchedulerEventRef event;

    bool atTimeCell() const { return kind == SchedulerHitKind::TimeCell || kind == SchedulerHitKind::AllDayCell; }
    bool atEvent() const { return kind == SchedulerHitKind::Event; }
};

class VYNWIDGETS_EXPORT Scheduler : public QWidget
{
    Q_OBJECT
public:
    explicit Scheduler(QWidget *parent = nullptr);
    ~Scheduler() override;

    void setStorage(SchedulerAggregateStorage *storage);
    SchedulerAggregateStorage *storage() const;

    // ---- views and dates ----
    SchedulerView activeView() const;
    void setActiveView(SchedulerView view);
    // Selects the day and shows it in the current view (or in `view`).
    void goToDate(const QDate &date);
    void goToDate(const QDateTime &time, SchedulerView view);
    void goToDate(const QDate &date, SchedulerGoToMode mode);
    // Selects the days; makeVisible also moves the time line's start to `from`.
    void selectDays(const QDate &from, const QDate &to, bool makeVisible = true);
    QDate selectedFirstDay() const;
    QDate selectedLastDay() const;
    // The start of the selected time cell, or of the first selected day.
    QDateTime selectionStart() const;
    // The first and last days the active view shows.
    QDate firstVisibleDate() const;
    QDate lastVisibleDate() const;
    int yearViewYear() const;
    QDateTime timeLineVisibleStart() const;
    QDateTime timeLineVisibleFinish() const;
    // The width the time line's units are drawn in (without the resource captions).
    int timeLineViewportWidth() const;

    int dayTimeScale() const;
    void setDayTimeScale(int minutes);
    int timeLineUnitWidth() const;
    void setTimeLineUnitWidth(int pixels);
    SchedulerTimeLineUnit timeLineUnit() const;
    void setTimeLineUnit(SchedulerTimeLineUnit unit);
    // The minor scale's caption of the unit that starts then: a week its Monday's day (and its
    // Sunday's when wide), a day its number (and weekday when wide), an hour its time.
    QString timeLineUnitCaption(const QDateTime &start) const;
    // The minutes of one unit of the hour scale (1 to 1440).
    int timeLineTimeStep() const;
    void setTimeLineTimeStep(int minutes);

    // The buttons at the edges that go to the nearest event before or after the days shown
    // (texts "scxPrevAppointment", "scxNextAppointment"); shown by default in every view but the
    // year view. The rectangle of one (empty when not shown).
    void setNavigationButtonsVisible(bool visible);
    bool navigationButtonsVisible() const;
    QRect navigationButtonRect(bool next) const;

    SchedulerDateNavigator *dateNavigator() const;
    void setDateNavigatorVisible(bool visible);
    // A widget of the owner's shown under the date navigator.
    void setControlBox(QWidget *box);

    // ---- resources ----
    int resourcesPerPage() const;
    void setResourcesPerPage(int count);
    int resourcePage() const;
    void setResourcePage(int page);
    bool isGroupedByResource() const;
    // Whether a moved event takes the resource under the pointer (on by default); off, it stays
    // in its own resource and only its time changes.
    void setMoveBetweenResources(bool on);
    bool moveBetweenResources() const;

    // Whether the week, multi-week and time-line views draw an event's start and finish times
    // before its text (off by default; the day view always does).
    void setEventTimesShown(bool on);
    bool eventTimesShown() const;
    // Whether the week, multi-week and time-line views show a timed event's start and finish as
    // two clock faces before its text instead of as text (off by default); times shown as clocks
    // are shown whatever eventTimesShown says. The day view keeps its times as text, the year view
    // shows none.
    void setEventTimesAsClocks(bool on);
    bool eventTimesAsClocks() const;
    // The times the active view draws as clocks in the event (its start and finish), or none.
    std::vector<QDateTime> eventClocks(const SchedulerEventRef &event) const;
    // Whether the day view's time-ruler rows grow so the 24 hours fill its height when they
    // would leave it partly empty (off by default; rows never shrink below their height).
    void setDayViewFitsContentHeight(bool on);
    bool dayViewFitsContentHeight() const;
    // The height of one time-ruler row of the day view as last laid out.
    double dayRowHeight() const;
    // The text the active view draws in the event.
    QString eventText(const SchedulerEventRef &event) const;

    // ---- repainting ----
    void beginUpdate();
    void endUpdate();
    // Lays everything out again from the storage.
    void fullRefresh();

    // ---- events ----
    std::vector<SchedulerEventRef> selectedEvents() const;
    void selectEvent(const SchedulerEventRef &event, bool add = false);
    void clearEventSelection();
    // Where the first piece of an event is drawn (empty when not shown).
    QRect eventRect(const SchedulerEventRef &event) const;
    SchedulerHit hitTest(const QPoint &point) const;
    // The hit test at the last mouse press or context menu.
    const SchedulerHit &activeHitTest() const;
    // The hint of an event: its own hint or its caption with its period.
    static QString eventHint(const SchedulerEvent &event);
    // The hint shown for an event: the owner's hintText hook given eventHint, or eventHint itself.
    QString hintFor(const SchedulerEventRef &event) const;

    // ---- the owner's hooks (false refuses; no hook refuses) ----
    std::function<bool(const SchedulerEventRef &)> beforeEditing;
    std::function<bool(const SchedulerEventRef &)> beforeDrag;
    std::function<bool(const SchedulerEventRef &)> beforeSizing;
    std::function<bool(const QMimeData *, const SchedulerHit &)> beforeDrop;
    // The hint of an event from the owner, given the scheduler's own (eventHint).
    std::function<QString(const SchedulerEventRef &, const QString &)> hintText;
    // The text drawn in an event from the owner, given its caption.
    std::function<QString(const SchedulerEventRef &, const QString &)> displayText;
    // The Delete key over the selected events: the scheduler deletes nothing itself; the owner's
    // hook gets the first selected event (and may delete it).
    std::function<bool(const SchedulerEventRef &)> beforeDeleting;

    // ---- the owner's menus (none by default) ----
    void setContentMenu(QMenu *menu);
    void setEventMenu(QMenu *menu);
    void setTimeRulerMenu(QMenu *menu);

Q_SIGNALS:
    void viewTypeChanged(vyn::widgets::SchedulerView view);
    // The selected days or the months of the navigator changed.
    void periodChanged();
    // The time line was scrolled.
    void scaleScrolled();
    void eventSelectionChanged(const vyn::widgets::SchedulerEventRef &event);
    void doubleClicked(const vyn::widgets::SchedulerHit &hit);
    void editRequested(const vyn::widgets::SchedulerEventRef &event);
    void eventDragged(const vyn::widgets::SchedulerEventRef &event, const QDateTime &start, const QDateTime &finish,
                      int resource);
    void eventSized(const vyn::widgets::SchedulerEventRef &event, const QDateTime &start, const QDateTime &finish);
    // After a drag ended, allowed or not.
    void dragEnded();
    void externalDropped(const QMimeData *data, const vyn::widgets::SchedulerHit &hit);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets

Q_DECLARE_METATYPE(vyn::widgets::SchedulerHit)
