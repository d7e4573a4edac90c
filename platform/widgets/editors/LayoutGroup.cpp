// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutGroup.h"

#include <algorithm>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabWidget>
#include <utility>

namespace vyn::widgets {

// Lays out captioned controls in rows, columns or tab pages, with frames and folding. A LayoutItem
// pairs a label with one control; a LayoutGroup holds such items, plain widgets or nested groups
// in order. A change to an item's caption climbs to its parent group, and a row hands it on to the
// column around it, which gives the captions one common width. Visibility requests by name go
// through the owning group, so a folded group can record them and apply them when it opens.
LayoutItem::LayoutItem(const QString &name, const QString &caption, QWidget *control, QWidget *parent)
    : QWidget(parent),
      m_label(new QLabel(caption, this)),
      m_layout(new QHBoxLayout(this))
{
    setObjectName(name);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    m_label->setVisible(!caption.isEmpty());
    m_captionVisible = !caption.isEmpty();
    if (control)
        setControl(control);
}

// The previous control is not deleted: it is left hidden and without a parent, so its holder must
// delete it or place it elsewhere.
void LayoutItem::setControl(QWidget *control)
{
    if (m_control) {
        m_layout->removeWidget(m_control);
        m_control->setParent(nullptr);
    }
    m_control = control;
    if (control) {
        // The stretch of 1 gives the control the spare space while the label keeps its own size.
        // show() also undoes an earlier explicit hide.
        m_layout->addWidget(control, 1);
        control->show();
    }
}

QString LayoutItem::caption() const
{
    return m_label->text();
}

// Leaves the label's visibility alone: an item built with an empty caption needs
// setCaptionVisible(true) before a later text appears.
void LayoutItem::setCaption(const QString &caption)
{
    m_label->setText(caption);
    realignCaptions();
}

void LayoutItem::setCaptionVisible(bool visible)
{
    m_captionVisible = visible;
    m_label->setVisible(visible);
    realignCaptions();
}

void LayoutItem::realignCaptions()
{
    if (auto *group = qobject_cast<LayoutGroup *>(parentWidget()))
        group->alignCaptions();
}

Qt::Alignment LayoutItem::captionAlignment() const
{
    return m_label->alignment() & Qt::AlignHorizontal_Mask;
}

void LayoutItem::setCaptionAlignment(Qt::Alignment alignment)
{
    m_label->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

bool LayoutItem::captionOnTop() const
{
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

void LayoutItem::setCaptionOnTop(bool onTop)
{
    m_layout->setDirection(onTop ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Above the control the caption keeps its own width at the left edge.
    m_layout->setAlignment(m_label, onTop ? Qt::AlignLeft : Qt::Alignment());
    // Drops the width left over from the shared column. The group would not reset it, as an item
    // with its caption on top no longer takes part.
    if (onTop)
        m_label->setMinimumWidth(0);
    realignCaptions();
}

// Zero means the item takes no part in the caption column. The test uses the stored flag because
// the label's isVisible() is false until the window is shown. The hint follows the text and not
// the minimum width set on the label, so the column can shrink again.
int LayoutItem::captionWidthHint() const
{
    if (!m_captionVisible || m_label->text().isEmpty() || captionOnTop())
        return 0;
    return m_label->sizeHint().width();
}

void LayoutItem::setCaptionWidth(int width)
{
    m_label->setMinimumWidth(width);
}

void LayoutItem::setFillsVertically(bool fill)
{
    m_fill = fill;
    setSizePolicy(QSizePolicy::Preferred, fill ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

LayoutGroup::LayoutGroup(const QString &name, Direction direction, QWidget *parent)
    : QWidget(parent),
      m_direction(direction),
      m_layout(direction == Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                       : static_cast<QBoxLayout *>(new QVBoxLayout(this)))
{
    setObjectName(name);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // A tabbed group's layout holds the tab widget alone; the items become its pages.
    if (direction == Tabbed) {
        m_tabs = new QTabWidget(this);
        // Every tab stays on the bar, its caption shortened when the bar is narrow: the bar's scroll
        // buttons lose the tabs after the current one once some tabs are hidden.
        m_tabs->setUsesScrollButtons(false);
        m_tabs->setElideMode(Qt::ElideRight);
        m_layout->addWidget(m_tabs);
    }
}

void LayoutGroup::addItem(QWidget *item, int stretch)
{
    if (!item)
        return;
    m_items.append(item);
    // Lets eventFilter() see the item being shown or hidden. Only a vertical group needs this, as
    // only it keeps a caption column.
    if (m_direction == Vertical && (qobject_cast<LayoutItem *>(item) || qobject_cast<LayoutGroup *>(item)))
        item->installEventFilter(this);
    // A widget given a parent stays hidden until shown; only an explicit hide keeps it so here.
    const bool ukryty = item->isHidden() && item->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (m_tabs) {
        const auto *grupa = qobject_cast<LayoutGroup *>(item);
        const auto *element = qobject_cast<LayoutItem *>(item);
        const QString podpis = grupa ? grupa->caption() : element ? element->caption() : item->objectName();
        m_tabs->setTabToolTip(m_tabs->addTab(item, podpis), podpis);   // the whole caption of a shortened tab
    } else {
        m_layout->addWidget(item, stretch);
        showItem(item, !ukryty);
    }
}

// While the group is folded the widget stays hidden and the request is kept in m_foldedAway.
// Removing the old entry first keeps at most one per widget: asking twice to show leaves one
// entry, and a later request to hide leaves none, so unfolding does not bring the widget back.
void LayoutGroup::showItem(QWidget *item, bool visible)
{
    if (m_expanded) {
        item->setVisible(visible);
        return;
    }
    m_foldedAway.removeAll(item);
    if (visible)
        m_foldedAway.append(item);
    item->setVisible(false);
}

void LayoutGroup::setCollapsible(bool on)
{
    if (m_tabs)
        return;
    // Unfolds first; otherwise the items would stay hidden with no caption click to bring them
    // back.
    if (!on)
        setExpanded(true);
    m_collapsible = on;
    update();
}

void LayoutGroup::setExpanded(bool expanded)
{
    // Folding needs a collapsible group; unfolding is always allowed.
    if (expanded == m_expanded || (!expanded && !m_collapsible))
        return;
    // Set before any item changes, because each show or hide reaches alignCaptions() through the
    // event filter, and isShownInLayout() reads this flag.
    m_expanded = expanded;
    if (expanded) {
        const QList<QWidget *> items = std::exchange(m_foldedAway, {});
        for (QWidget *item : items)
            if (m_items.contains(item))
                item->setVisible(true);
    } else {
        // isHidden() asks for the widget's own state, so this works before the window is shown and
        // leaves out items hidden on purpose.
        for (QWidget *item : std::as_const(m_items))
            if (!item->isHidden()) {
                // Recorded before hiding: the hide triggers a caption alignment at once, and the
                // item must already count as folded away to keep its place in the column.
                m_foldedAway.append(item);
                item->setVisible(false);
            }
    }
    updateGeometry();
    update();
    Q_EMIT expandedChanged(expanded);
}

// Must match the top margin in applyMargins(), as clicks are tested against it. With a font height
// of 16 and a style margin of 9 it gives 16 + 9 / 2 + 2 = 22.
int LayoutGroup::captionHeight() const
{
    return fontMetrics().height() + style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this) / 2 + 2;
}

void LayoutGroup::mousePressEvent(QMouseEvent *event)
{
    // The clickable strip runs from the widget's top edge, outer offset included: with a top
    // offset of 10 and a caption height of 22, y below 32 toggles the group.
    if (m_collapsible && framed() && event->button() == Qt::LeftButton
        && event->position().y() < m_offsets.top() + captionHeight()) {
        setExpanded(!m_expanded);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// The index is the position after the move: moving item 0 of a, b, c to 2 gives b, c, a. List and
// layout share the same indexes, so both must change together.
bool LayoutGroup::moveItem(QWidget *item, int index)
{
    const qsizetype z = m_items.indexOf(item);
    if (m_tabs || z < 0 || index < 0 || index >= m_items.size())
        return false;
    // Read before removeWidget(), which discards the stretch along with the layout entry.
    const int stretch = m_layout->stretch(int(z));
    m_items.move(z, index);
    m_layout->removeWidget(item);
    m_layout->insertWidget(index, item, stretch);
    return true;
}

QWidget *LayoutGroup::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void LayoutGroup::setCaption(const QString &caption)
{
    m_caption = caption;
    // A tab page's parent is the tab widget's inner stack, so the tab widget itself is the
    // grandparent.
    if (auto *rodzic = parentWidget() ? qobject_cast<QTabWidget *>(parentWidget()->parentWidget()) : nullptr) {
        const int i = rodzic->indexOf(this);
        if (i >= 0)
            rodzic->setTabText(i, caption);
    }
    // A caption becoming empty or non-empty switches the frame, and with it the margins.
    applyMargins();
    update();
}

QMargins LayoutGroup::offsets() const
{
    return m_offsets;
}

void LayoutGroup::setOffsets(int left, int top, int right, int bottom)
{
    m_offsets = QMargins(left, top, right, bottom);
    applyMargins();
}

// A tab page gets no frame, since the tab already carries its caption.
bool LayoutGroup::framed() const
{
    if (m_caption.isEmpty() || m_tabs)
        return false;
    const QWidget *stos = parentWidget();
    return !(stos && qobject_cast<const QTabWidget *>(stos->parentWidget()));
}

// Depends on caption, offsets, font and parent, so it has to run after a change to any of them.
void LayoutGroup::applyMargins()
{
    QMargins ramka;
    if (framed()) {
        const int b = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this) / 2 + 2;
        ramka = QMargins(b, fontMetrics().height() + b, b, b);
    }
    m_layout->setContentsMargins(m_offsets + ramka);
}

bool LayoutGroup::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::FontChange)
        applyMargins();
    if (event->type() == QEvent::Show)
        alignCaptions();
    return QWidget::event(event);
}

bool LayoutGroup::eventFilter(QObject *watched, QEvent *event)
{
    // An item shown or hidden may set the captions' column or leave it.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        alignCaptions();
    return QWidget::eventFilter(watched, event);
}

void LayoutGroup::setAlignsCaptions(bool on)
{
    m_alignCaptions = on;
    if (on)
        alignCaptions();
}

// Works in two passes: find the widest caption, then give that width to each participant. Hints of
// 40, 65 and 0 set the first two to 65 and leave the third alone.
void LayoutGroup::alignCaptions()
{
    // A row of a vertical group that is itself a side-by-side group takes part by its first item.
    if (m_direction == Horizontal) {
        if (auto *parent = qobject_cast<LayoutGroup *>(parentWidget()); parent && parent->m_direction == Vertical)
            parent->alignCaptions();
        return;
    }
    if (m_direction != Vertical || !m_alignCaptions)
        return;
    QList<LayoutItem *> items;
    int width = 0;
    for (QWidget *w : std::as_const(m_items)) {
        auto *item = qobject_cast<LayoutItem *>(w);
        // A framed row is left out, as its frame margin moves its first caption away from the
        // column's left edge.
        if (const auto *row = qobject_cast<LayoutGroup *>(w);
            row && row->m_direction == Horizontal && !row->framed() && !row->m_items.isEmpty())
            item = qobject_cast<LayoutItem *>(row->m_items.first());
        // Both the item and its row must be shown; those hidden only by folding still count, so
        // the column keeps its width.
        if (!item || !isShownInLayout(item) || !isShownInLayout(w))
            continue;
        const int hint = item->captionWidthHint();
        if (hint > 0) {
            items.append(item);
            width = std::max(width, hint);
        }
    }
    // Setting an unchanged minimum width asks for no layout, so this settles at once.
    for (LayoutItem *item : std::as_const(items))
        item->setCaptionWidth(width);
}

void LayoutGroup::paintEvent(QPaintEvent *event)
{
    if (!framed()) {
        QWidget::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox opcje;
    opcje.initFrom(this);
    // A collapsible group marks its caption with the state it is in.
    opcje.text =
        m_collapsible ? (m_expanded ? QStringLiteral("\u25BE ") : QStringLiteral("\u25B8 ")) + m_caption : m_caption;
    opcje.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opcje.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opcje.lineWidth = 1;
    opcje.features = QStyleOptionFrame::None;
    // The offsets lie outside the frame.
    opcje.rect = rect().marginsRemoved(m_offsets);
    painter.drawComplexControl(QStyle::CC_GroupBox, opcje);
}

int LayoutGroup::itemIndex() const
{
    return m_tabs ? m_tabs->currentIndex() : -1;
}

void LayoutGroup::setItemIndex(int index)
{
    if (m_tabs && index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

namespace {

// The tab widget whose page the widget is, or null.
QTabWidget *tabsOfPage(const QWidget *page)
{
    const QWidget *stack = page ? page->parentWidget() : nullptr;
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

}   // namespace

bool LayoutGroup::setItemVisible(QWidget *root, const QString &name, bool visible)
{
    // Searches all descendants by object name; root itself is not matched.
    QWidget *item = root ? root->findChild<QWidget *>(name) : nullptr;
    if (!item)
        return false;
    // The tab widget decides which page is on screen, so the tab is hidden and not the page. A
    // group's item goes through showItem() to respect folding.
    if (QTabWidget *tabs = tabsOfPage(item))
        tabs->setTabVisible(tabs->indexOf(item), visible);
    else if (auto *group = qobject_cast<LayoutGroup *>(item->parentWidget()); group && group->m_items.contains(item))
        group->showItem(item, visible);
    else
        item->setVisible(visible);
    return true;
}

// True also for a widget hidden only because its group is folded. Ancestors are not looked at.
bool LayoutGroup::isShownInLayout(const QWidget *widget)
{
    if (!widget || !widget->isHidden())
        return widget != nullptr;
    const auto *group = qobject_cast<const LayoutGroup *>(widget->parentWidget());
    return group && !group->m_expanded && group->m_foldedAway.contains(const_cast<QWidget *>(widget));
}

bool LayoutGroup::isItemVisible(const QWidget *root, const QString &name)
{
    const QWidget *item = root ? root->findChild<QWidget *>(name) : nullptr;
    if (!item)
        return false;
    if (const QTabWidget *tabs = tabsOfPage(item))
        return tabs->isTabVisible(tabs->indexOf(item)) && (tabs == root || tabs->isVisibleTo(root));
    // Each level below root must be shown. The state of root is not asked, so the answer holds
    // before its window opens.
    for (const QWidget *w = item; w && w != root; w = w->parentWidget())
        if (!isShownInLayout(w))
            return false;
    return true;
}

}   // namespace vyn::widgets
