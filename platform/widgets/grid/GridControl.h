// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid: levels (name, caption, visible), each with its view; the tabs of the levels on top when
// asked; the active view and a signal when it changes. The grid owns its views.

#include "vynwidgets_export.h"

#include <QWidget>
#include <memory>

namespace vyn::widgets {

class GridTableView;

class VYNWIDGETS_EXPORT GridControl : public QWidget
{
    Q_OBJECT
public:
    explicit GridControl(QWidget *parent = nullptr);
    ~GridControl() override;

    // Adds a level with its view (taken over); its index.
    int addLevel(const QString &name, const QString &caption, QWidget *view);
    // A level with a new table view.
    GridTableView *addTableLevel(const QString &name, const QString &caption = QString());
    int levelCount() const;
    int levelIndex(const QString &name) const;
    QString levelName(int level) const;
    QString levelCaption(int level) const;
    void setLevelCaption(int level, const QString &caption);
    void setLevelVisible(int level, bool visible);
    bool isLevelVisible(int level) const;
    QWidget *levelView(int level) const;

    void setTabsVisible(bool visible);
    bool tabsVisible() const;

    int activeLevel() const;
    void setActiveLevel(int level);
    QWidget *activeView() const;
    // The active view as a table view, or null.
    GridTableView *activeTableView() const;

    // A detail level under the main level: a table view (not taken over) whose rows belong to the
    // main level's rows by detail key field = master key field. Null view: none.
    struct DetailLevel
    {
        GridTableView *view = nullptr;
        QString detailKeyField;
        QString masterKeyField;
    };
    void setDetailLevel(const DetailLevel &level);
    DetailLevel detailLevel() const;

Q_SIGNALS:
    void activeViewChanged(QWidget *view);

private:
    void refreshTabs();

    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
