// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strips around a table view: the footer under the rows, the group-by box and the filter
// box above them. Internal to the widgets library.

#include "FilterCriteria.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QHeaderView;
class QLabel;
class QToolButton;

namespace vyn::widgets {

// Paints texts under the header's sections, one line per text, scrolled with the header.
class FooterStrip : public QWidget
{
public:
    FooterStrip(QHeaderView *header, QWidget *parent);

    // Texts of a column (logical index) and whether each is right-aligned.
    std::function<std::vector<std::pair<QString, bool>>(int column)> texts;
    int lineCount = 1;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QHeaderView *m_header;
};

// The group-by box: the grouped columns' captions in group order; a header dropped on it groups,
// a caption dragged off it ungroups, a caption dropped elsewhere on it moves within the order.
class GroupByBox : public QWidget
{
public:
    explicit GroupByBox(QWidget *parent);

    std::function<std::vector<std::pair<int, QString>>()> groups;   // column, caption
    std::function<void(int column, int index)> setGroupIndex;       // index -1 ungroups

    // The group index a drop at a point of this box gives.
    int indexAt(const QPoint &pos) const;
    // The grouped column at a point, -1 when none.
    int columnAt(const QPoint &pos) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::vector<QRect> boxes() const;
    int m_pressed = -1;
};

// The filter box: the active switch, a clear button, the filter's text (with the recently used
// filters to pick from) and the button that opens the builder.
class FilterBox : public QWidget
{
public:
    explicit FilterBox(QWidget *parent);

    QCheckBox *active = nullptr;
    QToolButton *clear = nullptr;
    QToolButton *text = nullptr;   // shows the filter; its menu lists the recently used ones
    QToolButton *customize = nullptr;

    void setFilterText(const QString &filterText, bool isActive);
};

}   // namespace vyn::widgets
