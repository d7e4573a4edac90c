// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// NavBar: an explorer-style navigation bar. Groups and items are added once, in a frozen order;
// an item's position (its index) never changes, so stored links keep meaning. A group shows links,
// each naming an item by position; a link is shown only while its group is expanded and its item
// is visible. Groups can be reordered (by dragging a header onto another, or by moveGroup), expanded
// and collapsed; a right click asks the context-menu hook.
//
//     NavBar bar;
//     const int g = bar.addGroup("nbgrCrm", "CRM");
//     const int i = bar.addItem("nbiKnt", "Kontrahenci", 10);
//     bar.addLink(g, i);
//     connect(&bar, &NavBar::linkClicked, [](int group, int item) { ... });

#include "vynwidgets_export.h"

#include <QList>
#include <QScrollArea>
#include <QString>
#include <memory>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT NavBar : public QScrollArea
{
    Q_OBJECT
public:
    explicit NavBar(QWidget *parent = nullptr);
    ~NavBar() override;

    // Groups: their index is the order of creation; position is the order shown.
    int addGroup(const QString &name, const QString &caption);
    int groupCount() const;
    int groupIndex(const QString &name) const;   // -1 when unknown
    QString groupName(int group) const;
    QString groupCaption(int group) const;
    bool isGroupVisible(int group) const;
    void setGroupVisible(int group, bool visible);
    bool isGroupExpanded(int group) const;
    void setGroupExpanded(int group, bool expanded);
    int groupPosition(int group) const;
    int groupAt(int position) const;
    // Moves the group to the position (clamped); the others keep their relative order.
    void moveGroup(int group, int position);

    // Items: their index is their position in the bar's item list.
    int addItem(const QString &name, const QString &caption, int tag);
    int itemCount() const;
    int itemIndex(const QString &name) const;   // -1 when unknown
    QString itemName(int item) const;
    QString itemCaption(int item) const;
    int itemTag(int item) const;
    bool isItemVisible(int item) const;
    void setItemVisible(int item, bool visible);

    // Links of a group, as item positions, in order.
    int addLink(int group, int item);
    void removeLink(int group, int link);
    QList<int> links(int group) const;
    // Whether a link is on screen: the group visible and expanded, the item visible.
    bool isLinkShown(int group, int link) const;

    // The link's button (object name = the item's name); null when the link is not shown.
    QWidget *linkWidget(int group, int link) const;
    QWidget *groupHeader(int group) const;

    // Many changes in a row: the bar is laid out again once, at the last endUpdate.
    void beginUpdate();
    void endUpdate();
    // beginUpdate for the lifetime of the block.
    class UpdateBlock
    {
    public:
        explicit UpdateBlock(NavBar &bar) : m_bar(bar) { m_bar.beginUpdate(); }
        ~UpdateBlock() { m_bar.endUpdate(); }
        UpdateBlock(const UpdateBlock &) = delete;
        UpdateBlock &operator=(const UpdateBlock &) = delete;

    private:
        NavBar &m_bar;
    };

    // Runs the link as a click would.
    void clickLink(int group, int link);

Q_SIGNALS:
    void linkClicked(int group, int item);
    // A header was clicked; the group's expansion has already changed.
    void groupClicked(int group);
    // Right click: link -1 over a header or the empty part of a group.
    void contextMenuRequested(int group, int link, const QPoint &globalPos);
    void groupMoved(int group, int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();
    void rebuild();

    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
