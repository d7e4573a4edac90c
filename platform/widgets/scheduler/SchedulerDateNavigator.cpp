// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedulerDateNavigator.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vyn::widgets {

namespace {

// Draws a column of month grids and lets the user pick days in them with the mouse. Painting and
// hit testing get their rectangles from the same helpers, so a day is found where it is drawn. A
// press on a day sets the anchor, moves stretch the range around it, and the release reports the
// range through daysSelected. setSelection changes the highlight without that signal, though it
// can turn the months and so emit monthsChanged.
constexpr int kCaption = 18;
constexpr int kWeekdays = 16;
constexpr int kDayWidth = 24;
constexpr int kDayHeight = 16;
constexpr int kArrow = 16;

QDate monthOf(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

}   // namespace

SchedulerDateNavigator::SchedulerDateNavigator(QWidget *parent)
    : QWidget(parent),
      m_firstMonth(monthOf(QDate::currentDate())),
      m_from(QDate::currentDate()),
      m_to(QDate::currentDate())
{
    setObjectName(QStringLiteral("DateNavigator"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

SchedulerDateNavigator::~SchedulerDateNavigator() = default;

void SchedulerDateNavigator::setRows(int rows)
{
    // Zero rows would put lastDate a day before firstDate.
    m_rows = std::max(1, rows);
    updateGeometry();
    update();
}

void SchedulerDateNavigator::setSelection(const QDate &from, const QDate &to)
{
    m_from = from;
    // A last day before the first, or a null one, which QDate orders before valid dates, collapses
    // the range to its first day.
    m_to = to < from ? from : to;
    if (from.isValid() && (from < firstDate() || from > lastDate()))
        setFirstMonth(from);
    update();
}

void SchedulerDateNavigator::setFirstMonth(const QDate &month)
{
    // Reduced to the 1st before comparing, so another day of the month already shown causes
    // neither a repaint nor monthsChanged.
    const QDate first = monthOf(month);
    if (first == m_firstMonth)
        return;
    m_firstMonth = first;
    update();
    Q_EMIT monthsChanged();
}

QDate SchedulerDateNavigator::firstDate() const
{
    return m_firstMonth;
}

QDate SchedulerDateNavigator::lastDate() const
{
    // Stepping back from the 1st of the month after the last one copes with any month length: from
    // 1 January with three rows, 1 April less a day is 31 March.
    return m_firstMonth.addMonths(m_rows).addDays(-1);
}

QSize SchedulerDateNavigator::sizeHint() const
{
    // The row height is the one in monthRect and must change with it: 18 + 16 + 6 * 16 + 4 = 134
    // pixels a month.
    return {7 * kDayWidth + 8, m_rows * (kCaption + kWeekdays + 6 * kDayHeight + 4)};
}

QRect SchedulerDateNavigator::monthRect(int row) const
{
    const int height = kCaption + kWeekdays + 6 * kDayHeight + 4;
    return {4, row * height, 7 * kDayWidth, height};
}

QRect SchedulerDateNavigator::dayRect(int row, int week, int weekday) const
{
    const QRect month = monthRect(row);
    return {month.left() + weekday * kDayWidth, month.top() + kCaption + kWeekdays + week * kDayHeight, kDayWidth,
            kDayHeight};
}

QDate SchedulerDateNavigator::gridStart(int row) const
{
    const QDate first = m_firstMonth.addMonths(row);
    // Qt numbers Monday 1 and Sunday 7, so a month starting on a Thursday goes back three days and
    // one starting on a Monday none.
    return first.addDays(-(first.dayOfWeek() - 1));
}

QDate SchedulerDateNavigator::dayAt(const QPoint &point) const
{
    for (int row = 0; row < m_rows; ++row)
        for (int week = 0; week < 6; ++week)
            for (int weekday = 0; weekday < 7; ++weekday)
                if (dayRect(row, week, weekday).contains(point)) {
                    const QDate day = gridStart(row).addDays(week * 7 + weekday);
                    // Cells belonging to the neighbouring months are left blank when painting, so
                    // they give a null date here.
                    return day.month() == m_firstMonth.addMonths(row).month() ? day : QDate();
                }
    return {};
}

void SchedulerDateNavigator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QLocale locale(QLocale::Polish);
    for (int row = 0; row < m_rows; ++row) {
        const QDate month = m_firstMonth.addMonths(row);
        const QRect box = monthRect(row);
        const QRect caption(box.left(), box.top(), box.width(), kCaption);
        p.fillRect(caption, palette().button());
        p.setPen(palette().buttonText().color());
        p.drawText(caption, Qt::AlignCenter,
                   locale.standaloneMonthName(month.month()) + QLatin1Char(' ') + QString::number(month.year()));
        if (row == 0) {
            p.drawText(QRect(caption.left(), caption.top(), kArrow, kCaption), Qt::AlignCenter, QStringLiteral("◀"));
            p.drawText(QRect(caption.right() - kArrow, caption.top(), kArrow, kCaption), Qt::AlignCenter,
                       QStringLiteral("▶"));
        }
        for (int weekday = 0; weekday < 7; ++weekday)
            p.drawText(QRect(box.left() + weekday * kDayWidth, box.top() + kCaption, kDayWidth, kWeekdays),
                       Qt::AlignCenter, locale.dayName(weekday + 1, QLocale::NarrowFormat));
        const QDate start = gridStart(row);
        // Six weeks are enough for any month: at most 6 leading days and 31 of its own make 37
        // cells.
        for (int i = 0; i < 42; ++i) {
            const QDate day = start.addDays(i);
            if (day.month() != month.month())
                continue;
            const QRect cell = dayRect(row, i / 7, i % 7);
            const bool selected = day >= m_from && day <= m_to;
            if (selected)
                p.fillRect(cell, palette().highlight());
            if (day == QDate::currentDate()) {
                p.setPen(Qt::red);
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
            // Set again for each day because the frame around today leaves the pen red.
            p.setPen(selected ? palette().highlightedText().color() : palette().text().color());
            p.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
        }
    }
}

void SchedulerDateNavigator::mousePressEvent(QMouseEvent *event)
{
    // Cuts the first month's rectangle down to its caption by raising the bottom edge: 18 - 134
    // moves it up 116 pixels.
    const QRect caption = monthRect(0).adjusted(0, 0, 0, kCaption - monthRect(0).height());
    const QPoint pos = event->position().toPoint();
    if (caption.contains(pos)) {
        if (pos.x() < caption.left() + kArrow)
            setFirstMonth(m_firstMonth.addMonths(-1));
        else if (pos.x() > caption.right() - kArrow)
            setFirstMonth(m_firstMonth.addMonths(1));
        return;
    }
    // A press outside the days stores a null date, which makes the following move and release do
    // nothing.
    m_pressed = dayAt(pos);
    if (m_pressed.isValid()) {
        m_from = m_to = m_pressed;
        update();
    }
}

void SchedulerDateNavigator::mouseMoveEvent(QMouseEvent *event)
{
    const QDate day = dayAt(event->position().toPoint());
    if (!m_pressed.isValid() || !day.isValid())
        return;
    // The range is rebuilt from the anchor each time, so dragging backwards works: pressed on the
    // 12th and now over the 9th gives 9 to 12.
    m_from = std::min(m_pressed, day);
    m_to = std::max(m_pressed, day);
    update();
}

void SchedulerDateNavigator::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed.isValid())
        return;
    // Cleared before the signal, so the drag is already over for whatever runs in response.
    m_pressed = QDate();
    Q_EMIT daysSelected(m_from, m_to);
}

}   // namespace vyn::widgets
