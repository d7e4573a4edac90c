// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler's Gantt view: one bar per event on a day scale (a month row over a day row, each
// of which may be hidden), the caption in the bar and its completion as a darker part, links
// between events drawn as finish-to-start arrows. Selecting, hints (with a smallest width) and
// the hit test (bar, bar edge, link, empty space) always work; creating, deleting, in-place
// editing, moving and resizing each have a switch (all on by default) and each first asks the
// owner's beforeEditing hook: without a hook nothing is refused, a false answer refuses and
// leaves the event as it was. A double click on a bar asks beforeEditing too, so an owner can
// open its own form there and refuse the built-in editing. A mouse press first goes to the
// owner's mousePress hook, which may cancel it. Dragging something from outside asks dragOver
// and dropping hands it to drop, with the hit under the pointer. Fonts and colours come from a
// style of the style repository (setContentStyle).

#include "vynwidgets_export.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace vyn::widgets {

class Style;

struct GanttEvent
{
    QString caption;
    QDate start;
    QDate finish;                 // the first day after the bar
    int completion = 0;           // 0 to 100
    QHash<QString, int> fields;   // the owner's integer fields ("ID")
    QString hint;                 // empty: the caption with its period

    int field(const QString &name, int fallback = 0) const { return fields.value(name, fallback); }
};

// A link of the first (and only) relation kind: the successor starts when the predecessor ends.
struct GanttLink
{
    int predecessor = -1;
    int successor = -1;
};

enum class GanttHitKind { None, Bar, BarStartEdge, BarFinishEdge, Link, Scale };

struct GanttHit
{
    GanttHitKind kind = GanttHitKind::None;
    int event = -1;   // the bar's event (also at its edges)
    int link = -1;
    QDate day;   // the day under the point

    bool atBar() const { return event >= 0; }
    // A link or a bar's edge: where the owner's host cancels presses.
    bool atLinkOrEdge() const
    {
        return kind == GanttHitKind::Link || kind == GanttHitKind::BarStartEdge || kind == GanttHitKind::BarFinishEdge;
    }
};

struct GanttOperations
{
    bool create = true;
    bool remove = true;
    bool inPlaceEdit = true;
    bool move = true;
    bool resize = true;

    static GanttOperations none() { return {false, false, false, false, false}; }
};

class VYNWIDGETS_EXPORT GanttView : public QWidget
{
    Q_OBJECT
public:
    explicit GanttView(QWidget *parent = nullptr);
    ~GanttView() override;

    // ---- events and links (the view's own storage) ----
    void setEvents(std::vector<GanttEvent> events);
    const std::vector<GanttEvent> &events() const;
    int addEvent(const GanttEvent &event);
    // The link from the predecessor's bar to the successor's; ignored when either is missing.
    void addLink(int predecessor, int successor);
    const std::vector<GanttLink> &links() const;
    void clear();
    // The first event whose field has the value, or -1.
    int findByField(const QString &field, int value) const;

    // ---- scale ----
    QDate firstDay() const;
    void setFirstDay(const QDate &day);
    int unitWidth() const;
    void setUnitWidth(int pixels);   // the minor (day) unit, 10 to 400
    bool majorScaleVisible() const;
    void setMajorScaleVisible(bool visible);
    bool minorScaleVisible() const;
    void setMinorScaleVisible(bool visible);

    // ---- look and behaviour ----
    void setContentStyle(const Style *style);
    void setSelectionStyle(const Style *style);
    GanttOperations operations() const;
    void setOperations(const GanttOperations &operations);
    bool hintsEnabled() const;
    void setHintsEnabled(bool on);
    int minimumHintWidth() const;
    void setMinimumHintWidth(int pixels);
    // The hint of an event: the owner's hintText given the view's own, or the view's own. A hint
    // asked while hints are off still asks the owner, who may switch them back on.
    QString hintFor(int event) const;
    // The selected bar drawn as selected only while the view has the focus (off by default).
    bool hidesSelectionWithoutFocus() const;
    void setHidesSelectionWithoutFocus(bool on);
    // Whether the selected bar is drawn as selected now.
    bool selectionShown() const;

    // ---- selection, geometry ----
    int selectedEvent() const;
    void selectEvent(int event);
    QRectF barRect(int event) const;
    // The points of a link's arrow (empty when not drawn).
    std::vector<QPointF> linkPath(int link) const;
    GanttHit hitTest(const QPoint &point) const;

    // ---- the owner's hooks ----
    std::function<bool(int event)> beforeEditing;
    // False cancels the press.
    std::function<bool(const GanttHit &, Qt::MouseButton)> mousePress;
    std::function<QString(int event, const QString &own)> hintText;
    std::function<bool(const QMimeData *, const GanttHit &)> dragOver;
    std::function<void(const QMimeData *, const GanttHit &)> drop;

Q_SIGNALS:
    void selectionChanged(int event);
    void clicked(const vyn::widgets::GanttHit &hit);
    // A bar moved or resized by the user (the view has changed the event).
    void eventChanged(int event);
    void eventCreated(int event);
    void eventDeleted(int event);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
