// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The filter builder: a dialog over a view's criteria tree. Item lists carry their boolean
// operator; conditions a column, an operator and a value typed as text (several values, for
// BETWEEN and IN, separated by ";"). Rows are added as conditions or groups and removed; OK and
// Apply hand the criteria back. The open and save buttons exist for owners that want them and
// start hidden.

#include "FilterCriteria.h"
#include "vynwidgets_export.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vyn::widgets {

class VYNWIDGETS_EXPORT FilterBuilderDialog : public QDialog
{
    Q_OBJECT
public:
    struct Column
    {
        QString name;   // view column name
        QString field;
        QString caption;
    };

    explicit FilterBuilderDialog(std::vector<Column> columns, QWidget *parent = nullptr);
    ~FilterBuilderDialog() override;

    // Turns a typed text into a column's value (numbers, dates); default: the text itself.
    std::function<QVariant(const QString &column, const QString &text)> parseValue;
    // Runs on Apply and on OK with the criteria built.
    std::function<void(const FilterItemList &)> apply;

    void setCriteria(const FilterItemList &criteria);
    FilterItemList criteria() const;

    QTreeWidget *tree() const;
    QPushButton *openButton() const;
    QPushButton *saveButton() const;
    // Adds a condition (or a group) under the current group row; returns its row.
    QTreeWidgetItem *addCondition();
    QTreeWidgetItem *addGroup();
    void removeCurrent();
    void clearAll();
    // Sets a condition row's column, operator and value text.
    void setCondition(QTreeWidgetItem *row, const QString &column, FilterOperator op, const QString &valueText);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
