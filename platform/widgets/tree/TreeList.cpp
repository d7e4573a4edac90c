// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeList.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "ImageList.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCollator>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace vyn::widgets {

// Shows a tree of nodes in a Qt tree view, filled by hand or from the rows of a data source
// through a key field and a parent field. Nodes are owned by their parents' child lists, while
// model indexes, lookup tables and the selection hold plain pointers to them, so structural
// changes run between the model's begin and end calls. A bound tree is refilled as a whole by one
// rebuild, which keeps the expanded keys and then follows the data set's current row. Focus
// travels both ways between view and data set, with a flag that stops the echo.
TreeNodeData::~TreeNodeData() = default;

TreeListNode::~TreeListNode() = default;

// Counts the steps up to the null parent. Top-level nodes store null rather than the hidden root,
// so they are at level 0 and their children at level 1.
int TreeListNode::level() const
{
    int n = 0;
    for (const TreeListNode *p = m_parent; p; p = p->m_parent)
        ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Model

class TreeListModel : public QAbstractItemModel
{
public:
    explicit TreeListModel(TreeListPrivate *d) : d(d) {}

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // An index carries its node as the internal pointer, so this is a plain cast; an invalid index
    // gives null.
    TreeListNode *node(const QModelIndex &index) const;
    QModelIndex indexOf(const TreeListNode *node, int column = 0) const;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    // The parent's index is taken while the tree is still unchanged. A null parent yields the
    // invalid index, which Qt reads as the top level.
    void beginInsert(const TreeListNode *parent, int first, int last) { beginInsertRows(indexOf(parent), first, last); }
    void endInsert() { endInsertRows(); }
    void beginRemove(const TreeListNode *parent, int first, int last) { beginRemoveRows(indexOf(parent), first, last); }
    void endRemove() { endRemoveRows(); }
    void beginColumns(int first, int last) { beginInsertColumns(QModelIndex(), first, last); }
    void endColumns() { endInsertColumns(); }
    void resetColumns()
    {
        beginResetModel();
        endResetModel();
    }
    // Announces the whole row, from column 0 to the last. With no columns the last one is held at
    // 0 instead of -1.
    void changed(const TreeListNode *node)
    {
        const QModelIndex first = indexOf(node, 0);
        Q_EMIT dataChanged(first, first.siblingAtColumn(std::max(0, columnCount() - 1)));
    }
    void headerChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1)); }

private:
    TreeListPrivate *d;
};

// ---------------------------------------------------------------------------------------------
// Private state

struct TreeListPrivate
{
    TreeList *q = nullptr;
    std::vector<TreeListColumn> columns;
    // Hidden owner of the top-level nodes. It gets no model index of its own, and its children
    // carry a null parent pointer instead of its address.
    TreeListNode root;
    std::unique_ptr<TreeListModel> model;
    QTreeView *view = nullptr;

    int treeColumn = 0;   // the first visible column: branches and images
    bool headers = true;
    bool autoWidth = false;
    bool editing = false;
    bool deleting = false;
    bool multiSelect = false;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    // Depth of nested beginUpdate calls; the view is painted again once this is back at 0.
    int updates = 0;
    // Set while applyWidths runs, so that a resize of the view caused by the new widths does not
    // enter it again.
    bool widthGuard = false;

    // Bound
    QPointer<vyn::rtl::DataSource> source;
    // Kept so that a change of source and the destructor can cut exactly these connections.
    QList<QMetaObject::Connection> sourceConnections;
    QString keyField = QStringLiteral("ID");
    QString parentField = QStringLiteral("PARENTID");
    QVariant rootValue;
    QString imageField;
    QString stateField;
    // This list and the two after it run parallel to the columns: rebuild resets them to the
    // column count and addColumn extends them by one.
    std::vector<int> fieldOfColumn;   // data set column of each tree column, -1 none
    std::vector<vyn::rtl::FieldType> typeOfColumn;
    std::vector<QString> formatOfColumn;   // the layout of a figure column's numbers, "" none
    int imageColumn = -1;
    int stateColumn = -1;
    // Not owning: the nodes belong to their parents' child lists.
    std::vector<TreeListNode *> rowNodes;   // data set row -> node
    QHash<QString, TreeListNode *> keyNodes;
    QSet<QString> expandedKeys;
    // True while rebuild fills the tree. Source signals raised in that time neither start a second
    // rebuild nor move the focus.
    bool building = false;
    // True while the focus is carried from one side to the other, so that the answering signal is
    // not carried back.
    bool syncing = false;

    const ImageList *images = nullptr;
    const ImageList *stateImages = nullptr;
    QPoint releasePos{-1, -1};   // the last mouse release in the viewport, for the state-image hit
    int searchColumn = -1;
    QString searchText;
    bool searching = false;   // the search moves the focus: its text stays

    // A key of the incremental search; false when it is not one.
    bool searchKey(const QKeyEvent *event);
    // Focuses the first node from the focused one (step 0), after it (1) or before it (-1) whose
    // text starts with `text`; false when none does.
    bool searchFrom(const QString &text, int step);

    std::function<bool(const TreeListNode *)> canSelect;
    // The number passed is the column; the flag tells whether the node is the focused one.
    std::function<void(const TreeListNode *, int, bool, TreeCellStyle &)> cellStyle;
    std::function<QMimeData *(const TreeListNode *)> dragSource;
    std::vector<TreeListNode *> selection;   // in selection order

    vyn::rtl::DataSet *dataSet() const { return source ? source->dataSet() : nullptr; }
    // A column's field, its type and its numbers' layout, decided once per structure.
    void bindColumn(std::size_t i, const vyn::rtl::DataSet &ds)
    {
        // Callers reset the entries first, so a column whose field is empty or not found keeps -1,
        // the unknown type and no layout.
        fieldOfColumn[i] = columns[i].field.isEmpty() ? -1 : ds.fieldIndex(columns[i].field);
        if (fieldOfColumn[i] < 0)
            return;
        const vyn::rtl::FieldDef f = ds.fieldDef(fieldOfColumn[i]);
        typeOfColumn[i] = f.type;
        formatOfColumn[i] = DataSetModel::figureFormatOf(f);
    }
    bool bound() const { return dataSet() != nullptr; }

    void applyColumns();
    void applyWidths();
    void rebuild();
    void sortChildren(TreeListNode *node, const QCollator &collator);
    void connectSource();
    void currentMoved(int row);
    void focusChanged(const QModelIndex &current);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    QPixmap decoration(const TreeListNode *node) const;
    QPixmap statePixmap(const TreeListNode *node) const;
    int intValue(const TreeListNode *node, int dataColumn) const;
    void forget(TreeListNode *node);
    // Appends the descendants in display order, each node before its children, without the
    // starting node itself. Collapsed branches are included; stepping and searching rely on that
    // order.
    void collect(TreeListNode *node, std::vector<TreeListNode *> &out) const
    {
        for (const auto &c : node->m_children) {
            out.push_back(c.get());
            collect(c.get(), out);
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Model implementation

TreeListNode *TreeListModel::node(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TreeListNode *>(index.internalPointer()) : nullptr;
}

QModelIndex TreeListModel::indexOf(const TreeListNode *node, int column) const
{
    // Null and the hidden root both become the invalid index. For other nodes the row is read from
    // m_index, so that number has to match the node's place among its siblings whenever the model
    // is asked.
    if (!node || node == &d->root)
        return QModelIndex();
    return createIndex(node->m_index, column, const_cast<TreeListNode *>(node));
}

QModelIndex TreeListModel::index(int row, int column, const QModelIndex &parent) const
{
    const TreeListNode *p = parent.isValid() ? node(parent) : &d->root;
    if (!p || row < 0 || row >= p->childCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column, p->child(row));
}

QModelIndex TreeListModel::parent(const QModelIndex &child) const
{
    const TreeListNode *n = node(child);
    // The parent's index is in column 0, the column that carries the children.
    return n ? indexOf(n->m_parent) : QModelIndex();
}

int TreeListModel::rowCount(const QModelIndex &parent) const
{
    // By the convention of Qt's item models only column 0 has children; the other cells of a row
    // report none.
    if (parent.column() > 0)
        return 0;
    const TreeListNode *p = parent.isValid() ? node(parent) : &d->root;
    return p ? p->childCount() : 0;
}

int TreeListModel::columnCount(const QModelIndex &) const
{
    return int(d->columns.size());
}

QVariant TreeListModel::data(const QModelIndex &index, int role) const
{
    const TreeListNode *n = node(index);
    if (!n)
        return {};
    switch (role) {
    // The tooltip repeats the cell's text, so one cut short by a narrow column can still be read.
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return d->q->displayText(n, index.column());
    case Qt::EditRole: return d->q->value(n, index.column());
    case Qt::TextAlignmentRole:
        // Bound numbers stand to the right, as in the grid.
        if (n->dataRow() >= 0 && size_t(index.column()) < d->typeOfColumn.size()
            && vyn::rtl::isNumericField(d->typeOfColumn[size_t(index.column())]))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::DecorationRole:
        // Images belong to the first visible column, which moves when columns are hidden or shown.
        if (index.column() == d->treeColumn) {
            const QPixmap pm = d->decoration(n);
            if (!pm.isNull())
                return pm;
        }
        return {};
    default: return {};
    }
}

QVariant TreeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return d->columns[std::size_t(section)].caption;
    return {};
}

Qt::ItemFlags TreeListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Nodes can be dragged only while a drag hook is set.
    if (d->dragSource)
        f |= Qt::ItemIsDragEnabled;
    return f;
}

// ---------------------------------------------------------------------------------------------
// View pieces

namespace {

// Keeps nodes that the can-select hook refuses out of every selection.
class FilteringSelectionModel : public QItemSelectionModel
{
public:
    FilteringSelectionModel(TreeListModel *model, TreeListPrivate *d) : QItemSelectionModel(model), m_model(model), d(d)
    {}

    // Sent through the range overload, so that both ways of selecting pass the filter.
    void select(const QModelIndex &index, SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        // Only Select and Toggle can add nodes. Clearing and deselecting go through unfiltered, so
        // a refused node can still be taken out of the selection.
        if (!d->canSelect || !(command & (Select | Toggle))) {
            QItemSelectionModel::select(selection, command);
            return;
        }
        QItemSelection allowed;
        for (const QModelIndex &index : selection.indexes()) {
            // The range lists every cell, so column 0 stands for its row and the hook is asked
            // once per row: two rows of three columns give six indexes but two calls. An accepted
            // row is then widened to all columns.
            if (index.column() != 0)
                continue;
            if (d->canSelect(m_model->node(index)))
                allowed.select(index, index.siblingAtColumn(std::max(0, m_model->columnCount() - 1)));
        }
        // Passed on even when nothing was allowed, because the command may also carry Clear: a
        // plain click on a refused node empties the selection.
        QItemSelectionModel::select(allowed, command);
    }

private:
    TreeListModel *m_model;
    TreeListPrivate *d;
};

class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(TreeListPrivate *d, QObject *parent) : QStyledItemDelegate(parent), d(d) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (d->cellStyle) {
            TreeCellStyle style;
            // Compared by node and not by index, so that every cell of the focused row counts as
            // focused.
            const bool focused = d->view->currentIndex().isValid()
                && d->view->currentIndex().internalPointer() == index.internalPointer();
            d->cellStyle(d->model->node(index), index.column(), focused, style);
            if (style.bold)
                opt.font.setBold(true);
            if (style.background.isValid()) {
                painter->fillRect(opt.rect, style.background);
                opt.backgroundBrush = style.background;
                // With the selected state left on, the style would draw the selection colour over
                // the background just filled in.
                opt.state &= ~QStyle::State_Selected;
            }
            if (style.foreground.isValid()) {
                opt.palette.setColor(QPalette::Text, style.foreground);
                // Set for both roles, so that the hook's colour also holds for text the style
                // draws as selected.
                opt.palette.setColor(QPalette::HighlightedText, style.foreground);
            }
        }
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        if (d->cellStyle) {
            TreeCellStyle style;
            // Bold text takes more room, so the hook is asked when measuring too, with the focus
            // flag passed as false.
            d->cellStyle(d->model->node(index), index.column(), false, style);
            if (style.bold)
                opt.font.setBold(true);
        }
        return QStyledItemDelegate::sizeHint(opt, index);
    }

    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Without an editor widget no edit can begin, whatever starts it.
        return nullptr;
    }

    // Where the style draws the cell's decoration (state image first, then the image).
    QRect decorationRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem opt = option;
        // Brings the model's image into the option; without it the style would set no room aside
        // for a decoration.
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    }

private:
    TreeListPrivate *d;
};

class TreeListView : public QTreeView
{
public:
    TreeListView(TreeListPrivate *d, QWidget *parent) : QTreeView(parent), d(d) {}

    // The cell's decoration rectangle in the viewport.
    QRect decorationRect(const QModelIndex &index) const
    {
        auto *delegate = dynamic_cast<CellDelegate *>(itemDelegate());
        if (!delegate || !index.isValid())
            return {};
        QStyleOptionViewItem opt;
        initViewItemOption(&opt);
        opt.rect = visualRect(index);
        return delegate->decorationRect(opt, index);
    }

protected:
    void startDrag(Qt::DropActions) override
    {
        // Null when there is no drag hook, no focused node or nothing returned by the hook; the
        // drag then ends before a QDrag is made.
        QMimeData *mime = d->q->dragData();
        if (!mime)
            return;
        auto *drag = new QDrag(this);   // deleted by Qt after exec
        drag->setMimeData(mime);
        // Copy is the only action offered, so a drop target cannot ask for the node to be moved
        // away.
        drag->exec(Qt::CopyAction, Qt::CopyAction);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTreeView::resizeEvent(event);
        if (d->autoWidth)
            d->applyWidths();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Stored before the base class runs, because that call emits clicked, and the handler of
        // clicked compares this position with the state image.
        d->releasePos = event->position().toPoint();
        QTreeView::mouseReleaseEvent(event);
    }

    // Drags are refused at entry, on moving and on dropping, so the tree is at most a source of
    // drags.
    void dragEnterEvent(QDragEnterEvent *event) override { event->ignore(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->ignore(); }
    void dropEvent(QDropEvent *event) override { event->ignore(); }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        const QModelIndex at = indexAt(event->pos());
        // Over empty space the node is null, and the request is still sent.
        Q_EMIT d->q->contextMenuRequested(d->model->node(at), event->globalPos());
        event->accept();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // The search comes first, otherwise the base class would use printable keys for its own
        // keyboard search.
        if (d->searchKey(event)) {
            event->accept();
            return;
        }
        // Nothing is edited or deleted from the keyboard.
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_F2 || event->key() == Qt::Key_Insert) {
            event->ignore();
            return;
        }
        QTreeView::keyPressEvent(event);
    }

private:
    TreeListPrivate *d;
};

// Gives the root value the form used to compare it with parent keys. A whole double is written as
// an integer, so 10000000.0 becomes 10000000 and not an exponent form; an invalid or null value
// becomes the empty string.
QString keyTextTreeList(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double x = v.toDouble();
        if (x == double(qint64(x)))
            return QString::number(qint64(x));
    }
    return v.toString();
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// Private implementation

void TreeListPrivate::applyColumns()
{
    QHeaderView *header = view->header();
    treeColumn = 0;
    // Runs from the last column down, so the final assignment is the first visible column. With
    // four columns of which 0 and 2 are hidden, treeColumn becomes 3 and then 1. With none visible
    // it stays 0.
    for (int i = int(columns.size()) - 1; i >= 0; --i) {
        view->setColumnHidden(i, !columns[std::size_t(i)].visible);
        if (columns[std::size_t(i)].visible)
            treeColumn = i;
    }
    // Moves the branch lines to that column; left on a hidden one they would not be seen.
    view->setTreePosition(treeColumn);
    header->setVisible(headers);
    applyWidths();
}

void TreeListPrivate::applyWidths()
{
    if (widthGuard)
        return;
    widthGuard = true;
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    int total = 0;
    for (const TreeListColumn &c : columns)
        if (c.visible)
            total += std::max(1, c.width);
    const int space = view->viewport()->width();
    int used = 0;
    int lastVisible = -1;
    for (int i = 0; i < int(columns.size()); ++i)
        if (columns[std::size_t(i)].visible)
            lastVisible = i;
    for (int i = 0; i < int(columns.size()); ++i) {
        const TreeListColumn &c = columns[std::size_t(i)];
        int w = c.width;
        // Stored widths act as weights, and the last visible column takes what integer division
        // leaves over. Widths 100, 50 and 50 in 301 pixels give 150, 75 and 76. Only the header
        // sections change; the stored widths remain the weights for the next resize. The product
        // is formed in 64 bits so that it cannot overflow an int.
        if (autoWidth && c.visible && total > 0 && space > 0) {
            w = i == lastVisible ? std::max(1, space - used)
                                 : std::max(1, int(qint64(space) * std::max(1, c.width) / total));
            used += w;
        }
        header->resizeSection(i, w);
    }
    widthGuard = false;
}

void TreeListPrivate::connectSource()
{
    // The old connections go first, otherwise setting the same source twice would make every
    // signal run its handler twice.
    for (const auto &c : sourceConnections)
        QObject::disconnect(c);
    sourceConnections.clear();
    if (!source)
        return;
    sourceConnections << QObject::connect(source, &vyn::rtl::DataSource::dataReset, q, [this] { rebuild(); });
    sourceConnections << QObject::connect(source, &vyn::rtl::DataSource::dataSetChanged, q, [this] { rebuild(); });
    // rebuild fetches all rows itself, and rows reported during that call must not start another
    // one.
    sourceConnections << QObject::connect(source, &vyn::rtl::DataSource::rowsFetched, q, [this](int, int) {
        if (!building)
            rebuild();
    });
    sourceConnections << QObject::connect(source, &vyn::rtl::DataSource::currentChanged, q,
                                          [this](int row) { currentMoved(row); });
}

void TreeListPrivate::forget(TreeListNode *node)
{
    // Takes the node and its whole subtree out of the selection. It has to run while the nodes
    // still exist, as it walks their children.
    selection.erase(std::remove(selection.begin(), selection.end(), node), selection.end());
    for (const auto &c : node->m_children)
        forget(c.get());
}

void TreeListPrivate::rebuild()
{
    if (building)
        return;
    building = true;

    // What to keep: the expanded keys (those of the last filled tree when the data set was closed).
    if (!keyNodes.isEmpty()) {
        expandedKeys.clear();
        // Read while the old nodes are still there; the model reset below makes the view drop its
        // expanded state.
        for (auto it = keyNodes.cbegin(); it != keyNodes.cend(); ++it)
            if (view->isExpanded(model->indexOf(it.value())))
                expandedKeys.insert(it.key());
    }

    model->beginReset();
    root.m_children.clear();
    rowNodes.clear();
    keyNodes.clear();
    // Emptied by hand, because a selection model that is reset along with its model emits no
    // selectionChanged.
    selection.clear();
    fieldOfColumn.assign(columns.size(), -1);
    typeOfColumn.assign(columns.size(), vyn::rtl::FieldType::Unknown);
    formatOfColumn.assign(columns.size(), QString());
    imageColumn = stateColumn = -1;

    vyn::rtl::DataSet *ds = dataSet();
    if (ds && ds->isActive()) {
        // All rows have to be present before they are linked, since a parent may stand after its
        // children.
        ds->fetchAll();
        for (std::size_t i = 0; i < columns.size(); ++i)
            bindColumn(i, *ds);
        imageColumn = imageField.isEmpty() ? -1 : ds->fieldIndex(imageField);
        stateColumn = stateField.isEmpty() ? -1 : ds->fieldIndex(stateField);
        const int keyCol = ds->fieldIndex(keyField);
        const int parentCol = ds->fieldIndex(parentField);
        const int rows = ds->recordCount();
        const QString rootText = keyTextTreeList(rootValue);
        const bool hasRoot = rootValue.isValid() && !rootValue.isNull();

        std::vector<std::unique_ptr<TreeListNode>> owned;   // moved below to their parents
        owned.reserve(std::size_t(rows));
        rowNodes.reserve(std::size_t(rows));
        keyNodes.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            owned.push_back(std::make_unique<TreeListNode>());
            TreeListNode *node = owned.back().get();
            node->m_row = r;
            rowNodes.push_back(node);
            const QString key = keyCol >= 0 ? ds->text(r, keyCol) : QString();
            // With duplicate keys the first row keeps the key and gets the children; later rows
            // still appear as nodes. Without a key column every row has the empty key, so only the
            // first one is entered.
            if (!keyNodes.contains(key))
                keyNodes.insert(key, node);
        }

        // Parent row of each row: -1 for a top-level row.
        std::vector<int> parentRow(std::size_t(rows), -1);
        // The entry stays -1 for a null parent, the root value, an unknown key and a row that
        // names itself, so an orphan appears at the top level instead of being lost. Rows with
        // keys 1, 2, 3 and parents null, 1, 9 give -1, 0, -1. Without a parent column all rows are
        // top-level.
        for (int r = 0; r < rows && parentCol >= 0; ++r) {
            if (ds->isNull(r, parentCol))
                continue;
            const QString p = ds->text(r, parentCol);
            if (hasRoot && p == rootText)
                continue;
            const auto it = keyNodes.constFind(p);
            if (it != keyNodes.cend() && it.value()->m_row != r)
                parentRow[std::size_t(r)] = it.value()->m_row;
        }
        // Cycles: the row where a walk meets itself becomes a top-level row.
        std::vector<char> state(std::size_t(rows), 0);   // 0 new, 1 on the walk, 2 done
        std::vector<int> walk;
        // Suppose the parents of rows 0, 1, 2 are 1, 2, 0. The walk from 0 marks all three and
        // meets 0 again while its state is 1, so row 0 is cut loose: 2 hangs under 0 and 1 under
        // 2. Uncut, the ring would be out of reach from the root. A walk that runs into a finished
        // row stops there, so each row is walked only once.
        for (int r = 0; r < rows; ++r) {
            walk.clear();
            int x = r;
            while (x >= 0 && state[std::size_t(x)] == 0) {
                state[std::size_t(x)] = 1;
                walk.push_back(x);
                x = parentRow[std::size_t(x)];
            }
            if (x >= 0 && state[std::size_t(x)] == 1)
                parentRow[std::size_t(x)] = -1;
            for (int w : walk)
                state[std::size_t(w)] = 2;
        }
        // Children in row order.
        for (int r = 0; r < rows; ++r) {
            TreeListNode *parent =
                parentRow[std::size_t(r)] >= 0 ? rowNodes[std::size_t(parentRow[std::size_t(r)])] : &root;
            TreeListNode *node = rowNodes[std::size_t(r)];
            node->m_parent = parent == &root ? nullptr : parent;
            // Read before the node is appended, so it is the position the node is about to take.
            node->m_index = parent->childCount();
            // Moving the owner leaves the node at its address, so the row and key tables stay
            // right.
            parent->m_children.push_back(std::move(owned[std::size_t(r)]));
        }
        if (sortColumn >= 0 && sortColumn < int(columns.size())) {
            // The order follows Polish collation with case ignored, whatever the system locale.
            // Sorting inside the reset means no separate notice to the view is needed.
            QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            sortChildren(&root, collator);
        }
    }
    model->endReset();

    for (const QString &key : std::as_const(expandedKeys))
        if (TreeListNode *n = keyNodes.value(key))
            view->setExpanded(model->indexOf(n), true);
    // Lowered before the call below, because currentMoved returns at once while it is set. The
    // reset also took the view's current index, which that call restores from the data set.
    building = false;
    if (ds && ds->isActive() && ds->currentRow() >= 0)
        currentMoved(ds->currentRow());
    Q_EMIT q->rebuilt();
}

void TreeListPrivate::sortChildren(TreeListNode *node, const QCollator &collator)
{
    auto &children = node->m_children;
    std::vector<std::pair<QCollatorSortKey, std::unique_ptr<TreeListNode>>> keyed;
    keyed.reserve(children.size());
    // Each sort key is computed once per node instead of at every comparison, and the node travels
    // beside its key. The order is that of the displayed text, not of the underlying value.
    for (auto &c : children)
        keyed.emplace_back(collator.sortKey(q->displayText(c.get(), sortColumn)), std::move(c));
    std::stable_sort(keyed.begin(), keyed.end(), [this](const auto &a, const auto &b) {
        const int k = a.first.compare(b.first);
        // Strict in both directions, so nodes with equal keys keep their row order in a descending
        // sort as well.
        return sortOrder == Qt::AscendingOrder ? k < 0 : k > 0;
    });
    children.clear();
    for (auto &[key, c] : keyed) {
        // The model takes a node's row from this number, so it is renewed for the new order.
        c->m_index = int(children.size());
        children.push_back(std::move(c));
        sortChildren(children.back().get(), collator);
    }
}

void TreeListPrivate::currentMoved(int row)
{
    // Returns during a rebuild, when the row table is incomplete, and when the move came from the
    // view itself.
    if (syncing || building || row < 0 || row >= int(rowNodes.size()))
        return;
    syncing = true;
    const QModelIndex index = model->indexOf(rowNodes[std::size_t(row)]);
    view->scrollTo(index);
    // NoUpdate moves the focus and leaves the selection as it is.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    syncing = false;
}

bool TreeListPrivate::searchKey(const QKeyEvent *event)
{
    if (searchColumn < 0)
        return false;
    // Shift and keypad do not count as modifiers, so capitals and keypad digits are ordinary
    // typing.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event->key();
    // Escape, Backspace and Ctrl with an arrow belong to the search only while some text has been
    // typed; otherwise they go on to the view.
    if (!searchText.isEmpty()) {
        if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            searchText.clear();
            return true;
        }
        if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
            // Only the text gets shorter; the focus stays on the node already found.
            searchText.chop(1);
            return true;
        }
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::ControlModifier) {
            searchFrom(searchText, key == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    const QString typed = event->text();
    if (modifiers != Qt::NoModifier || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // A character that would match nothing is not added, yet the key counts as handled. With nodes
    // Adam and Anna, typing a and n focuses Anna, and a further x leaves the text at an.
    if (searchFrom(searchText + typed, 0))
        searchText += typed;
    return true;
}

bool TreeListPrivate::searchFrom(const QString &text, int step)
{
    const std::vector<TreeListNode *> nodes = q->allNodes();
    const int n = int(nodes.size());
    const auto focused = std::find(nodes.begin(), nodes.end(), q->focusedNode());
    const int start = focused == nodes.end() ? 0 : int(focused - nodes.begin());
    const int direction = step < 0 ? -1 : 1;
    // Step 0 tries the focused node first, so a longer text may stay on it. The other steps begin
    // beside it and come back to it last, after wrapping round. With no nodes neither range runs,
    // so there is no modulo by zero.
    for (int k = step == 0 ? 0 : 1; k < n + (step == 0 ? 0 : 1); ++k) {
        // The remainder of a negative number is negative in C++, so n is added and the remainder
        // taken again: with 5 nodes, start 1 and three steps back, -2 becomes 3.
        TreeListNode *node = nodes[std::size_t(((start + direction * k) % n + n) % n)];
        if (q->displayText(node, searchColumn).startsWith(text, Qt::CaseInsensitive)) {
            // Focused and selected as an arrow key would.
            searching = true;
            q->setFocusedNode(node);
            QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
            if (view->selectionBehavior() == QAbstractItemView::SelectRows)
                how |= QItemSelectionModel::Rows;
            // The can-select hook may refuse this selection; the focus has moved all the same.
            view->selectionModel()->select(model->indexOf(node), how);
            searching = false;
            return true;
        }
    }
    return false;
}

void TreeListPrivate::focusChanged(const QModelIndex &current)
{
    if (!searching)
        searchText.clear();
    TreeListNode *node = model->node(current);
    if (!syncing && node && node->m_row >= 0) {
        // The data set is moved only when it stands on another row. Its answering signal ends at
        // once in currentMoved, because syncing is raised.
        if (vyn::rtl::DataSet *ds = dataSet(); ds && ds->currentRow() != node->m_row) {
            syncing = true;
            ds->moveTo(node->m_row);
            syncing = false;
        }
    }
    Q_EMIT q->focusedNodeChanged(node);
}

void TreeListPrivate::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // Column 0 stands for the whole row, so each node is handled once. Removals come first and new
    // nodes go to the end, which keeps the list in order of selection.
    for (const QModelIndex &i : deselected.indexes())
        if (i.column() == 0)
            selection.erase(std::remove(selection.begin(), selection.end(), model->node(i)), selection.end());
    for (const QModelIndex &i : selected.indexes())
        if (i.column() == 0) {
            TreeListNode *n = model->node(i);
            if (std::find(selection.begin(), selection.end(), n) == selection.end())
                selection.push_back(n);
        }
    Q_EMIT q->selectionChanged();
}

// Gives -1 for a node without a row, a missing column, a null and a value that is no integer; the
// callers take any negative number as no image.
int TreeListPrivate::intValue(const TreeListNode *node, int dataColumn) const
{
    vyn::rtl::DataSet *ds = dataSet();
    if (!ds || dataColumn < 0 || node->m_row < 0 || ds->isNull(node->m_row, dataColumn))
        return -1;
    bool ok = false;
    const int v = ds->value(node->m_row, dataColumn).toInt(&ok);
    return ok ? v : -1;
}

QPixmap TreeListPrivate::statePixmap(const TreeListNode *node) const
{
    // On a bound row the state field decides alone: a null in it means no image, even when an
    // index was set on the node by hand.
    const int state = node->m_row >= 0 && stateColumn >= 0 ? intValue(node, stateColumn) : node->m_state;
    return stateImages && state >= 0 ? stateImages->pixmap(state) : QPixmap();
}

QPixmap TreeListPrivate::decoration(const TreeListNode *node) const
{
    const int image = node->m_row >= 0 && imageColumn >= 0 ? intValue(node, imageColumn) : node->m_image;
    const QPixmap a = statePixmap(node);
    const QPixmap b = images && image >= 0 ? images->pixmap(image) : QPixmap();
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    // Two images of 16 by 16 make one of 34 by 16, with the second drawn at x 18. When only one
    // exists it was returned above as it is, without the gap.
    QPixmap both(a.width() + b.width() + 2, std::max(a.height(), b.height()));
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawPixmap(0, 0, a);
    p.drawPixmap(a.width() + 2, 0, b);
    return both;
}

// ---------------------------------------------------------------------------------------------
// TreeList

TreeList::TreeList(QWidget *parent) : QWidget(parent), d(std::make_unique<TreeListPrivate>())
{
    d->q = this;
    d->model = std::make_unique<TreeListModel>(d.get());
    auto *view = new TreeListView(d.get(), this);
    d->view = view;
    view->setModel(d->model.get());
    // setModel creates a selection model of its own, so this has to follow it, and the connections
    // below have to follow this.
    view->setSelectionModel(new FilteringSelectionModel(d->model.get(), d.get()));
    view->setItemDelegate(new CellDelegate(d.get(), view));
    // The view then measures one row for all, so hooks and images should not need rows of
    // differing height.
    view->setUniformRowHeights(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAcceptDrops(false);
    view->viewport()->setAcceptDrops(false);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setAllColumnsShowFocus(true);
    // A double click is reported to the caller and does not open or close the node.
    view->setExpandsOnDoubleClick(false);
    view->header()->setSectionsMovable(false);
    view->header()->setStretchLastSection(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { d->focusChanged(current); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &s, const QItemSelection &ds) { d->selectionChanged(s, ds); });
    connect(view, &QTreeView::doubleClicked, this,
            [this](const QModelIndex &i) { Q_EMIT nodeDoubleClicked(d->model->node(i)); });
    // One click can send two signals: the general one, then the one for the state image if the
    // release fell on it. Both the position and the rectangle are in viewport coordinates.
    connect(view, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        TreeListNode *node = d->model->node(i);
        Q_EMIT nodeClicked(node);
        if (node && stateImageRect(node).contains(d->releasePos))
            Q_EMIT stateImageClicked(node);
    });
}

TreeList::~TreeList()
{
    // The handlers use the private state, so they are cut off before any of it is torn down.
    for (const auto &c : d->sourceConnections)
        disconnect(c);
    // The view goes first: it must not reach the model's nodes while they are freed.
    delete d->view;
    d->view = nullptr;
}

void TreeList::setColumns(std::span<const TreeListColumn> columns)
{
    d->model->beginReset();
    d->columns.assign(columns.begin(), columns.end());
    d->model->endReset();
    // The header has its sections for the new columns only once the reset is over, so visibility
    // and widths are applied after it.
    d->applyColumns();
    if (d->bound())
        d->rebuild();
}

int TreeList::addColumn(const TreeListColumn &column)
{
    const int n = int(d->columns.size());
    d->model->beginColumns(n, n);
    d->columns.push_back(column);
    d->model->endColumns();
    // The parallel lists grow with the columns and only the new one is bound, so no rebuild is
    // needed and the nodes, their expansion and the focus remain.
    d->fieldOfColumn.push_back(-1);
    d->typeOfColumn.push_back(vyn::rtl::FieldType::Unknown);
    d->formatOfColumn.emplace_back();
    if (vyn::rtl::DataSet *ds = d->dataSet(); ds && ds->isActive())
        d->bindColumn(d->columns.size() - 1, *ds);
    d->applyColumns();
    return n;
}

int TreeList::columnCount() const
{
    return int(d->columns.size());
}

TreeListColumn TreeList::column(int index) const
{
    return index >= 0 && index < columnCount() ? d->columns[std::size_t(index)] : TreeListColumn();
}

int TreeList::columnIndex(const QString &name) const
{
    // Exact names are tried over all columns before any field, so a later column's name beats an
    // earlier column's field. Fields are compared without regard to case.
    for (int i = 0; i < columnCount(); ++i)
        if (d->columns[std::size_t(i)].name == name)
            return i;
    for (int i = 0; i < columnCount(); ++i)
        if (d->columns[std::size_t(i)].field.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TreeList::setColumnVisible(int index, bool visible)
{
    if (index < 0 || index >= columnCount())
        return;
    d->columns[std::size_t(index)].visible = visible;
    d->applyColumns();
}

bool TreeList::isColumnVisible(int index) const
{
    return index >= 0 && index < columnCount() && d->columns[std::size_t(index)].visible;
}

void TreeList::setColumnWidth(int index, int width)
{
    if (index < 0 || index >= columnCount())
        return;
    d->columns[std::size_t(index)].width = width;
    d->applyWidths();
}

// Reports the stored width, which in auto width is a weight and can differ from the width on
// screen.
int TreeList::columnWidth(int index) const
{
    return index >= 0 && index < columnCount() ? d->columns[std::size_t(index)].width : 0;
}

void TreeList::setColumnField(int index, const QString &field)
{
    if (index < 0 || index >= columnCount())
        return;
    d->columns[std::size_t(index)].field = field;
    if (d->bound())
        d->rebuild();
}

void TreeList::setColumnCaption(int index, const QString &caption)
{
    if (index < 0 || index >= columnCount())
        return;
    d->columns[std::size_t(index)].caption = caption;
    d->model->headerChanged();
}

void TreeList::setColumnBandIndex(int index, int band)
{
    if (index >= 0 && index < columnCount())
        d->columns[std::size_t(index)].bandIndex = band;
}

void TreeList::setHeadersVisible(bool on)
{
    d->headers = on;
    d->view->header()->setVisible(on);
}

bool TreeList::headersVisible() const
{
    return d->headers;
}

void TreeList::setColumnAutoWidth(bool on)
{
    d->autoWidth = on;
    // Scaled columns normally add up to the viewport's width, leaving nothing to scroll sideways.
    d->view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    d->applyWidths();
}

bool TreeList::columnAutoWidth() const
{
    return d->autoWidth;
}

// Kept for callers to query; the cells are read-only in either state.
void TreeList::setEditing(bool on)
{
    d->editing = on;
}

bool TreeList::editing() const
{
    return d->editing;
}

void TreeList::setDeleting(bool on)
{
    d->deleting = on;
}

bool TreeList::deleting() const
{
    return d->deleting;
}

// The order is applied by a rebuild, so a tree filled by hand keeps its own order. A negative
// column turns sorting off.
void TreeList::setSortColumn(int column, Qt::SortOrder order)
{
    d->sortColumn = column;
    d->sortOrder = order;
    if (d->bound())
        d->rebuild();
}

int TreeList::sortColumn() const
{
    return d->sortColumn;
}

void TreeList::setIncrementalSearchColumn(int column)
{
    // Checked against the columns present now, so these have to be set beforehand. A column out of
    // range switches the search off.
    d->searchColumn = column >= 0 && column < columnCount() ? column : -1;
    d->searchText.clear();
}

int TreeList::incrementalSearchColumn() const
{
    return d->searchColumn;
}

QString TreeList::incrementalSearchText() const
{
    return d->searchText;
}

// Like the other field setters, this refills a bound tree at once. Setting the fields before the
// data source saves a rebuild for each.
void TreeList::setKeyField(const QString &field)
{
    d->keyField = field;
    if (d->bound())
        d->rebuild();
}

QString TreeList::keyField() const
{
    return d->keyField;
}

void TreeList::setParentField(const QString &field)
{
    d->parentField = field;
    if (d->bound())
        d->rebuild();
}

QString TreeList::parentField() const
{
    return d->parentField;
}

// The value is compared with parent keys as text, so 0 and 0.0 both stand for the key 0.
void TreeList::setRootValue(const QVariant &value)
{
    d->rootValue = value;
    if (d->bound())
        d->rebuild();
}

QVariant TreeList::rootValue() const
{
    return d->rootValue;
}

void TreeList::setImageField(const QString &field)
{
    d->imageField = field;
    if (d->bound())
        d->rebuild();
}

void TreeList::setStateImageField(const QString &field)
{
    d->stateField = field;
    if (d->bound())
        d->rebuild();
}

void TreeList::setDataSource(vyn::rtl::DataSource *source)
{
    d->source = source;
    d->connectSource();
    // Runs for a null source as well and then leaves the tree empty, nodes added by hand included.
    d->rebuild();
}

vyn::rtl::DataSource *TreeList::dataSource() const
{
    return d->source;
}

TreeListNode *TreeList::nodeByKey(const QString &key) const
{
    // An unknown key gives null.
    return d->keyNodes.value(key);
}

TreeListNode *TreeList::nodeOfRow(int row) const
{
    return row >= 0 && row < int(d->rowNodes.size()) ? d->rowNodes[std::size_t(row)] : nullptr;
}

bool TreeList::locateByKey(const QString &key)
{
    TreeListNode *node = nodeByKey(key);
    if (!node)
        return false;
    setFocusedNode(node);
    return true;
}

void TreeList::beginUpdate()
{
    // Calls may be nested: only the first one stops the painting and only the matching last
    // endUpdate resumes it.
    if (d->updates++ == 0)
        d->view->setUpdatesEnabled(false);
}

void TreeList::endUpdate()
{
    // A call without a matching beginUpdate is ignored, since the depth does not go below 0.
    if (d->updates > 0 && --d->updates == 0)
        d->view->setUpdatesEnabled(true);
}

TreeListNode *TreeList::addNode(TreeListNode *parent, const QStringList &texts, std::shared_ptr<TreeNodeData> data)
{
    TreeListNode *p = parent ? parent : &d->root;
    auto node = std::make_unique<TreeListNode>();
    node->m_parent = parent;
    node->m_index = p->childCount();
    node->m_texts = texts;
    node->m_data = std::move(data);
    TreeListNode *out = node.get();
    // The node is complete before it is announced, because the view may read it as soon as the
    // insertion ends. The begin call precedes the append, as Qt requires. The returned pointer
    // stays owned by the tree.
    d->model->beginInsert(parent, out->m_index, out->m_index);
    p->m_children.push_back(std::move(node));
    d->model->endInsert();
    return out;
}

void TreeList::deleteChildren(TreeListNode *node)
{
    TreeListNode *p = node ? node : &d->root;
    if (p->m_children.empty())
        return;
    for (const auto &c : p->m_children)
        d->forget(c.get());
    d->model->beginRemove(node, 0, p->childCount() - 1);
    // The children are moved out between the begin and end calls and freed only when this list
    // goes out of scope. Whatever reacts to the end of the removal therefore still finds them
    // alive.
    std::vector<std::unique_ptr<TreeListNode>> gone;
    gone.swap(p->m_children);
    d->model->endRemove();
}

void TreeList::clear()
{
    // Columns and data source stay, so the next rebuild fills a bound tree again.
    d->model->beginReset();
    d->root.m_children.clear();
    d->rowNodes.clear();
    d->keyNodes.clear();
    d->selection.clear();
    d->model->endReset();
}

void TreeList::setNodeText(TreeListNode *node, int column, const QString &text)
{
    if (!node || column < 0)
        return;
    // Fills the gap up to the column: with one text and column 3, three empty strings are added
    // and the last is then replaced. A bound node shows its field values instead of these texts.
    while (node->m_texts.size() <= column)
        node->m_texts.append(QString());
    node->m_texts[column] = text;
    d->model->changed(node);
}

void TreeList::setNodeImageIndex(TreeListNode *node, int image)
{
    if (!node)
        return;
    node->m_image = image;
    d->model->changed(node);
}

QRect TreeList::stateImageRect(const TreeListNode *node) const
{
    if (!node)
        return {};
    const QPixmap state = d->statePixmap(node);
    if (state.isNull())
        return {};
    // The images are drawn in the tree column, wherever the node itself was clicked.
    const QModelIndex index = d->model->indexOf(node, d->treeColumn);
    const QRect decoration = static_cast<TreeListView *>(d->view)->decorationRect(index);
    if (decoration.isEmpty())
        return {};
    // The decoration is drawn centred in its rectangle, the state image at its left.
    const QPixmap whole = d->decoration(node);
    const QSize size = whole.deviceIndependentSize().toSize();
    // The centring is repeated here by hand: an image 34 wide in a decoration 40 wide at left 100
    // starts at 103.
    const QPoint origin(decoration.left() + (decoration.width() - size.width()) / 2,
                        decoration.top() + (decoration.height() - size.height()) / 2);
    return QRect(origin, state.deviceIndependentSize().toSize());
}

void TreeList::setNodeStateIndex(TreeListNode *node, int image)
{
    if (!node)
        return;
    node->m_state = image;
    d->model->changed(node);
}

int TreeList::topLevelCount() const
{
    return d->root.childCount();
}

TreeListNode *TreeList::topLevelNode(int i) const
{
    return i >= 0 && i < topLevelCount() ? d->root.child(i) : nullptr;
}

std::vector<TreeListNode *> TreeList::allNodes() const
{
    std::vector<TreeListNode *> out;
    d->collect(&d->root, out);
    return out;
}

int TreeList::nodeCount() const
{
    // Walks the whole tree on each call, so the cost grows with the number of nodes.
    return int(allNodes().size());
}

QVariant TreeList::value(const TreeListNode *node, int column) const
{
    if (!node || column < 0 || column >= columnCount())
        return {};
    // A row number of 0 or more marks a node filled from the data set; others answer from their
    // own texts.
    if (node->m_row >= 0) {
        vyn::rtl::DataSet *ds = d->dataSet();
        const int field = column < int(d->fieldOfColumn.size()) ? d->fieldOfColumn[std::size_t(column)] : -1;
        return ds && field >= 0 ? ds->value(node->m_row, field) : QVariant();
    }
    return column < node->m_texts.size() ? QVariant(node->m_texts[column]) : QVariant();
}

QString TreeList::displayText(const TreeListNode *node, int column) const
{
    if (!node || column < 0 || column >= columnCount())
        return {};
    if (node->m_row >= 0) {
        const QVariant v = value(node, column);
        return DataSetModel::displayTextOf(v, d->typeOfColumn[std::size_t(column)],
                                           d->formatOfColumn[std::size_t(column)]);
    }
    return column < node->m_texts.size() ? node->m_texts[column] : QString();
}

TreeListNode *TreeList::nodeAt(const QPoint &pos) const
{
    // The position is given in this widget's coordinates, while indexAt expects the viewport's.
    // Over empty space the result is null.
    const QPoint inViewport = d->view->viewport()->mapFrom(this, pos);
    return d->model->node(d->view->indexAt(inViewport));
}

TreeListNode *TreeList::focusedNode() const
{
    return d->model->node(d->view->currentIndex());
}

bool TreeList::stepFocus(bool forward)
{
    const std::vector<TreeListNode *> nodes = allNodes();
    if (nodes.empty())
        return false;
    const auto it = std::find(nodes.begin(), nodes.end(), focusedNode());
    // Without a focused node, either direction starts at the first one.
    if (it == nodes.end()) {
        setFocusedNode(nodes.front());
        return true;
    }
    // Stops at both ends instead of wrapping round. Nodes in collapsed branches are stepped onto
    // as well, and setFocusedNode opens their ancestors.
    if (forward ? it + 1 == nodes.end() : it == nodes.begin())
        return false;
    setFocusedNode(forward ? *(it + 1) : *(it - 1));
    return true;
}

void TreeList::setFocusedNode(TreeListNode *node)
{
    const QModelIndex index = d->model->indexOf(node);
    for (TreeListNode *p = node ? node->m_parent : nullptr; p; p = p->m_parent)
        d->view->setExpanded(d->model->indexOf(p), true);
    // The selection is left alone; callers who want it changed use selectNode. A null node gives
    // an invalid index and so clears the focus.
    d->view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        d->view->scrollTo(index);
}

void TreeList::expand(TreeListNode *node, bool recursive)
{
    if (!node)
        return;
    const QModelIndex index = d->model->indexOf(node);
    if (recursive)
        d->view->expandRecursively(index);
    else
        d->view->setExpanded(index, true);
}

void TreeList::collapse(TreeListNode *node, bool recursive)
{
    if (!node)
        return;
    // The children are closed before their parent, so opening the node again shows one level only.
    if (recursive)
        for (const auto &c : node->m_children)
            collapse(c.get(), true);
    d->view->setExpanded(d->model->indexOf(node), false);
}

bool TreeList::isExpanded(const TreeListNode *node) const
{
    // A node without children counts as not expanded, whatever the view has recorded for it.
    return node && node->childCount() > 0 && d->view->isExpanded(d->model->indexOf(node));
}

void TreeList::fullExpand()
{
    d->view->expandAll();
}

void TreeList::fullCollapse()
{
    d->view->collapseAll();
}

void TreeList::setImages(const ImageList *images)
{
    // Only the pointer is kept, so the list has to outlive its use here or be replaced with null
    // first.
    d->images = images;
    if (images)
        d->view->setIconSize(images->iconSize());
    d->view->viewport()->update();
}

void TreeList::setStateImages(const ImageList *images)
{
    d->stateImages = images;
    d->view->viewport()->update();
}

void TreeList::setMultiSelect(bool on)
{
    d->multiSelect = on;
    d->view->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TreeList::multiSelect() const
{
    return d->multiSelect;
}

void TreeList::setCanSelectHook(std::function<bool(const TreeListNode *)> hook)
{
    // Applies to later selections; nodes already selected stay so.
    d->canSelect = std::move(hook);
}

std::vector<TreeListNode *> TreeList::selectedNodes() const
{
    return d->selection;
}

void TreeList::selectNode(TreeListNode *node, bool add)
{
    const QModelIndex index = d->model->indexOf(node);
    if (!index.isValid())
        return;
    // The selection model does not know the view's whole-row behaviour, so the row is given in
    // full, from column 0 to the last. The can-select hook is asked here too.
    const QItemSelection row(index, index.siblingAtColumn(std::max(0, columnCount() - 1)));
    d->view->selectionModel()->select(
        row, (add && d->multiSelect ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect));
}

void TreeList::clearSelection()
{
    d->view->selectionModel()->clearSelection();
}

void TreeList::setCellStyleHook(std::function<void(const TreeListNode *, int, bool, TreeCellStyle &)> hook)
{
    d->cellStyle = std::move(hook);
    d->view->viewport()->update();
}

TreeCellStyle TreeList::cellStyle(const TreeListNode *node, int column) const
{
    TreeCellStyle style;
    if (d->cellStyle && node)
        d->cellStyle(node, column, node == focusedNode(), style);
    return style;
}

void TreeList::setDragSourceHook(std::function<QMimeData *(const TreeListNode *)> hook)
{
    d->dragSource = std::move(hook);
    d->view->setDragEnabled(bool(d->dragSource));
    // DragOnly lets nodes be dragged out while the tree still takes no drops.
    d->view->setDragDropMode(d->dragSource ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
}

bool TreeList::isDragSource() const
{
    return bool(d->dragSource);
}

QMimeData *TreeList::dragData() const
{
    TreeListNode *node = focusedNode();
    // startDrag hands the result to a QDrag, which takes ownership, so the hook has to return a
    // new object each time.
    return d->dragSource && node ? d->dragSource(node) : nullptr;
}

QTreeView *TreeList::treeView() const
{
    return d->view;
}

}   // namespace vyn::widgets
