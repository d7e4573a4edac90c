// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of widgets that keeps one line while they fit at their size hints and continues on further
// lines (left to right, stretches dropped) when they do not, so no item is ever squeezed or cut.
// Its widget takes the height of its lines (height for width); the row never widens its widget
// beyond its widest item.

#include "vynwidgets_export.h"

#include <QHBoxLayout>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT WrappingRowLayout : public QHBoxLayout
{
public:
    // lineHeight: the widget's height with one line; 0 takes the items' own.
    explicit WrappingRowLayout(QWidget *parent, int lineHeight = 0);
    ~WrappingRowLayout() override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &r) override;

private:
    // Lays the items out in lines within the rectangle (only measures when place is false); the height.
    int lines(const QRect &r, bool place) const;
    int oneLine() const;
    int m_lineHeight;
};

}   // namespace vyn::widgets
