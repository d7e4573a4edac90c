// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridPanels.h"

#include "WidgetTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace vyn::widgets {

// The strip has no column geometry of its own: it reads positions, widths and order from the
// header at each paint, so it only needs repainting when the header changes. The header is the
// caller's and must outlive the strip's painting.
FooterStrip::FooterStrip(QHeaderView *header, QWidget *parent) : QWidget(parent), m_header(header)
{
    setObjectName(QStringLiteral("gridFooter"));
    connect(header, &QHeaderView::sectionResized, this, [this] { update(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { update(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { update(); });
}

QSize FooterStrip::sizeHint() const
{
    // Room for at least one line is kept even when lineCount is 0. With a font height of 16, two
    // lines give 2 * 16 + 6 = 38 pixels.
    return QSize(100, fontMetrics().height() * qMax(1, lineCount) + 6);
}

void FooterStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(rect().topLeft(), rect().topRight());
    if (!texts)
        return;
    const int line = fontMetrics().height();
    for (int visual = 0; visual < m_header->count(); ++visual) {
        // The header's size and position calls, and `texts`, take logical indexes, which stay the
        // same when the user moves a column.
        const int logical = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(logical))
            continue;
        // The viewport position includes the header's scroll offset, so the footer cells stay
        // under their columns while scrolling.
        const int x = m_header->sectionViewportPosition(logical);
        const int w = m_header->sectionSize(logical);
        int y = 3;
        for (const auto &[text, right] : texts(logical)) {
            // A column of 100 pixels gives a cell of 96, and the text is cut to 92, the width left
            // by the 2-pixel margins on both sides below.
            const QRect cell(x + 2, y, w - 4, line);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(cell.adjusted(-1, 0, 0, 0));
            p.setPen(palette().color(QPalette::ButtonText));
            const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - 4);
            p.drawText(cell.adjusted(2, 0, -2, 0), (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, shown);
            y += line;
        }
    }
}

// ---------------------------------------------------------------------------------------------

GroupByBox::GroupByBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("groupByBox"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

QSize GroupByBox::sizeHint() const
{
    return QSize(100, fontMetrics().height() + 16);
}

std::vector<QRect> GroupByBox::boxes() const
{
    // Painting, hit testing and drop positions all use these rectangles, one per entry of `groups`
    // in the same order, so a change here keeps them in step.
    std::vector<QRect> out;
    if (!groups)
        return out;
    int x = 6;
    int level = 0;
    for (const auto &g : groups()) {
        const int w = fontMetrics().horizontalAdvance(g.second) + 16;
        // Each level sits 2 pixels lower than the one before, down to the third: the tops are 4,
        // 6, 8, 8. The lowest box ends at font height + 14, within the height of sizeHint().
        out.emplace_back(x, 4 + qMin(level, 2) * 2, w, fontMetrics().height() + 6);
        x += w + 8;
        ++level;
    }
    return out;
}

int GroupByBox::indexAt(const QPoint &pos) const
{
    const std::vector<QRect> r = boxes();
    for (size_t i = 0; i < r.size(); ++i) {
        // The middle of a box decides between inserting before and after it. Right of the last
        // middle the result is the number of boxes, which means at the end.
        if (pos.x() < r[i].center().x())
            return int(i);
    }
    return int(r.size());
}

int GroupByBox::columnAt(const QPoint &pos) const
{
    const std::vector<QRect> r = boxes();
    // boxes() yields nothing without `groups`, and otherwise one rectangle per entry, so the index
    // of a rectangle is valid in `g` too.
    const auto g = groups ? groups() : std::vector<std::pair<int, QString>>();
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i].contains(pos))
            return g[i].first;
    }
    return -1;
}

void GroupByBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const auto g = groups ? groups() : std::vector<std::pair<int, QString>>();
    if (g.empty()) {
        p.setPen(palette().color(QPalette::BrightText));
        p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   widgetText(QStringLiteral("scxGridGroupByBoxCaption"),
                              QStringLiteral("Drag a column header here to group by that column")));
        return;
    }
    const std::vector<QRect> r = boxes();
    for (size_t i = 0; i < r.size(); ++i) {
        p.fillRect(r[i], palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(r[i].adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r[i], Qt::AlignCenter, g[i].second);
        // A line joins each box to the one before it, from right edge to left edge at their middle
        // heights, so it slopes where the boxes are stepped.
        if (i > 0) {
            p.setPen(palette().color(QPalette::BrightText));
            p.drawLine(r[i - 1].right(), r[i - 1].center().y(), r[i].left(), r[i].center().y());
        }
    }
}

void GroupByBox::mousePressEvent(QMouseEvent *event)
{
    // The pressed column is remembered for the release; -1 stands for another button or a press
    // beside the boxes.
    m_pressed = event->button() == Qt::LeftButton ? columnAt(event->position().toPoint()) : -1;
}

void GroupByBox::mouseReleaseEvent(QMouseEvent *event)
{
    const int column = m_pressed;
    // Cleared before the first return, so one press leads to at most one regrouping.
    m_pressed = -1;
    if (column < 0 || !setGroupIndex)
        return;
    const QPoint pos = event->position().toPoint();
    // Qt sends the release to the widget that got the press, even when the pointer has left it, so
    // a drop outside arrives here.
    if (!rect().contains(pos)) {
        setGroupIndex(column, -1);   // dragged off the box
        return;
    }
    if (columnAt(pos) == column)
        return;   // a click
    // indexAt() still counts the dragged column, so its own place is subtracted when it lies
    // before the target. With A B C, dropping A behind C gives 3 and then 2; dropping C before A
    // stays 0.
    int index = indexAt(pos);
    const auto g = groups();
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].first == column && int(i) < index)
            --index;
    }
    setGroupIndex(column, index);
}

// ---------------------------------------------------------------------------------------------

FilterBox::FilterBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("filterBox"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("filterBoxClear"));
    clear->setText(QStringLiteral("✕"));
    clear->setAutoRaise(true);
    active = new QCheckBox(this);
    active->setObjectName(QStringLiteral("filterBoxActive"));
    text = new QToolButton(this);
    text->setObjectName(QStringLiteral("filterBoxText"));
    text->setAutoRaise(true);
    // A click opens the button's menu at once; the menu itself is not set here.
    text->setPopupMode(QToolButton::InstantPopup);
    text->setToolButtonStyle(Qt::ToolButtonTextOnly);
    customize = new QToolButton(this);
    customize->setObjectName(QStringLiteral("filterBoxCustomize"));
    customize->setText(
        widgetText(QStringLiteral("scxGridFilterCustomizeButtonCaption"), QStringLiteral("Customize...")));
    layout->addWidget(clear);
    layout->addWidget(active);
    // The stretch gives this cell the spare width and pushes the customize button to the right
    // edge, while the left alignment keeps the text button at its own size.
    layout->addWidget(text, 1, Qt::AlignLeft);
    layout->addWidget(customize);
}

void FilterBox::setFilterText(const QString &filterText, bool isActive)
{
    // Signals are blocked so that showing a new state does not look like the user ticking the box;
    // handlers of its signals run only for real clicks.
    active->blockSignals(true);
    active->setChecked(isActive);
    active->blockSignals(false);
    // Without a filter there is nothing to switch or clear, so both controls are disabled and the
    // text button shows the placeholder.
    active->setEnabled(!filterText.isEmpty());
    clear->setEnabled(!filterText.isEmpty());
    text->setText(filterText.isEmpty()
                      ? widgetText(QStringLiteral("scxGridFilterIsEmpty"), QStringLiteral("<Filter is Empty>"))
                      : filterText);
}

}   // namespace vyn::widgets
