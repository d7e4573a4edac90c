// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's canvas: one page of the design with its bands as strips and their objects.
// Click selects (Ctrl adds), a drag moves the selection or, on the corner handle, resizes it;
// arrows move by a grid step, Shift+arrows resize, Delete removes. Entries of the data tree
// dropped on a band become text objects. Internal to vynreport.

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace vyn::report {
class DesignModel;
struct Band;
struct Memo;
} // namespace vyn::report

namespace vyn::report::detail {

class DesignCanvas : public QWidget
{
public:
    DesignCanvas(DesignModel &model, QWidget *parent);

    int page = 0;
    int currentBand = -1;
    bool insertAllowed = true;

    // Size to the page and repaint.
    void refit();
    // Design points (report units inside the printable area) to canvas points and back.
    QPointF toCanvas(const QPointF &design) const;
    QPointF toDesign(const QPointF &canvas) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void paintObject(QPainter &p, const Band &band, const Memo &memo) const;
    // The topmost object under the point; "" when none.
    QString objectAt(const QPointF &point) const;

    DesignModel &m_model;
    bool m_dragging = false;
    bool m_resizing = false;
    QPointF m_start;
    QPointF m_delta;
};

} // namespace vyn::report::detail
