// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"

#include "GridTableView.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <vector>

namespace vyn::widgets {

// Shows one view at a time out of a list of levels, with an optional tab bar above the stack that
// holds the views. The level vector is the source of truth: the tabs are rebuilt from it after
// changes, and a tab click goes through setActiveLevel() like a call from code. A level's position
// in the vector is its public index. The active index is -1 until the first level is added.
struct GridControl::Private
{
    struct Level
    {
        QString name;
        QString caption;
        bool visible = true;
        QWidget *view = nullptr;
    };
    std::vector<Level> levels;
    QTabBar *tabs = nullptr;
    QStackedWidget *stack = nullptr;
    bool tabsVisible = false;
    int active = -1;
    bool refreshing = false;
    DetailLevel detail;
};

GridControl::GridControl(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->tabs = new QTabBar(this);
    d->tabs->hide();
    d->stack = new QStackedWidget(this);
    layout->addWidget(d->tabs);
    layout->addWidget(d->stack, 1);
    connect(d->tabs, &QTabBar::currentChanged, this, [this](int tab) {
        // The bar reports -1 when its last tab goes. Tab and level numbers differ once a level is
        // hidden, so the level is read from the tab's data.
        if (!d->refreshing && tab >= 0)
            setActiveLevel(d->tabs->tabData(tab).toInt());
    });
}

GridControl::~GridControl() = default;

int GridControl::addLevel(const QString &name, const QString &caption, QWidget *view)
{
    d->levels.push_back({name, caption.isEmpty() ? name : caption, true, view});
    d->stack->addWidget(view);
    const int level = int(d->levels.size()) - 1;
    // The first level becomes active here, so activeViewChanged is emitted before addLevel()
    // returns its index. The level must already be in the vector, as setActiveLevel() checks the
    // range.
    if (d->active < 0)
        setActiveLevel(level);
    refreshTabs();
    return level;
}

GridTableView *GridControl::addTableLevel(const QString &name, const QString &caption)
{
    auto *view = new GridTableView(this);
    // Named before addLevel(), so slots on activeViewChanged already see the object name.
    view->setObjectName(name);
    addLevel(name, caption, view);
    return view;
}

int GridControl::levelCount() const
{
    return int(d->levels.size());
}

int GridControl::levelIndex(const QString &name) const
{
    for (size_t i = 0; i < d->levels.size(); ++i) {
        if (d->levels[i].name == name)
            return int(i);
    }
    return -1;
}

QString GridControl::levelName(int level) const
{
    return level >= 0 && level < levelCount() ? d->levels[size_t(level)].name : QString();
}

QString GridControl::levelCaption(int level) const
{
    return level >= 0 && level < levelCount() ? d->levels[size_t(level)].caption : QString();
}

void GridControl::setLevelCaption(int level, const QString &caption)
{
    if (level < 0 || level >= levelCount())
        return;
    d->levels[size_t(level)].caption = caption;
    refreshTabs();
}

void GridControl::setLevelVisible(int level, bool visible)
{
    if (level < 0 || level >= levelCount())
        return;
    d->levels[size_t(level)].visible = visible;
    // Hiding the active level moves on to the first visible one, counted from 0 rather than from
    // the neighbour.
    if (!visible && level == d->active) {
        for (int i = 0; i < levelCount(); ++i) {
            if (d->levels[size_t(i)].visible) {
                setActiveLevel(i);
                break;
            }
        }
    }
    refreshTabs();
}

bool GridControl::isLevelVisible(int level) const
{
    return level >= 0 && level < levelCount() && d->levels[size_t(level)].visible;
}

QWidget *GridControl::levelView(int level) const
{
    return level >= 0 && level < levelCount() ? d->levels[size_t(level)].view : nullptr;
}

void GridControl::setTabsVisible(bool visible)
{
    d->tabsVisible = visible;
    d->tabs->setVisible(visible);
}

bool GridControl::tabsVisible() const
{
    return d->tabsVisible;
}

int GridControl::activeLevel() const
{
    return d->active;
}

void GridControl::setActiveLevel(int level)
{
    // The test for the same level also keeps repeated calls from emitting the signal again.
    if (level < 0 || level >= levelCount() || level == d->active || !d->levels[size_t(level)].visible)
        return;
    // Set before refreshTabs(), which picks the current tab from it; the signal comes last, so
    // slots see stack and tabs already switched.
    d->active = level;
    d->stack->setCurrentWidget(d->levels[size_t(level)].view);
    refreshTabs();
    Q_EMIT activeViewChanged(d->levels[size_t(level)].view);
}

QWidget *GridControl::activeView() const
{
    return levelView(d->active);
}

GridTableView *GridControl::activeTableView() const
{
    return qobject_cast<GridTableView *>(activeView());
}

void GridControl::setDetailLevel(const DetailLevel &level)
{
    d->detail = level;
}

GridControl::DetailLevel GridControl::detailLevel() const
{
    return d->detail;
}

void GridControl::refreshTabs()
{
    // Removing and adding tabs emits currentChanged, and the first tab added becomes current
    // before its data is set. Without the flag the handler would read level 0 and switch to it.
    d->refreshing = true;
    while (d->tabs->count() > 0)
        d->tabs->removeTab(0);
    for (size_t i = 0; i < d->levels.size(); ++i) {
        if (!d->levels[i].visible)
            continue;
        const int tab = d->tabs->addTab(d->levels[i].caption);
        // With levels 0, 1, 2 and level 1 hidden, tabs 0 and 1 carry 0 and 2.
        d->tabs->setTabData(tab, int(i));
        if (int(i) == d->active)
            d->tabs->setCurrentIndex(tab);
    }
    d->refreshing = false;
}

}   // namespace vyn::widgets
