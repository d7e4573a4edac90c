// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's canvas: one page of the design on its paper, with rulers in centimetres, the
// margins, the bands as strips with the grid and their objects. Click selects (Ctrl adds or
// takes out), a drag on free space selects what its frame touches, a drag moves the selection
// or, on the current object's corner handle, resizes it; a drag on a band's bottom edge sets
// its height; arrows move by a grid step, Shift+arrows resize, Delete removes, Ctrl+A selects
// the page's objects. An object moved onto another band goes into it. Entries of the data tree dropped on a band become text
// objects. Internal to vynreport.

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace vyn::report {
class DesignModel;
struct Band;
struct Memo;
struct Page;
}   // namespace vyn::report

namespace vyn::report::detail {

class DesignCanvas : public QWidget
{
public:
    DesignCanvas(DesignModel &model, QWidget *parent);

    int page = 0;
    int currentBand = -1;
    QPointF clickPoint;   // design units: where the canvas was pressed last
    bool insertAllowed = true;
    // Called with the global position for a context menu, and on a double click.
    std::function<void(const QPoint &)> contextMenu;
    std::function<void()> doubleClicked;

    // Size to the page and the zoom, and repaint.
    void refit();
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Design points (report units from the printable area's top-left) to canvas points and back.
    QPointF toCanvas(const QPointF &design) const;
    QPointF toDesign(const QPointF &canvas) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    const Page *currentPage() const;
    QPointF origin() const;   // the printable area's top-left in report units from the paper's
    void paintRulers(QPainter &p, const Page &page) const;
    void paintBand(QPainter &p, const Page &page, const Band &band, bool current) const;
    void paintObject(QPainter &p, const Band &band, const Memo &memo) const;
    // The object's rectangle in design units, as it shows while dragged.
    QRectF shownRect(const Band &band, const Memo &memo) const;
    // The topmost object under the design point; "" when none.
    QString objectAt(const QPointF &point) const;
    QStringList objectsIn(const QRectF &area) const;
    bool onHandle(const QPointF &point) const;
    // The band whose bottom edge is at the point (its height drags there); -1 when none.
    int bandEdgeAt(const QPointF &point) const;

    enum class Drag { None, Move, Resize, Frame, BandHeight };
    DesignModel &m_model;
    double m_zoom = 1;
    Drag m_drag = Drag::None;
    QPointF m_start;   // design units
    QPointF m_delta;
    int m_band = -1;   // the band whose height is dragged
};

}   // namespace vyn::report::detail
