// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrappingRowLayout.h"

#include <QWidget>

#include <algorithm>

namespace vyn::widgets {

// Leaves the row to the base class while its size hint fits the width, and otherwise breaks it
// into lines itself. One routine both measures and places, so the height reported for a width and
// the geometry applied later follow the same breaks.
WrappingRowLayout::WrappingRowLayout(QWidget *parent, int lineHeight) : QHBoxLayout(parent), m_lineHeight(lineHeight)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    parent->setSizePolicy(policy);
}

WrappingRowLayout::~WrappingRowLayout() = default;

int WrappingRowLayout::oneLine() const
{
    return m_lineHeight > 0 ? m_lineHeight : QHBoxLayout::sizeHint().height();
}

int WrappingRowLayout::lines(const QRect &r, bool place) const
{
    const QMargins m = contentsMargins();
    const QRect area = r.marginsRemoved(m);
    const int gap = spacing();
    int x = area.x(), y = area.y(), lineHeight = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem *item = itemAt(i);
        if (item->isEmpty() || item->spacerItem())
            continue;
        const QSize s = item->sizeHint();
        // right() is one less than x plus width, hence the + 1: in an area 100 wide from 0, an
        // item may end at exactly 100. The first item of a line never wraps, so one wider than the
        // area leaves no empty line above it.
        if (x > area.x() && x + s.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + gap;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), QSize(std::min(s.width(), area.width()), s.height())));
        x += s.width() + gap;
        lineHeight = std::max(lineHeight, s.height());
    }
    return y + lineHeight - r.y() + m.bottom();
}

int WrappingRowLayout::heightForWidth(int width) const
{
    if (QHBoxLayout::sizeHint().width() <= width)
        return oneLine();
    return std::max(oneLine(), lines(QRect(0, 0, width, 0), false));
}

QSize WrappingRowLayout::minimumSize() const
{
    // The widest single item sets the minimum, since each can take a line of its own.
    int width = 0;
    for (int i = 0; i < count(); ++i)
        if (!itemAt(i)->isEmpty())
            width = std::max(width, itemAt(i)->sizeHint().width());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), oneLine()};
}

QSize WrappingRowLayout::sizeHint() const
{
    return {QHBoxLayout::sizeHint().width(), oneLine()};
}

void WrappingRowLayout::setGeometry(const QRect &r)
{
    if (QHBoxLayout::sizeHint().width() <= r.width()) {
        QHBoxLayout::setGeometry(r);
        return;
    }
    QLayout::setGeometry(r);
    lines(r, true);
}

}   // namespace vyn::widgets
