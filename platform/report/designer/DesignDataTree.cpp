// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignDataTree.h"

#include "Report.h"
#include "ReportData.h"

#include <QMimeData>

#include <map>

namespace vyn::report::detail {

// Builds a tree of everything that can be put into a report text and lets its entries be dragged.
// fill() stores each entry's ready insert under Qt::UserRole of column 0, while group nodes get
// none. insertOf() reads it back, and mimeData() packs it under this format, which the canvas
// looks for on a drop.
const QString kInsertMime = QStringLiteral("application/x-vyn-report-insert");

DesignDataTree::DesignDataTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvDane"));
    setHeaderLabel(QStringLiteral("Dane"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

namespace {

// System values and functions of the expressions, as inserted.
const char *const kSystemValues[] = {"Page#", "TotalPages#", "Line#", "Date", "Time"};
const char *const kFunctions[] = {"IIF(, , )",
                                  "SUM()",
                                  "AVG()",
                                  "MIN()",
                                  "MAX()",
                                  "COUNT()",
                                  "FormatFloat('0.00', )",
                                  "FormatDateTime('dd.mm.yyyy', )"};

// N is deduced from the array, so a table can grow without a count to keep. The entry "SUM()" is
// stored as "[SUM()]".
template <size_t N>
void addGroup(QTreeWidget *tree, const QString &title, const char *const (&entries)[N])
{
    auto *group = new QTreeWidgetItem(tree, {title});
    for (const char *entry : entries) {
        auto *item = new QTreeWidgetItem(group, {QLatin1String(entry)});
        item->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(QLatin1String(entry)));
    }
}

}   // namespace

void DesignDataTree::fill(const Report &report, const Design &design, bool functions)
{
    // Deletes the old items, so item pointers taken before a refill are no longer valid.
    clear();
    for (const QString &data : report.dataNames()) {
        auto *set = new QTreeWidgetItem(this, {data});
        for (const QString &alias : report.data(data)->visibleAliases()) {
            auto *field = new QTreeWidgetItem(set, {alias});
            // Both values go into one arg() call: a "%1" within a data name is then not replaced
            // by the alias.
            field->setData(0, Qt::UserRole, QStringLiteral("[%1.\"%2\"]").arg(data, alias));
        }
    }
    auto *variables = new QTreeWidgetItem(this, {QStringLiteral("Zmienne")});
    std::map<QString, QTreeWidgetItem *> categories;
    for (const Variable &v : design.variables) {
        // A reference into the map: an unseen category gives a null pointer, and the new node
        // assigned through it is found by the next variable of that category. Nodes appear in the
        // order their categories are first met.
        QTreeWidgetItem *&category = categories[v.category];
        if (!category)
            category = new QTreeWidgetItem(variables, {v.category});
        auto *item = new QTreeWidgetItem(category, {v.name});
        item->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(v.name));
    }
    if (!functions)
        return;
    addGroup(this, QStringLiteral("Wartości systemowe"), kSystemValues);
    addGroup(this, QStringLiteral("Funkcje"), kFunctions);
}

QString DesignDataTree::insertOf(const QTreeWidgetItem *item)
{
    // A node without a stored insert has an invalid QVariant, which reads as an empty string.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

QStringList DesignDataTree::mimeTypes() const
{
    return {kInsertMime};
}

QMimeData *DesignDataTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // Takes the first item only; value(0) gives null for an empty list, which insertOf() accepts.
    const QString insert = insertOf(items.value(0));
    if (insert.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setData(kInsertMime, insert.toUtf8());
    // Plain text as well, so text fields accept the drop.
    mime->setText(insert);
    return mime;
}

}   // namespace vyn::report::detail
