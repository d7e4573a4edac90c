// SPDX-License-Identifier: GPL-3.0-or-later
#include "NavBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace vyn::widgets {

namespace {

// Keeps groups, items and links as plain lists and turns them into a column of tool buttons inside
// a scroll area. Mutators that affect the picture end in changed(), which either rebuilds all the
// buttons at once or, between beginUpdate and endUpdate, leaves one rebuild for the end. Each
// button carries its group index and link position as the two properties named here, and through
// them lookups, the context menu and header dragging find their way back from a widget to the
// lists. Groups and items are not removed, so their indexes can be captured in slots.
const char *const kGroupProperty = "navGroup";
const char *const kLinkProperty = "navLink";

struct Group
{
    QString name;
    QString caption;
    bool visible = true;
    bool expanded = true;
    // Item indexes in display order. The same item may appear more than once, so a link is
    // identified by its position here, and removing one shifts the positions after it.
    QList<int> links;
};

struct Item
{
    QString name;
    QString caption;
    int tag = 0;
    bool visible = true;
};

// Tells a stored 0, which is a valid index, from a property that was never set.
int navProperty(const QObject *o, const char *name, int missing = -1)
{
    const QVariant v = o->property(name);
    return v.isValid() ? v.toInt() : missing;
}

}   // namespace

struct NavBar::Private
{
    std::vector<Group> groups;
    std::vector<Item> items;
    // Holds every group index exactly once, hidden groups included, so positions count hidden
    // groups too.
    QList<int> order;   // group indexes by position
    QWidget *content = nullptr;
    QPoint pressPos;
    int pressGroup = -1;
    int updateDepth = 0;   // beginUpdate calls not yet ended
    bool stale = false;    // a change waits for endUpdate

    bool validGroup(int g) const { return g >= 0 && g < int(groups.size()); }
    bool validItem(int i) const { return i >= 0 && i < int(items.size()); }
    bool validLink(int g, int l) const { return validGroup(g) && l >= 0 && l < groups[size_t(g)].links.size(); }
};

NavBar::NavBar(QWidget *parent) : QScrollArea(parent), d(std::make_unique<Private>())
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    rebuild();
}

NavBar::~NavBar() = default;

int NavBar::addGroup(const QString &name, const QString &caption)
{
    d->groups.push_back({name, caption, true, true, {}});
    const int g = int(d->groups.size()) - 1;
    d->order << g;
    changed();
    return g;
}

int NavBar::groupCount() const
{
    return int(d->groups.size());
}

int NavBar::groupIndex(const QString &name) const
{
    // Names are not checked for uniqueness; with duplicates the first one added is found.
    for (size_t g = 0; g < d->groups.size(); ++g)
        if (d->groups[g].name == name)
            return int(g);
    return -1;
}

QString NavBar::groupName(int group) const
{
    return d->validGroup(group) ? d->groups[size_t(group)].name : QString();
}

QString NavBar::groupCaption(int group) const
{
    return d->validGroup(group) ? d->groups[size_t(group)].caption : QString();
}

bool NavBar::isGroupVisible(int group) const
{
    return d->validGroup(group) && d->groups[size_t(group)].visible;
}

void NavBar::setGroupVisible(int group, bool visible)
{
    // Leaving early when nothing changes matters because a rebuild replaces every button of the
    // bar.
    if (!d->validGroup(group) || d->groups[size_t(group)].visible == visible)
        return;
    d->groups[size_t(group)].visible = visible;
    changed();
}

bool NavBar::isGroupExpanded(int group) const
{
    return d->validGroup(group) && d->groups[size_t(group)].expanded;
}

void NavBar::setGroupExpanded(int group, bool expanded)
{
    if (!d->validGroup(group) || d->groups[size_t(group)].expanded == expanded)
        return;
    d->groups[size_t(group)].expanded = expanded;
    changed();
}

int NavBar::groupPosition(int group) const
{
    return int(d->order.indexOf(group));
}

int NavBar::groupAt(int position) const
{
    return position >= 0 && position < d->order.size() ? d->order[position] : -1;
}

void NavBar::moveGroup(int group, int position)
{
    if (!d->validGroup(group))
        return;
    // The valid group guarantees at least one entry, so the bounds are in order. The upper one is
    // size - 1 because the list is one shorter once the group is taken out.
    position = std::clamp(position, 0, int(d->order.size()) - 1);
    d->order.removeOne(group);
    // The position counts in the list without the group. From {0, 1, 2}, moving group 0 to
    // position 2 gives {1, 2, 0}, while moving group 2 to position 0 gives {2, 0, 1}.
    d->order.insert(position, group);
    changed();
    Q_EMIT groupMoved(group, position);
}

int NavBar::addItem(const QString &name, const QString &caption, int tag)
{
    d->items.push_back({name, caption, tag, true});
    // No changed() here: an item is invisible until a link names it, and addLink() does the
    // rebuild.
    return int(d->items.size()) - 1;
}

int NavBar::itemCount() const
{
    return int(d->items.size());
}

int NavBar::itemIndex(const QString &name) const
{
    for (size_t i = 0; i < d->items.size(); ++i)
        if (d->items[i].name == name)
            return int(i);
    return -1;
}

QString NavBar::itemName(int item) const
{
    return d->validItem(item) ? d->items[size_t(item)].name : QString();
}

QString NavBar::itemCaption(int item) const
{
    return d->validItem(item) ? d->items[size_t(item)].caption : QString();
}

int NavBar::itemTag(int item) const
{
    return d->validItem(item) ? d->items[size_t(item)].tag : 0;
}

bool NavBar::isItemVisible(int item) const
{
    return d->validItem(item) && d->items[size_t(item)].visible;
}

void NavBar::setItemVisible(int item, bool visible)
{
    if (!d->validItem(item) || d->items[size_t(item)].visible == visible)
        return;
    d->items[size_t(item)].visible = visible;
    changed();
}

int NavBar::addLink(int group, int item)
{
    if (!d->validGroup(group) || !d->validItem(item))
        return -1;
    d->groups[size_t(group)].links << item;
    changed();
    return int(d->groups[size_t(group)].links.size()) - 1;
}

void NavBar::removeLink(int group, int link)
{
    if (!d->validLink(group, link))
        return;
    d->groups[size_t(group)].links.removeAt(link);
    changed();
}

QList<int> NavBar::links(int group) const
{
    return d->validGroup(group) ? d->groups[size_t(group)].links : QList<int>();
}

bool NavBar::isLinkShown(int group, int link) const
{
    if (!d->validLink(group, link))
        return false;
    const Group &g = d->groups[size_t(group)];
    // Answers from the lists, so during an update block it can be ahead of the buttons that
    // linkWidget() finds.
    return g.visible && g.expanded && d->items[size_t(g.links[link])].visible;
}

QWidget *NavBar::linkWidget(int group, int link) const
{
    if (!d->content)
        return nullptr;
    // Hidden links have no button at all, so not finding one means not shown. The pointer is good
    // only until the next rebuild, so callers should look it up again rather than keep it.
    for (auto *b : d->content->findChildren<QToolButton *>())
        if (navProperty(b, kGroupProperty) == group && navProperty(b, kLinkProperty) == link)
            return b;
    return nullptr;
}

QWidget *NavBar::groupHeader(int group) const
{
    if (!d->content)
        return nullptr;
    for (auto *b : d->content->findChildren<QToolButton *>())
        if (navProperty(b, kGroupProperty) == group && navProperty(b, kLinkProperty) == -1)
            return b;
    return nullptr;
}

void NavBar::clickLink(int group, int link)
{
    // The signal carries the item index, not the link position: with the links {4, 7}, link 1
    // reports item 7. Whether the link is shown is not checked.
    if (d->validLink(group, link))
        Q_EMIT linkClicked(group, d->groups[size_t(group)].links[link]);
}

void NavBar::beginUpdate()
{
    ++d->updateDepth;
}

void NavBar::endUpdate()
{
    // Blocks may nest: with two open, the first endUpdate takes the depth from 2 to 1 and does
    // nothing, the second reaches 0 and rebuilds if anything changed. A surplus call is ignored
    // and cannot drive the depth below 0.
    if (d->updateDepth > 0 && --d->updateDepth == 0 && d->stale)
        rebuild();
}

void NavBar::changed()
{
    if (d->updateDepth > 0)
        d->stale = true;
    else
        rebuild();
}

void NavBar::rebuild()
{
    d->stale = false;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("navBarContent"));
    content->setStyleSheet(QStringLiteral("QToolButton[navLink=\"true\"] { text-align: left; padding-left: 12px; }"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    for (const int gi : std::as_const(d->order)) {
        const Group &g = d->groups[size_t(gi)];
        if (!g.visible)
            continue;
        auto *header = new QToolButton(content);
        header->setObjectName(g.name);
        header->setText(g.caption);
        header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        header->setArrowType(g.expanded ? Qt::DownArrow : Qt::RightArrow);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        header->setProperty(kGroupProperty, gi);
        header->setProperty(kLinkProperty, -1);
        header->installEventFilter(this);
        // The expansion change normally rebuilds the bar while this header is still emitting
        // clicked. The slot can go on to groupClicked because the old header is deleted later and
        // the index was captured by value.
        connect(header, &QToolButton::clicked, this, [this, gi] {
            setGroupExpanded(gi, !isGroupExpanded(gi));
            Q_EMIT groupClicked(gi);
        });
        layout->addWidget(header);
        // A collapsed group gets its header but no link buttons.
        for (int l = 0; g.expanded && l < g.links.size(); ++l) {
            const Item &item = d->items[size_t(g.links[l])];
            if (!item.visible)
                continue;
            auto *button = new QToolButton(content);
            button->setObjectName(item.name);
            button->setText(item.caption);
            button->setAutoRaise(true);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            button->setProperty("navLink", true);
            button->setProperty(kGroupProperty, gi);
            button->setProperty(kLinkProperty, l);
            button->installEventFilter(this);
            // The captured position is the one in the list at build time; removing a link leads to
            // a rebuild, which numbers the buttons afresh.
            connect(button, &QToolButton::clicked, this, [this, gi, l] { clickLink(gi, l); });
            layout->addWidget(button);
        }
    }
    // Takes up the spare height, so the buttons stay together at the top.
    layout->addStretch(1);
    content->installEventFilter(this);
    // The old content is taken out first because setWidget() would delete it on the spot, and a
    // button inside it may be the one whose click led here.
    QWidget *old = takeWidget();
    setWidget(content);
    d->content = content;
    if (old)
        old->deleteLater();
}

bool NavBar::eventFilter(QObject *watched, QEvent *event)
{
    // Both are -1 for the content widget, which carries neither property; a header has a group but
    // link -1.
    const int group = navProperty(watched, kGroupProperty);
    const int link = navProperty(watched, kLinkProperty);
    switch (event->type()) {
    case QEvent::ContextMenu:
        Q_EMIT contextMenuRequested(group, link, static_cast<QContextMenuEvent *>(event)->globalPos());
        // Consumed here, so a right click on a button is not reported a second time by the content
        // behind it.
        return true;
    case QEvent::MouseButtonPress:
        // Only headers start a drag; a press on a link or on the empty area leaves pressGroup at
        // -1.
        if (link == -1 && group >= 0) {
            d->pressGroup = group;
            d->pressPos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease: {
        // Cleared on every release seen here, so a finished press cannot turn a later release into
        // a move.
        const int pressed = std::exchange(d->pressGroup, -1);
        const QPoint pos = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // Movement below the platform's drag distance is still a click and goes on to the button.
        if (pressed < 0 || (pos - d->pressPos).manhattanLength() < QApplication::startDragDistance())
            break;
        QWidget *target = QApplication::widgetAt(pos);
        // The widget under the pointer is looked up because the release is delivered to the header
        // that was pressed. Link buttons carry the group property too, so dropping on a link
        // counts as dropping on its group.
        const int onto = target ? navProperty(target, kGroupProperty) : -1;
        // The target's position is worked out when the queued call runs. The dragged group takes
        // that position, so it lands after the target when dragged down and before it when dragged
        // up.
        if (onto >= 0 && onto != pressed) {
            // The release belongs to the old header: move once this event is over.
            QMetaObject::invokeMethod(
                this, [this, pressed, onto] { moveGroup(pressed, groupPosition(onto)); }, Qt::QueuedConnection);
            return true;
        }
        break;
    }
    default: break;
    }
    // The scroll area watches its content through this same filter to follow its size, so events
    // not consumed above must reach it.
    return QScrollArea::eventFilter(watched, event);
}

}   // namespace vyn::widgets
