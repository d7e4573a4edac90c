// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignCanvas.h"

#include "DesignDataTree.h"
#include "DesignModel.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vyn::report::detail {

namespace {

// Draws one page of a design and turns mouse, key and drop input into calls on the shared
// DesignModel. Event positions go through toDesign() before any hit test, and painting applies the
// same ruler offset, zoom and origin the other way round, so the two have to change together. A
// press chooses the kind of drag and keeps its start in m_start, moves update m_delta for a
// preview, and the release passes the final distance to the model. Until then the design itself
// stays as it was.
constexpr double kHandle = 6;   // design units
constexpr int kRuler = 20;      // pixels
const QColor kSelection(0x20, 0x60, 0xd0);

// A memo's top counts from its band, so the band's top is added. A line may have a negative width
// or height; normalized() gives the hit tests and the clip a proper rectangle, at the price of the
// line's direction.
QRectF objectRect(const Band &band, const Memo &memo)
{
    return QRectF(memo.left, band.top + memo.top, memo.width, memo.height).normalized();
}

// The handle lies inside the object's bottom right corner. An object 100 x 20 at 0,0 has it from
// 94,14 to 100,20.
QRectF handleRect(const QRectF &object)
{
    return QRectF(object.right() - kHandle, object.bottom() - kHandle, kHandle, kHandle);
}

// Object names compare without regard to case here, as they do where the current object gets its
// handle.
bool contains(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

}   // namespace

DesignCanvas::DesignCanvas(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    // Without tracking, Qt sends move events only while a button is down, and the cursor would not
    // change over a band edge.
    setMouseTracking(true);
}

// Null when page is outside the design's pages, as with an empty design; callers test for it
// before they use the page.
const Page *DesignCanvas::currentPage() const
{
    const Design &d = m_model.design();
    return page >= 0 && page < d.pages.size() ? &d.pages[page] : nullptr;
}

QPointF DesignCanvas::origin() const
{
    const Page *p = currentPage();
    return p ? QPointF(p->margins.left(), p->margins.top()) * kUnitsPerMm : QPointF();
}

// Adds the margin in design units before the zoom and the ruler in pixels after it. With 10 mm
// margins (37.8 units) at zoom 2, design 0,0 lands at 20 + 75.6 = 95.6.
QPointF DesignCanvas::toCanvas(const QPointF &design) const
{
    return QPointF(kRuler, kRuler) + (design + origin()) * m_zoom;
}

// The exact inverse of toCanvas(), with the steps undone in reverse order. It divides by m_zoom,
// which setZoom() keeps at 0.25 or more.
QPointF DesignCanvas::toDesign(const QPointF &canvas) const
{
    return (canvas - QPointF(kRuler, kRuler)) / m_zoom - origin();
}

void DesignCanvas::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.25, 4.0);
    refit();
}

// The widget's fixed size is computed here alone, so a change of page, margins, paper or band
// heights shows in full after another call.
void DesignCanvas::refit()
{
    // The page may be gone since the last call; fall back to the first one. With no pages at all
    // the fixed 800 x 200 size below applies.
    if (!currentPage())
        page = 0;
    const Page *p = currentPage();
    double bottom = p ? p->height() : 200;
    // Bands may run past the paper's foot while designing. The canvas then grows to the lowest
    // band edge plus 20 units, so that edge can still be reached and dragged.
    if (p)
        for (const Band &b : p->bands)
            bottom = std::max(bottom, origin().y() + b.top + b.height + 20);
    const double width = p ? p->width() : 800;
    setFixedSize(kRuler + int(width * m_zoom) + 1, kRuler + int(bottom * m_zoom) + 1);
    update();
}

void DesignCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xc8, 0xc8, 0xc8));
    const Page *pg = currentPage();
    if (!pg)
        return;
    // The rulers are measured in pixels, so they are painted before the painter is moved and
    // scaled.
    paintRulers(p, *pg);
    p.translate(kRuler, kRuler);
    p.scale(m_zoom, m_zoom);
    // From here 0,0 is the paper's corner. The white runs down to the widget's end rather than the
    // paper's, to lie under bands that go past it.
    p.fillRect(QRectF(0, 0, pg->width(), height() / m_zoom), Qt::white);
    // The printable area.
    const QRectF printable(
        origin(),
        QPointF(pg->width() - pg->margins.right() * kUnitsPerMm, pg->height() - pg->margins.bottom() * kUnitsPerMm));
    // Width 0 makes a cosmetic pen: one pixel wide at any zoom.
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0, Qt::DashLine));
    p.drawRect(printable);
    // From here the painter works in design units, the same as toDesign() returns.
    p.translate(origin());
    for (int b = 0; b < pg->bands.size(); ++b)
        paintBand(p, *pg, pg->bands[b], b == currentBand);
    // Objects come after the strips of all bands. In a single loop the next band's strip would
    // cover an object that hangs out of its own band.
    for (const Band &band : pg->bands)
        for (const Memo &memo : band.memos)
            paintObject(p, band, memo);
    // Previews of the two drags that have no object to show them; moving and resizing show through
    // shownRect().
    if (m_drag == Drag::Frame) {
        p.setPen(QPen(kSelection, 0, Qt::DashLine));
        p.drawRect(QRectF(m_start, m_start + m_delta).normalized());
    } else if (m_drag == Drag::BandHeight) {
        p.setPen(QPen(kSelection, 0, Qt::DashLine));
        p.drawLine(QPointF(0, m_start.y() + m_delta.y()), QPointF(pg->width(), m_start.y() + m_delta.y()));
    }
}

void DesignCanvas::paintRulers(QPainter &p, const Page &page) const
{
    // Centimetres from the paper's edge: a tick each 5 mm, a number each centimetre.
    p.fillRect(QRect(0, 0, width(), kRuler), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRect(0, 0, kRuler, height()), QColor(0xf4, 0xf4, 0xf4));
    p.setPen(QColor(0x50, 0x50, 0x50));
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const auto ticks = [&](double length, bool across) {
        for (int mm = 0; mm * kUnitsPerMm <= length; mm += 5) {
            // The position is in pixels: at zoom 1 the tick for 10 mm is at 20 + int(37.8) = 57.
            const int at = kRuler + int(mm * kUnitsPerMm * m_zoom);
            const int size = mm % 10 == 0 ? 8 : 4;
            if (across)
                p.drawLine(at, kRuler - size, at, kRuler);
            else
                p.drawLine(kRuler - size, at, kRuler, at);
            // Below zoom 0.5 every second centimetre gets its number. At 0.25 a centimetre is
            // about 9 pixels, too narrow for the 20 pixel box of a number. Zero stays without one.
            if (mm % 10 == 0 && mm > 0 && (m_zoom >= 0.5 || mm % 20 == 0)) {
                const QString number = QString::number(mm / 10);
                if (across)
                    p.drawText(QRect(at - 10, 0, 20, kRuler - 8), Qt::AlignCenter, number);
                else
                    p.drawText(QRect(0, at - 6, kRuler - 8, 12), Qt::AlignCenter, number);
            }
        }
    };
    ticks(page.width(), true);
    // The vertical ruler follows the widget's height, since refit() may have made it longer than
    // the paper.
    ticks(height() / m_zoom, false);
}

void DesignCanvas::paintBand(QPainter &p, const Page &page, const Band &band, bool current) const
{
    const double width = page.width() - (page.margins.left() + page.margins.right()) * kUnitsPerMm;
    const QRectF strip(0, band.top, width, band.height);
    p.fillRect(strip, current ? QColor(0xdd, 0xe8, 0xf8) : QColor(0xf2, 0xf2, 0xf2));
    const double grid = m_model.grid();
    // Dots closer than 4 pixels are left out: a grid of 4 units shows at zoom 1 but not at 0.5.
    // The test for grid > 0 also keeps the loops finite, as row * 0 would stay below the height
    // forever.
    if (grid > 0 && grid * m_zoom >= 4) {
        p.setPen(QPen(QColor(0xb8, 0xb8, 0xb8), 0));
        // Rows count from the band's own top, so the dots of two bands need not line up.
        for (int row = 1; row * grid < band.height; ++row)
            for (int column = 1; column * grid < width; ++column)
                p.drawPoint(QPointF(column * grid, band.top + row * grid));
    }
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0));
    p.drawRect(strip);
    p.drawText(strip.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignTop, band.name);
}

// Adds the running drag to selected objects only. Hit tests use objectRect() instead, that is, the
// place stored in the model.
QRectF DesignCanvas::shownRect(const Band &band, const Memo &memo) const
{
    const QRectF r = objectRect(band, memo);
    if (!contains(m_model.selection(), memo.name))
        return r;
    switch (m_drag) {
    case Drag::Move: return r.translated(m_delta);
    // Moves the right and bottom edges; normalized() covers a handle pulled past the opposite
    // corner.
    case Drag::Resize: return r.adjusted(0, 0, m_delta.x(), m_delta.y()).normalized();
    default: return r;
    }
}

void DesignCanvas::paintObject(QPainter &p, const Band &band, const Memo &memo) const
{
    const QRectF r = shownRect(band, memo);
    if (memo.fill.isValid())
        p.fillRect(r, memo.fill);
    // A frame width of 0 still draws, at half a unit.
    const QPen line(memo.frameColor, std::max(memo.frameWidth, 0.5));
    if (memo.kind == ObjectKind::Line) {
        // From its start to start + size, both possibly negative.
        const QPointF start =
            QPointF(memo.left, band.top + memo.top) + (r.topLeft() - objectRect(band, memo).topLeft());
        // The rectangle has lost the line's direction, so the start comes from the memo plus the
        // distance the rectangle has moved. A line at left 100 with width -40 has its rectangle at
        // 60; moved by 10 that is 70, so the line runs from 110 to 70.
        p.setPen(line);
        p.drawLine(start, start + QPointF(memo.width, memo.height));
    } else if (memo.kind == ObjectKind::Rectangle) {
        p.setPen(line);
        p.drawRect(r);
    } else if (memo.frame) {
        p.setPen(line);
        const struct
        {
            int flag;
            QLineF edge;
        } edges[] = {{FrameLeft, {r.topLeft(), r.bottomLeft()}},
                     {FrameTop, {r.topLeft(), r.topRight()}},
                     {FrameRight, {r.topRight(), r.bottomRight()}},
                     {FrameBottom, {r.bottomLeft(), r.bottomRight()}}};
        // Each flag is one bit: a frame of 5 is FrameLeft (1) plus FrameRight (4), so two edges
        // are drawn.
        for (const auto &e : edges)
            if (memo.frame & e.flag)
                p.drawLine(e.edge);
    }
    // The clip keeps pictures and text within the object. restore() has to come before the
    // selection marks, or the clip would cut their outline and the handle.
    p.save();
    p.setClipRect(r);
    if (memo.kind == ObjectKind::Picture && !memo.picture.isEmpty()) {
        const QImage image = QImage::fromData(memo.picture);
        const QSize size =
            memo.keepAspect ? image.size().scaled(r.size().toSize(), Qt::KeepAspectRatio) : r.size().toSize();
        // Drawn from the top left corner. With keepAspect a 200 x 100 image in a 50 x 50 object
        // takes 50 x 25.
        p.drawImage(QRectF(r.topLeft(), size), image);
    } else if (memo.kind != ObjectKind::Line && memo.kind != ObjectKind::Rectangle) {
        QFont font(memo.font.family);
        // Qt takes only point sizes above 0, hence the lower limit.
        font.setPointSizeF(std::max(1.0, memo.font.size));
        font.setBold(memo.font.bold);
        font.setItalic(memo.font.italic);
        font.setUnderline(memo.font.underline);
        p.setFont(font);
        p.setPen(memo.font.color);
        // The canvas has no rows to read, so a bound object shows its field name in brackets in
        // place of a value.
        QString shown = memo.dataField.isEmpty() ? memo.text : QStringLiteral("[%1]").arg(memo.dataField);
        if (memo.kind == ObjectKind::Barcode)
            shown = memo.barcodeType + QLatin1Char(' ') + memo.text;
        p.drawText(r.adjusted(2, 0, -2, 0), int(memo.alignment) | (memo.wordWrap ? Qt::TextWordWrap : 0), shown);
    }
    p.restore();
    const QStringList &selection = m_model.selection();
    if (contains(selection, memo.name)) {
        p.setPen(QPen(kSelection, 0, Qt::DashLine));
        p.drawRect(r);
        // Each selected object gets the outline, but the handle goes to the current one alone;
        // onHandle() tests that same object.
        if (memo.name.compare(m_model.selected(), Qt::CaseInsensitive) == 0)
            p.fillRect(handleRect(r), kSelection);
    } else if (!memo.frame && memo.kind != ObjectKind::Line && memo.kind != ObjectKind::Rectangle) {
        // Objects that draw no border of their own get a dotted one, so an empty text can still be
        // seen and picked.
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0, Qt::DotLine));
        p.drawRect(r);
    }
}

QString DesignCanvas::objectAt(const QPointF &point) const
{
    const Page *pg = currentPage();
    if (!pg)
        return {};
    // Runs backwards through the paint order, so of two overlapping objects the one drawn last is
    // found.
    for (int b = int(pg->bands.size()) - 1; b >= 0; --b)
        for (int i = int(pg->bands[b].memos.size()) - 1; i >= 0; --i)
            if (objectRect(pg->bands[b], pg->bands[b].memos[i]).adjusted(-1, -1, 1, 1).contains(point))
                return pg->bands[b].memos[i].name;
    return {};
}

// Touching is enough, the object need not lie wholly inside. The names come in paint order.
QStringList DesignCanvas::objectsIn(const QRectF &area) const
{
    QStringList names;
    if (const Page *pg = currentPage())
        for (const Band &band : pg->bands)
            for (const Memo &memo : band.memos)
                if (objectRect(band, memo).adjusted(-1, -1, 1, 1).intersects(area))
                    names << memo.name;
    return names;
}

int DesignCanvas::bandEdgeAt(const QPointF &point) const
{
    const Page *pg = currentPage();
    // Three pixels at any zoom: 6 units at zoom 0.5, 0.75 at zoom 4.
    const double reach = 3 / m_zoom;
    if (pg)
        for (int b = 0; b < pg->bands.size(); ++b)
            if (std::abs(point.y() - (pg->bands[b].top + pg->bands[b].height)) <= reach)
                return b;
    return -1;
}

bool DesignCanvas::onHandle(const QPointF &point) const
{
    const ObjectPlace at = m_model.find(m_model.selected());
    // The current object may be on another page, where its coordinates mean nothing for this one.
    if (!at.valid() || at.page != page)
        return false;
    const Band &band = m_model.design().pages[at.page].bands[at.band];
    return handleRect(objectRect(band, band.memos[at.index])).adjusted(-1, -1, 1, 1).contains(point);
}

// Sets the state for all that follows: band, click point, selection and drag. Any button does
// this, so a right click picks the object before the context menu opens; only the left one starts
// a drag.
void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    const QPointF at = toDesign(event->position());
    currentBand = m_model.bandAt(page, at);
    clickPoint = at;
    const QString hit = objectAt(at);
    const bool adding = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    m_drag = Drag::None;
    // An object over a band's edge wins: the edge is looked for only where nothing was hit.
    m_band = hit.isEmpty() ? bandEdgeAt(at) : -1;
    // The handle is tested first because it lies inside its object, where a press would otherwise
    // start a move.
    if (event->button() == Qt::LeftButton && !adding && onHandle(at))
        m_drag = Drag::Resize;
    else if (event->button() == Qt::LeftButton && m_band >= 0)
        m_drag = Drag::BandHeight;
    else if (adding) {
        if (!hit.isEmpty())
            m_model.toggleSelected(hit);
    } else if (!contains(m_model.selection(), hit))
        m_model.select(hit);
    // Reached with no handle or edge taken. Ctrl or Shift only changes the selection and starts no
    // drag.
    if (event->button() == Qt::LeftButton && m_drag == Drag::None && !adding)
        m_drag = hit.isEmpty() ? Drag::Frame : Drag::Move;
    m_start = at;
    m_delta = {};
    update();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // No drag is running: just show whether a press here would take a band's edge, by the same
    // order of tests as the press.
    if (m_drag == Drag::None) {
        const QPointF at = toDesign(event->position());
        setCursor(objectAt(at).isEmpty() && bandEdgeAt(at) >= 0 ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    m_delta = toDesign(event->position()) - m_start;
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // The drag ends before the model changes. Otherwise a repaint during the change would add
    // m_delta to objects that have already moved.
    const Drag drag = std::exchange(m_drag, Drag::None);
    const QPointF delta = toDesign(event->position()) - m_start;
    const QStringList names = m_model.selection();
    // A shaky click is no frame: 1,1 gives a length of 2 and leaves the selection as the press set
    // it.
    if (drag == Drag::Frame && delta.manhattanLength() > 2)
        m_model.setSelection(objectsIn(QRectF(m_start, m_start + delta).normalized()));
    else if (drag == Drag::Resize)
        m_model.resizeObjects(names, delta.x(), delta.y());
    else if (drag == Drag::Move && !delta.isNull())
        m_model.moveObjects(names, delta.x(), delta.y());
    else if (drag == Drag::BandHeight && currentPage() && m_band < currentPage()->bands.size()) {
        Band band = currentPage()->bands[m_band];
        // Snaps the new height, not the distance, so the band ends up on the grid. A negative
        // result becomes 0.
        band.height = std::max(0.0, m_model.snap(band.height + delta.y()));
        m_model.setBand(page, m_band, band);
    }
    update();
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this event in place of the second press, so the press is run by hand to bring
    // selection and click point up to date. Its drag is then dropped, and the release that follows
    // changes nothing.
    mousePressEvent(event);
    m_drag = Drag::None;
    if (doubleClicked)
        doubleClicked();
}

void DesignCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    if (contextMenu)
        contextMenu(event->globalPos());
}

void DesignCanvas::keyPressEvent(QKeyEvent *event)
{
    const QStringList names = m_model.selection();
    // One grid step, or one unit when the grid is off.
    const double step = m_model.grid() > 0 ? m_model.grid() : 1;
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    case Qt::Key_Delete: m_model.removeObjects(names); return;
    default:
        // The rectangle is far larger than any paper, so objects outside the page are taken too.
        // Other keys go to QWidget, which lets the parent have them.
        if (event->matches(QKeySequence::SelectAll))
            m_model.setSelection(objectsIn(QRectF(-1e6, -1e6, 2e6, 2e6)));
        else
            QWidget::keyPressEvent(event);
        return;
    }
    // Only the arrow keys get here, with one of dx and dy set.
    if (event->modifiers() & Qt::ShiftModifier)
        m_model.resizeObjects(names, dx, dy);
    else
        m_model.moveObjects(names, dx, dy);
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    // The format is checked on entering; the moves that follow only have to check for a band under
    // the pointer.
    if (insertAllowed && event->mimeData()->hasFormat(kInsertMime))
        event->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (insertAllowed && m_model.bandAt(page, toDesign(event->position())) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignCanvas::dropEvent(QDropEvent *event)
{
    const QPointF at = toDesign(event->position());
    const int band = m_model.bandAt(page, at);
    if (!insertAllowed || band < 0)
        return;
    const QString insert = QString::fromUtf8(event->mimeData()->data(kInsertMime));
    // The drop counts as accepted only when the model took the insert.
    if (m_model.insertText(page, band, at, insert))
        event->acceptProposedAction();
}

}   // namespace vyn::report::detail
