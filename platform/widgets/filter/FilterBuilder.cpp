// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterBuilder.h"

#include "WidgetTexts.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vyn::widgets {

namespace {

// Edits a filter as tree rows whose embedded boxes and line edits hold the state, so no second
// copy of the criteria has to be kept in step. setCriteria() empties the tree, makes a root group
// and lets fill() add rows recursively; criteria() walks the same rows with read() and builds a
// new list on every call. The role below tells group rows from condition rows, and both read() and
// the choice of where a new row goes depend on it. The constructor leaves a root group in place
// and removeCurrent() keeps it. OK and Apply both hand fresh criteria to the apply callback.
constexpr int kIsList = Qt::UserRole + 1;

// This is the order of the operator box, and the first entry is what a new condition starts with.
// Rows store the operator's number as item data, so reordering does not change how they are read.
const FilterOperator kOperatorsFilterBuilder[] = {
    FilterOperator::Equal,   FilterOperator::NotEqual,     FilterOperator::Less,   FilterOperator::LessEqual,
    FilterOperator::Greater, FilterOperator::GreaterEqual, FilterOperator::Like,   FilterOperator::NotLike,
    FilterOperator::Between, FilterOperator::NotBetween,   FilterOperator::InList, FilterOperator::NotInList,
    FilterOperator::IsNull,  FilterOperator::IsNotNull,
};

const FilterBoolOperator kBoolOperatorsFilterBuilder[] = {FilterBoolOperator::And, FilterBoolOperator::Or,
                                                          FilterBoolOperator::NotAnd, FilterBoolOperator::NotOr};

QString textFilterBuilder(const char *id, const char *fallback)
{
    return widgetText(QString::fromLatin1(id), QString::fromUtf8(fallback));
}

// Gives the text that read() can take apart again: a list of 1 and 5 becomes "1;5". Null gives an
// empty text, which leaves the placeholder showing.
QString valueToText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &x : v.toList())
            parts << valueToText(x);
        return parts.join(QLatin1Char(';'));
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

}   // namespace

struct FilterBuilderDialog::Private
{
    // Needed because fill() goes through the public setCondition() and read() through the dialog's
    // parseValue.
    FilterBuilderDialog *q = nullptr;
    // The column boxes list these in the same order and read() uses a box's index as an index
    // here, so the vector must not change while rows exist.
    std::vector<Column> columns;
    QTreeWidget *tree = nullptr;
    QPushButton *open = nullptr;
    QPushButton *save = nullptr;

    // Call it for group rows only: on a condition row the first cell is also a combo box, the one
    // for the column.
    QComboBox *boolCombo(QTreeWidgetItem *item) const { return qobject_cast<QComboBox *>(tree->itemWidget(item, 0)); }

    // Makes a group row; a null parent makes it a top-level row, which is how setCriteria()
    // creates the root.
    QTreeWidgetItem *makeList(QTreeWidgetItem *parent, FilterBoolOperator op)
    {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setData(0, kIsList, true);
        auto *combo = new QComboBox(tree);
        combo->setObjectName(QStringLiteral("boolOperator"));
        for (FilterBoolOperator b : kBoolOperatorsFilterBuilder)
            combo->addItem(filterBoolOperatorCaption(b), int(b));
        combo->setCurrentIndex(combo->findData(int(op)));
        // The item already belongs to the tree at this point, which setItemWidget() requires. The
        // tree owns the box from here on and deletes it with the row.
        tree->setItemWidget(item, 0, combo);
        item->setExpanded(true);
        return item;
    }

    QTreeWidgetItem *makeCondition(QTreeWidgetItem *parent)
    {
        auto *item = new QTreeWidgetItem(parent);
        item->setData(0, kIsList, false);
        auto *column = new QComboBox(tree);
        column->setObjectName(QStringLiteral("column"));
        // The caption is only shown; the name travels as item data, and setCondition() finds the
        // column by it.
        for (const Column &c : columns)
            column->addItem(c.caption.isEmpty() ? c.name : c.caption, c.name);
        auto *op = new QComboBox(tree);
        op->setObjectName(QStringLiteral("operator"));
        for (FilterOperator o : kOperatorsFilterBuilder)
            op->addItem(filterOperatorCaption(o), int(o));
        auto *value = new QLineEdit(tree);
        value->setObjectName(QStringLiteral("value"));
        value->setPlaceholderText(textFilterBuilder("cxSFilterControlNullString", "<empty>"));
        tree->setItemWidget(item, 0, column);
        tree->setItemWidget(item, 1, op);
        tree->setItemWidget(item, 2, value);
        // In a collapsed group the new row would stay hidden.
        parent->setExpanded(true);
        return item;
    }

    // Finds the group that new rows go into: the current row itself if it is a group, else the
    // nearest group above it. With no current row it is the root.
    QTreeWidgetItem *currentList() const
    {
        QTreeWidgetItem *item = tree->currentItem();
        while (item && !item->data(0, kIsList).toBool())
            item = item->parent();
        return item ? item : tree->topLevelItem(0);
    }

    // Adds rows for a list depth first, in the list's order, so read() gets back the same nesting.
    void fill(QTreeWidgetItem *listItem, const FilterItemList &list)
    {
        for (const FilterItem &i : list.items) {
            if (i.isList) {
                fill(makeList(listItem, i.list.boolOperator), i.list);
                continue;
            }
            QTreeWidgetItem *row = makeCondition(listItem);
            QString shown = i.condition.displayText;
            // A single value keeps its display text, which read() later passes to parseValue, so
            // that callback must understand it. For list operators the text is rebuilt from the
            // values: a display text such as "1 to 5" has no ";" and would be read back as one
            // value.
            if (shown.isEmpty() || filterOperatorTakesList(i.condition.op))
                shown = valueToText(i.condition.value);
            q->setCondition(row, i.condition.column, i.condition.op, shown);
        }
    }

    // The reverse of fill(): rebuilds the criteria below a group row from what its boxes and edits
    // hold now.
    FilterItemList read(QTreeWidgetItem *listItem) const
    {
        FilterItemList list;
        if (QComboBox *b = boolCombo(listItem))
            list.boolOperator = FilterBoolOperator(b->currentData().toInt());
        for (int i = 0; i < listItem->childCount(); ++i) {
            QTreeWidgetItem *child = listItem->child(i);
            if (child->data(0, kIsList).toBool()) {
                FilterItemList nested = read(child);
                // Groups without usable conditions are dropped, so a group just added and left
                // empty does not reach the criteria.
                if (!nested.isEmpty())
                    list.addList(nested.boolOperator) = nested;
                continue;
            }
            const auto *column = qobject_cast<QComboBox *>(tree->itemWidget(child, 0));
            const auto *op = qobject_cast<QComboBox *>(tree->itemWidget(child, 1));
            const auto *value = qobject_cast<QLineEdit *>(tree->itemWidget(child, 2));
            // A row with no column chosen is left out. This also keeps an index of -1 away from
            // the lookup below.
            if (!column || column->currentIndex() < 0)
                continue;
            const Column &col = columns[size_t(column->currentIndex())];
            FilterCondition c;
            c.column = col.name;
            c.field = col.field;
            c.op = FilterOperator(op->currentData().toInt());
            const QString typed = value->text().trimmed();
            const auto parse = [this, &col](const QString &t) {
                return q->parseValue ? q->parseValue(col.name, t) : QVariant(t);
            };
            // Tests for blank take no operand, so text left in the value edit is ignored.
            if (c.op == FilterOperator::IsNull || c.op == FilterOperator::IsNotNull) {
                c.value = QVariant();
            } else if (filterOperatorTakesList(c.op)) {
                QVariantList values;
                // "1; 5" splits into "1" and " 5", and each part is trimmed before parsing. Empty
                // parts are skipped, so "1;;5" also gives two values.
                for (const QString &part : typed.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    values << parse(part.trimmed());
                c.value = values;
                c.displayText = typed;
            } else {
                c.value = parse(typed);
                c.displayText = typed;
            }
            list.addCondition(c);
        }
        return list;
    }
};

// Builds the widgets once; later changes of criteria only replace the tree's rows.
FilterBuilderDialog::FilterBuilderDialog(std::vector<Column> columns, QWidget *parent)
    : QDialog(parent),
      d(std::make_unique<Private>())
{
    // Both must be set before setCriteria() at the end, because making and filling rows uses them.
    d->q = this;
    d->columns = std::move(columns);
    setObjectName(QStringLiteral("filterBuilder"));
    setWindowTitle(textFilterBuilder("cxSFilterControlDialogCaption", "Filter builder"));
    resize(620, 360);
    auto *layout = new QVBoxLayout(this);
    d->tree = new QTreeWidget(this);
    d->tree->setObjectName(QStringLiteral("criteriaTree"));
    d->tree->setColumnCount(3);
    d->tree->setHeaderHidden(true);
    d->tree->header()->setStretchLastSection(true);
    d->tree->setColumnWidth(0, 220);
    d->tree->setColumnWidth(1, 180);
    layout->addWidget(d->tree, 1);

    auto *rowButtons = new QHBoxLayout;
    const auto button = [this, rowButtons](const char *name, const char *id, const char *fallback) {
        auto *b = new QPushButton(QString(textFilterBuilder(id, fallback)).remove(QLatin1Char('&')), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a value
        // edit could then press one of these.
        b->setAutoDefault(false);
        rowButtons->addWidget(b);
        return b;
    };
    connect(button("addCondition", "cxSFilterAddCondition", "Add condition"), &QPushButton::clicked, this,
            [this] { addCondition(); });
    connect(button("addGroup", "cxSFilterAddGroup", "Add group"), &QPushButton::clicked, this, [this] { addGroup(); });
    connect(button("removeRow", "cxSFilterRemoveRow", "Remove row"), &QPushButton::clicked, this,
            [this] { removeCurrent(); });
    connect(button("clearAll", "cxSFilterClearAll", "Clear all"), &QPushButton::clicked, this, [this] { clearAll(); });
    // The helper appends to this layout in call order, so the stretch separates the row buttons
    // from open and save, which end up on the right.
    rowButtons->addStretch(1);
    layout->addLayout(rowButtons);

    // No click handler is connected to these two here; an owner that shows them connects its own.
    d->open = button("openButton", "cxSFilterControlDialogActionOpenCaption", "Open...");
    d->save = button("saveButton", "cxSFilterControlDialogActionSaveCaption", "Save as...");
    d->open->hide();
    d->save->hide();
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(textFilterBuilder("cxSFilterControlDialogActionOkCaption", "OK"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    QPushButton *cancel = buttons->addButton(textFilterBuilder("cxSFilterControlDialogActionCancelCaption", "Cancel"),
                                             QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton *applyButton = buttons->addButton(
        QString(textFilterBuilder("cxSFilterControlDialogActionApplyCaption", "Apply")).remove(QLatin1Char('&')),
        QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    // A button with the apply role does not emit accepted(), so it needs its own connection, and
    // the dialog stays open.
    connect(applyButton, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, hence the test here and in the OK handler.
        if (apply)
            apply(criteria());
    });
    // The callback runs before accept(), so the dialog is still open while the owner takes the
    // criteria.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply)
            apply(criteria());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Creates the root group, so rows can be added even if the owner never sets criteria.
    setCriteria({});
}

// Defined here because Private is an incomplete type in the header and unique_ptr needs the full
// type to delete it.
FilterBuilderDialog::~FilterBuilderDialog() = default;

// Clearing deletes the rows with their widgets, so row pointers obtained earlier from
// addCondition() or addGroup() are dangling afterwards.
void FilterBuilderDialog::setCriteria(const FilterItemList &criteria)
{
    d->tree->clear();
    QTreeWidgetItem *root = d->makeList(nullptr, criteria.boolOperator);
    d->fill(root, criteria);
    // With the root current, the next added row goes to the top level.
    d->tree->setCurrentItem(root);
    d->tree->expandAll();
}

FilterItemList FilterBuilderDialog::criteria() const
{
    QTreeWidgetItem *root = d->tree->topLevelItem(0);
    return root ? d->read(root) : FilterItemList();
}

QTreeWidget *FilterBuilderDialog::tree() const
{
    return d->tree;
}

QPushButton *FilterBuilderDialog::openButton() const
{
    return d->open;
}

QPushButton *FilterBuilderDialog::saveButton() const
{
    return d->save;
}

// The new row becomes current, so another call adds a sibling in the same group.
QTreeWidgetItem *FilterBuilderDialog::addCondition()
{
    QTreeWidgetItem *row = d->makeCondition(d->currentList());
    d->tree->setCurrentItem(row);
    return row;
}

// The new group becomes current, so conditions added next go inside it.
QTreeWidgetItem *FilterBuilderDialog::addGroup()
{
    QTreeWidgetItem *row = d->makeList(d->currentList(), FilterBoolOperator::And);
    d->tree->setCurrentItem(row);
    return row;
}

void FilterBuilderDialog::removeCurrent()
{
    QTreeWidgetItem *item = d->tree->currentItem();
    // The root has to stay, since currentList() falls back on it and criteria() starts from it.
    if (!item || item == d->tree->topLevelItem(0))
        return;
    // Deleting the item takes it out of the tree together with its child rows.
    delete item;
}

void FilterBuilderDialog::clearAll()
{
    setCriteria({});
}

// Expects a condition row: in a group row the first cell holds the boolean operator box, whose
// selection would be changed instead.
void FilterBuilderDialog::setCondition(QTreeWidgetItem *row, const QString &column, FilterOperator op,
                                       const QString &valueText)
{
    if (auto *c = qobject_cast<QComboBox *>(d->tree->itemWidget(row, 0)))
        c->setCurrentIndex(c->findData(column, Qt::UserRole, Qt::MatchFixedString));
    if (auto *o = qobject_cast<QComboBox *>(d->tree->itemWidget(row, 1)))
        o->setCurrentIndex(o->findData(int(op)));
    if (auto *v = qobject_cast<QLineEdit *>(d->tree->itemWidget(row, 2)))
        v->setText(valueText);
}

}   // namespace vyn::widgets
