// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layout control of forms: groups that stack their items vertically, side by side or as tabs,
// and items that show a control with an optional caption. Groups and items are named widgets
// (objectName is the component name), so forms find them by name:
//
//     auto *root = new LayoutGroup(QStringLiteral("lcMainGroupRoot"), LayoutGroup::Vertical, form);
//     auto *kod = new LayoutItem(QStringLiteral("lciKod"), QStringLiteral("Kod"), edit);
//     root->addItem(kod);
//
// A tabbed group shows each of its items on a page captioned by the item's caption. A group with a
// caption that is not itself a tab page draws a titled frame around its items. A collapsible framed
// group folds to its caption when collapsed (a click on the caption, or setExpanded); its items
// keep their own shown or hidden state meanwhile, and show again as they were when it expands.

#include "vynwidgets_export.h"

#include <QMargins>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QTabWidget;

namespace vyn::widgets {

class VYNWIDGETS_EXPORT LayoutItem : public QWidget
{
    Q_OBJECT
public:
    LayoutItem(const QString &name, const QString &caption, QWidget *control = nullptr, QWidget *parent = nullptr);

    // Puts the control into the item (reparented); the previous one is detached, not deleted.
    void setControl(QWidget *control);
    QWidget *control() const { return m_control; }
    QString caption() const;
    void setCaption(const QString &caption);
    bool captionVisible() const { return m_captionVisible; }
    void setCaptionVisible(bool visible);
    Qt::Alignment captionAlignment() const;
    void setCaptionAlignment(Qt::Alignment alignment);
    // The caption above the control instead of beside it.
    bool captionOnTop() const;
    void setCaptionOnTop(bool onTop);
    // The control takes all the height the group gives the item.
    bool fillsVertically() const { return m_fill; }
    void setFillsVertically(bool fill);
    // The width the caption beside the control needs (0 when it shows none or stands above), and
    // the width it takes: a vertical group gives the captions of its items one width.
    int captionWidthHint() const;
    void setCaptionWidth(int width);

private:
    // The group the item stands in lines its captions up again.
    void realignCaptions();

    QLabel *m_label;
    QBoxLayout *m_layout;
    QWidget *m_control = nullptr;
    bool m_captionVisible = true;
    bool m_fill = false;
};

class VYNWIDGETS_EXPORT LayoutGroup : public QWidget
{
    Q_OBJECT
public:
    enum Direction { Vertical, Horizontal, Tabbed };

    LayoutGroup(const QString &name, Direction direction, QWidget *parent = nullptr);

    Direction direction() const { return m_direction; }
    // Appends an item or a group (reparented); a stretch weight above 0 lets it take spare room.
    void addItem(QWidget *item, int stretch = 0);
    int count() const { return int(m_items.size()); }
    // Moves one of the group's items to the position (a group that is not tabbed); false otherwise.
    bool moveItem(QWidget *item, int index);
    QWidget *item(int index) const;
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QMargins offsets() const;
    void setOffsets(int left, int top, int right, int bottom);
    // Tabbed groups: the active tab (-1 when none or not tabbed).
    int itemIndex() const;
    void setItemIndex(int index);
    QTabWidget *tabs() const { return m_tabs; }
    // True when the caption is drawn as a titled frame (a captioned group that is not a tab page).
    bool framed() const;
    // Collapsing: only a collapsible group collapses; making it not collapsible expands it.
    bool isCollapsible() const { return m_collapsible; }
    void setCollapsible(bool on);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // A vertical group's captions in one column (off by default: a form keeps its designed width).
    bool alignsCaptions() const { return m_alignCaptions; }
    void setAlignsCaptions(bool on);

    // Shows or hides the item or group of that name under root, wherever it lies: a page of a
    // tabbed group loses or regains its tab, any other item is hidden or shown. False when root
    // holds no widget of that name.
    static bool setItemVisible(QWidget *root, const QString &name, bool visible);
    // Whether that item would show with root (a page: whether its tab is there); false when none.
    // An item inside a collapsed group counts as shown when it will show on expanding.
    static bool isItemVisible(const QWidget *root, const QString &name);
    // The widget is not hidden, or hidden only while the group it stands in is collapsed.
    static bool isShownInLayout(const QWidget *widget);

Q_SIGNALS:
    void expandedChanged(bool expanded);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class LayoutItem;
    void applyMargins();
    int captionHeight() const;
    // Shows or hides an item of this group, remembered for expanding while the group is collapsed.
    void showItem(QWidget *item, bool visible);
    // A vertical group's captions in one column: each shown item's caption as wide as the widest.
    void alignCaptions();

    Direction m_direction;
    QString m_caption;
    QBoxLayout *m_layout;
    QTabWidget *m_tabs = nullptr;
    QList<QWidget *> m_items;
    QMargins m_offsets;
    bool m_collapsible = false;
    bool m_expanded = true;
    bool m_alignCaptions = false;
    QList<QWidget *> m_foldedAway;   // the items the collapse hid, shown again on expanding
};

}   // namespace vyn::widgets
