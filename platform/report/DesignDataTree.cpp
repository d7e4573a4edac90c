// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDataTree.h"

#include "Report.h"
#include "ReportData.h"

#include <QMimeData>

#include <map>

namespace vyn::report::detail {

// Fills a tree with the report's data fields and the design's variables and lets them be dragged
// out as bracketed expressions. fill() stores the expression under Qt::UserRole and mimeData()
// reads it back from there, so both must use the same role. Grouping nodes carry no expression and
// so cannot be dragged.
const QString kInsertMime = QStringLiteral("application/x-vyn-report-insert");

DesignDataTree::DesignDataTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvDane"));
    setHeaderLabel(QStringLiteral("Dane"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void DesignDataTree::fill(const Report &report, const Design &design)
{
    clear();
    for (const QString &data : report.dataNames()) {
        auto *set = new QTreeWidgetItem(this, {data});
        for (const QString &alias : report.data(data)->visibleAliases()) {
            auto *field = new QTreeWidgetItem(set, {alias});
            field->setData(0, Qt::UserRole, QStringLiteral("[%1.\"%2\"]").arg(data, alias));
        }
    }
    auto *variables = new QTreeWidgetItem(this, {QStringLiteral("Zmienne")});
    std::map<QString, QTreeWidgetItem *> categories;
    for (const Variable &v : design.variables) {
        // The reference into the map lets the first variable of a category create its node and
        // later ones reuse it, in whatever order they come.
        QTreeWidgetItem *&category = categories[v.category];
        if (!category)
            category = new QTreeWidgetItem(variables, {v.category});
        auto *item = new QTreeWidgetItem(category, {v.name});
        item->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(v.name));
    }
}

QStringList DesignDataTree::mimeTypes() const
{
    return {kInsertMime};
}

QMimeData *DesignDataTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    const QString insert = items.isEmpty() ? QString() : items.first()->data(0, Qt::UserRole).toString();
    // Null makes Qt's item view start no drag, rather than one with empty data.
    if (insert.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setData(kInsertMime, insert.toUtf8());
    mime->setText(insert);
    return mime;
}

} // namespace vyn::report::detail
