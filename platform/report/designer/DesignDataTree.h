// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's data tree: the report's datasets under their user names with their visible
// aliases, and the declared variables by category. An entry drags as its [...] insert.
// Internal to vynreport.

#include <QTreeWidget>

namespace vyn::report {
class Report;
struct Design;
}   // namespace vyn::report

namespace vyn::report::detail {

// The drag format of an insert ("[dokument."numer"]", "[Zmienna]").
extern const QString kInsertMime;

class DesignDataTree : public QTreeWidget
{
public:
    explicit DesignDataTree(QWidget *parent = nullptr);

    // Refills the tree from the report's data and the design's variables; with functions also
    // the system values and the expression functions.
    void fill(const Report &report, const Design &design, bool functions = false);
    // The entry's [...] insert; "" for a group.
    static QString insertOf(const QTreeWidgetItem *item);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
};

}   // namespace vyn::report::detail
