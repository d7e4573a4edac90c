// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler's date navigator: `rows` months one under another (three by default), weeks
// starting on Monday, the scheduler's selected days highlighted. A click selects a day, a drag a
// range of days; the arrows in the first month's caption show the months before or after.
// firstDate and lastDate are the first and last days of the months shown.

#include "vynwidgets_export.h"

#include <QDate>
#include <QWidget>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT SchedulerDateNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit SchedulerDateNavigator(QWidget *parent = nullptr);
    ~SchedulerDateNavigator() override;

    void setRows(int rows);
    int rows() const { return m_rows; }
    // The highlighted days; the months shown move so that `from` is in them.
    void setSelection(const QDate &from, const QDate &to);
    QDate selectionFrom() const { return m_from; }
    QDate selectionTo() const { return m_to; }
    // The first month shown.
    void setFirstMonth(const QDate &month);
    QDate firstDate() const;
    QDate lastDate() const;
    // The day under a point; invalid outside the days.
    QDate dayAt(const QPoint &point) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user picked days.
    void daysSelected(const QDate &from, const QDate &to);
    // The months shown changed.
    void monthsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect monthRect(int row) const;
    QRect dayRect(int row, int week, int weekday) const;
    QDate gridStart(int row) const;

    int m_rows = 3;
    QDate m_firstMonth;
    QDate m_from;
    QDate m_to;
    QDate m_pressed;
};

}   // namespace vyn::widgets
