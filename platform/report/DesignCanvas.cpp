// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignCanvas.h"

#include "DesignDataTree.h"
#include "DesignModel.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

namespace vyn::report::detail {

namespace {

// Draws one page of a report design and turns mouse, keyboard and drop input into calls on the
// shared DesignModel. Painting and hit testing both use objectRect, so what is seen and what is
// hit agree. A drag is held in the canvas as an offset and shown as a preview; the model changes
// on release. The selection lives in the model, while the current page and band belong to the
// canvas. This constant is the side of the resize handle in pixels.
constexpr double kHandle = 6;

// An object's top counts from its band. A negative width or height is turned round: band top 100,
// object top 10 and height -4 give a rectangle from 106 to 110.
QRectF objectRect(const Band &band, const Memo &memo)
{
    return QRectF(memo.left, band.top + memo.top, memo.width, memo.height).normalized();
}

} // namespace

DesignCanvas::DesignCanvas(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
}

// Call it when the page or its bands change size. A page index past the end goes back to 0. The
// height is at least 200 and leaves 20 below the lowest band: top 250 with height 60 gives 330,
// plus 1 for the closing border line.
void DesignCanvas::refit()
{
    const Design &d = m_model.design();
    if (page >= d.pages.size())
        page = 0;
    double bottom = 200;
    if (page < d.pages.size())
        for (const Band &b : d.pages[page].bands)
            bottom = std::max(bottom, b.top + b.height + 20);
    const double width = page < d.pages.size() ? d.pages[page].width() : 800;
    setFixedSize(int(width) + 1, int(bottom) + 1);
    update();
}

// One design unit is one pixel. The painting and mouse code use positions directly without this
// pair, so another scale would have to be applied there too.
QPointF DesignCanvas::toCanvas(const QPointF &design) const
{
    return design;
}

QPointF DesignCanvas::toDesign(const QPointF &canvas) const
{
    return canvas;
}

void DesignCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const Design &d = m_model.design();
    if (page >= d.pages.size())
        return;
    const QList<Band> &bands = d.pages[page].bands;
    // Bands are painted in list order with their objects, so a later band covers whatever an
    // earlier one lets hang over. objectAt walks the other way round for this reason.
    for (int b = 0; b < bands.size(); ++b) {
        const Band &band = bands[b];
        const QRectF strip(0, band.top, width() - 1, band.height);
        p.fillRect(strip, b == currentBand ? QColor(0xdd, 0xe8, 0xf8) : QColor(0xf2, 0xf2, 0xf2));
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.drawRect(strip);
        p.drawText(strip.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignTop, band.name);
        for (const Memo &memo : band.memos)
            paintObject(p, band, memo);
    }
}

void DesignCanvas::paintObject(QPainter &p, const Band &band, const Memo &memo) const
{
    QRectF r = objectRect(band, memo);
    const bool current = memo.name.compare(m_model.selected(), Qt::CaseInsensitive) == 0;
    // Preview of a drag: resizing moves the right and bottom edges, moving shifts the whole
    // rectangle. The model still holds the old place.
    if (current && m_dragging)
        r = m_resizing ? r.adjusted(0, 0, m_delta.x(), m_delta.y()) : r.translated(m_delta);
    if (memo.fill.isValid())
        p.fillRect(r, memo.fill);
    p.setPen(QPen(current ? QColor(0x20, 0x60, 0xd0) : QColor(0x60, 0x60, 0x60), 1,
                  current ? Qt::SolidLine : Qt::DotLine));
    if (memo.kind == ObjectKind::Line)
        p.drawLine(r.topLeft(), r.bottomRight());
    else
        p.drawRect(r);
    if (memo.kind == ObjectKind::Text || memo.kind == ObjectKind::Barcode) {
        QFont font(memo.font.family);
        // Qt rejects point sizes of 0 or less, so the size is kept at 1 or more.
        font.setPointSizeF(std::max(1.0, memo.font.size));
        font.setBold(memo.font.bold);
        font.setItalic(memo.font.italic);
        p.setFont(font);
        p.setPen(memo.font.color);
        // Saved so that the clip ends with this text and does not cut off the handle or the next
        // objects.
        p.save();
        p.setClipRect(r);
        p.drawText(r.adjusted(2, 0, -2, 0), int(memo.alignment) | (memo.wordWrap ? Qt::TextWordWrap : 0),
                   memo.dataField.isEmpty() ? memo.text : memo.dataField);
        p.restore();
    }
    if (current)
        p.fillRect(QRectF(r.right() - kHandle, r.bottom() - kHandle, kHandle, kHandle), QColor(0x20, 0x60, 0xd0));
}

// Goes from the topmost object down and returns an empty name when nothing is hit.
QString DesignCanvas::objectAt(const QPointF &point) const
{
    const Design &d = m_model.design();
    if (page >= d.pages.size())
        return {};
    const QList<Band> &bands = d.pages[page].bands;
    for (int b = int(bands.size()) - 1; b >= 0; --b)
        for (int i = int(bands[b].memos.size()) - 1; i >= 0; --i)
            if (objectRect(bands[b], bands[b].memos[i]).adjusted(-1, -1, 1, 1).contains(point))
                return bands[b].memos[i].name;
    return {};
}

void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    const QPointF at = event->position();
    currentBand = m_model.bandAt(page, at);
    m_model.select(objectAt(at));
    const Memo *memo = m_model.object(m_model.selected());
    // Other buttons select as well but start no drag.
    m_dragging = memo && event->button() == Qt::LeftButton;
    if (m_dragging) {
        const ObjectPlace place = m_model.find(memo->name);
        const QRectF r = objectRect(m_model.design().pages[page].bands[place.band], *memo);
        // The same corner square that paintObject draws, one pixel larger so that the border
        // itself counts.
        m_resizing = QRectF(r.right() - kHandle, r.bottom() - kHandle, kHandle + 1, kHandle + 1).contains(at);
        m_start = at;
        // Cleared so that the first repaint does not shift the object by the offset of the
        // previous drag.
        m_delta = {};
    }
    update();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Measured from the press and not from the last event, so no rounding or lost event adds up.
    m_delta = event->position() - m_start;
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Cleared before the repaint, otherwise paintObject would add the offset to the object's new
    // place.
    m_dragging = false;
    const QPointF delta = event->position() - m_start;
    const QString name = m_model.selected();
    if (m_resizing)
        m_model.resizeObject(name, delta.x(), delta.y());
    else
        m_model.moveObject(name, delta.x(), delta.y());
    update();
}

void DesignCanvas::keyPressEvent(QKeyEvent *event)
{
    const QString name = m_model.selected();
    // Arrow keys move by one grid step, or by one unit when the grid is 0; with Shift they change
    // the size.
    const double step = m_model.grid() > 0 ? m_model.grid() : 1;
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    case Qt::Key_Delete: m_model.removeObject(name); return;
    // Other keys go to the base class, which lets them travel on to the parent widget.
    default: QWidget::keyPressEvent(event); return;
    }
    if (name.isEmpty())
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        m_model.resizeObject(name, dx, dy);
    else
        m_model.moveObject(name, dx, dy);
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    // The format is checked here alone; Qt sends move and drop events only after this one was
    // accepted.
    if (insertAllowed && event->mimeData()->hasFormat(kInsertMime))
        event->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    // bandAt gives a negative index outside the bands, and there the cursor shows that a drop is
    // refused.
    if (insertAllowed && m_model.bandAt(page, event->position()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignCanvas::dropEvent(QDropEvent *event)
{
    const int band = m_model.bandAt(page, event->position());
    if (!insertAllowed || band < 0)
        return;
    const QString insert = QString::fromUtf8(event->mimeData()->data(kInsertMime));
    // The drop is accepted only if the model took the text, so the source of the drag learns of a
    // refusal.
    if (m_model.insertText(page, band, event->position(), insert))
        event->acceptProposedAction();
}

} // namespace vyn::report::detail
