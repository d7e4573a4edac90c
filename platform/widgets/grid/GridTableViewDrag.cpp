// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableViewPrivate.h"

namespace vyn::widgets {

// ---- drag and drop ---------------------------------------------------------------------------

void GridTableView::setAutoDrag(bool on)
{
    d->autoDrag = on;
}

bool GridTableView::autoDrag() const
{
    return d->autoDrag;
}

void GridTableView::setDragOwner(QObject *owner)
{
    // The owner travels in the payload that mouseForDrag() builds. The pointer is guarded, so once
    // the object is destroyed it reads as null.
    d->dragOwner = owner;
}

QObject *GridTableView::dragOwner() const
{
    return d->dragOwner;
}

void GridTableView::setKeyColumn(const QString &column)
{
    d->keyColumn = column;
}

QString GridTableView::keyColumn() const
{
    return d->keyColumn;
}

void GridTableView::setTieColumns(const QStringList &columns)
{
    d->tieColumns = columns;
}

QStringList GridTableView::tieColumns() const
{
    return d->tieColumns;
}

QString GridTableView::selectedIdList() const
{
    QStringList ids;
    // Rows without a key are skipped, so keys 7, null and 9 give "7,9". An empty result makes
    // mouseForDrag() start no drag.
    for (int row : selectedRows()) {
        const QVariant v = value(row, d->keyColumn);
        if (!isNullValue(v))
            ids << v.toString();
    }
    return ids.join(QLatin1Char(','));
}

int GridTableView::rowAt(const QPoint &pos) const
{
    // The position comes in this widget's coordinates. A point over the header, filter row or
    // footer lies outside the viewport and gives -1, as does one below the last row.
    const QPoint inViewport = d->table->viewport()->mapFrom(this, pos);
    if (!d->table->viewport()->rect().contains(inViewport))
        return -1;
    return d->table->rowAt(inViewport.y());
}

int GridTableView::keyAt(const QPoint &pos) const
{
    const int row = rowAt(pos);
    // 0 stands for "no record": empty space, a group or group footer row, or a key that is no
    // number. A drop there hands 0 to the drop hook.
    return row >= 0 && isDataRow(row) ? value(row, d->keyColumn).toInt() : 0;
}

void GridTableView::setDragOverHook(std::function<bool(const GridDragPayload &, const QPoint &)> hook)
{
    d->dragOverHook = std::move(hook);
    // The stored member is tested, since the argument has just been moved from. Clearing the hook
    // also stops the viewport from taking drops.
    d->table->viewport()->setAcceptDrops(d->dragOverHook != nullptr);
}

void GridTableView::setDropHook(std::function<void(const GridDragPayload &, int)> hook)
{
    d->dropHook = std::move(hook);
}

QWidget *GridTableView::dropTarget() const
{
    return d->table->viewport();
}

QWidget *GridTableView::tableWidget() const
{
    return d->table;
}

QWidget *GridTableView::filterRowWidget() const
{
    d->filterRow->ensureEditors();   // its caller looks at its editors
    return d->filterRow;
}

GridLines GridTableView::gridLines() const
{
    // Full grid lines win over the delegate's own vertical ones.
    if (d->table->showGrid())
        return GridLines::Both;
    return d->delegate->verticalLines ? GridLines::Vertical : GridLines::None;
}

bool GridTableView::cellAutoHeight() const
{
    return d->cellAutoHeight;
}

}   // namespace vyn::widgets
