// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the paint events a widget receives, so a test can tell whether a change repainted it
// once pending events are processed (no timing involved).

#include <QEvent>
#include <QPointer>
#include <QWidget>

class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : m_widget(widget)
    {
        if (widget)
            widget->installEventFilter(this);
    }
    ~PaintCount() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    PaintCount(const PaintCount &) = delete;
    PaintCount &operator=(const PaintCount &) = delete;

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};
