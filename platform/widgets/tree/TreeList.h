// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tree list: columns as the grid's (caption, width, visible, band), read-only nodes, either
// bound to a data source or filled by hand.
//
// Bound: a self-referencing data set (key field, parent field, root value) becomes the tree; every
// row is a node, children in row order; a row whose parent is the root value, is missing or lies on
// a cycle is a top-level node. The focused node and the data set's current row follow each other;
// a reopened data set rebuilds the tree keeping the expanded keys. Bound numbers show as the grid
// shows them, to the right, a figure by its field's name and decimals (DataSetModel::figureFormatOf).
//
// Unbound: nodes with texts per column and a payload the tree owns (shared with whoever else holds
// it) and releases with the node; fill them between beginUpdate() and endUpdate().
//
//     TreeList tree;
//     tree.setColumns(specs);
//     tree.setKeyField("ID"); tree.setParentField("PARENTID");
//     tree.setDataSource(&source);
//     tree.fullExpand();
//
// A node shows an image and a state image from two image lists (bound: an image field; unbound:
// an index per node); a click on the state image is told apart. Bound children may be sorted by a column's text, case-insensitively in the
// Polish alphabet (as the grid sorts). A cell style hook draws cells bold or coloured; a can-select hook decides
// which nodes join the selection; a drag source hook makes the tree start drags. Drops are refused.

#include "vynwidgets_export.h"

#include <QColor>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QMimeData;
class QTreeView;

namespace vyn::rtl {
class DataSource;
}

namespace vyn::widgets {

class ImageList;
class TreeList;

struct TreeListColumn
{
    QString name;    // component name
    QString field;   // bound field ("" for unbound columns)
    QString caption;
    int width = 80;
    bool visible = true;
    int bandIndex = 0;
};

// Base of node payloads.
class VYNWIDGETS_EXPORT TreeNodeData
{
public:
    virtual ~TreeNodeData();
};

class VYNWIDGETS_EXPORT TreeListNode
{
public:
    TreeListNode() = default;
    ~TreeListNode();
    TreeListNode(const TreeListNode &) = delete;
    TreeListNode &operator=(const TreeListNode &) = delete;

    TreeListNode *parent() const { return m_parent; }   // null for a top-level node
    int level() const;                                  // 0 for a top-level node
    int childCount() const { return int(m_children.size()); }
    TreeListNode *child(int i) const { return m_children[std::size_t(i)].get(); }
    int indexInParent() const { return m_index; }
    TreeNodeData *data() const { return m_data.get(); }
    int dataRow() const { return m_row; }   // bound: the data set's row; -1 unbound
    int imageIndex() const { return m_image; }
    int stateIndex() const { return m_state; }

private:
    friend class TreeList;
    friend struct TreeListPrivate;
    friend class TreeListModel;

    TreeListNode *m_parent = nullptr;
    std::vector<std::unique_ptr<TreeListNode>> m_children;
    int m_index = 0;
    int m_row = -1;
    int m_image = -1;
    int m_state = -1;
    QStringList m_texts;
    std::shared_ptr<TreeNodeData> m_data;
};

struct TreeCellStyle
{
    bool bold = false;
    QColor background;   // invalid: as the view draws it
    QColor foreground;
};

class VYNWIDGETS_EXPORT TreeList : public QWidget
{
    Q_OBJECT
public:
    explicit TreeList(QWidget *parent = nullptr);
    ~TreeList() override;

    // Columns
    void setColumns(std::span<const TreeListColumn> columns);
    int addColumn(const TreeListColumn &column);   // its index
    int columnCount() const;
    TreeListColumn column(int index) const;
    int columnIndex(const QString &name) const;   // by component name, then by field; -1
    void setColumnVisible(int index, bool visible);
    bool isColumnVisible(int index) const;
    void setColumnWidth(int index, int width);
    int columnWidth(int index) const;   // the declared width
    void setColumnField(int index, const QString &field);
    void setColumnCaption(int index, const QString &caption);
    void setColumnBandIndex(int index, int band);

    // Options
    void setHeadersVisible(bool on);
    bool headersVisible() const;
    void setColumnAutoWidth(bool on);   // visible columns share the width in proportion
    bool columnAutoWidth() const;
    // The tree never writes its data: these only record what the owner asked for.
    void setEditing(bool on);
    bool editing() const;
    void setDeleting(bool on);
    bool deleting() const;
    // Bound: the children of every node ordered by the column's text (case-insensitive, Polish
    // order), else (-1, the default) in row order.
    void setSortColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    int sortColumn() const;
    // Incremental search on a column (-1, the default: off). Typed characters focus the first node,
    // from the focused one on in tree order and wrapping, whose text there starts with them, case
    // ignored; a character that finds none is not taken. Ctrl+Down and Ctrl+Up find the next and
    // the previous such node, Backspace takes the last character back; Escape, or the focus moved
    // any other way, starts the search afresh.
    void setIncrementalSearchColumn(int column);
    int incrementalSearchColumn() const;
    QString incrementalSearchText() const;

    // Bound
    void setKeyField(const QString &field);
    QString keyField() const;
    void setParentField(const QString &field);
    QString parentField() const;
    void setRootValue(const QVariant &value);   // invalid: no root value (missing parents only)
    QVariant rootValue() const;
    void setImageField(const QString &field);
    void setStateImageField(const QString &field);
    void setDataSource(vyn::rtl::DataSource *source);
    vyn::rtl::DataSource *dataSource() const;
    // Focuses the node whose key, as text, equals `key` (moving the data set); false when none.
    bool locateByKey(const QString &key);
    TreeListNode *nodeByKey(const QString &key) const;
    TreeListNode *nodeOfRow(int row) const;

    // Unbound: nodes are added at the end of their parent's children (null parent: top level).
    void beginUpdate();
    void endUpdate();
    TreeListNode *addNode(TreeListNode *parent, const QStringList &texts, std::shared_ptr<TreeNodeData> data = nullptr);
    void deleteChildren(TreeListNode *node);
    void clear();
    void setNodeText(TreeListNode *node, int column, const QString &text);
    void setNodeImageIndex(TreeListNode *node, int image);
    void setNodeStateIndex(TreeListNode *node, int image);
    // Where the node's state image shows, in the tree view's viewport; empty when it shows none.
    QRect stateImageRect(const TreeListNode *node) const;

    // Nodes
    int topLevelCount() const;
    TreeListNode *topLevelNode(int i) const;
    std::vector<TreeListNode *> allNodes() const;   // depth first, in tree order
    int nodeCount() const;
    QVariant value(const TreeListNode *node, int column) const;   // raw value (bound) or text
    QString displayText(const TreeListNode *node, int column) const;
    TreeListNode *nodeAt(const QPoint &pos) const;   // in this widget's coordinates

    // Focus, expansion
    TreeListNode *focusedNode() const;
    void setFocusedNode(TreeListNode *node);   // makes it visible
    // Focuses the next node in tree order (forward) or the previous one, the first when none is
    // focused; false when there is no node to move to.
    bool stepFocus(bool forward);
    void expand(TreeListNode *node, bool recursive = false);
    void collapse(TreeListNode *node, bool recursive = false);
    bool isExpanded(const TreeListNode *node) const;
    void fullExpand();
    void fullCollapse();

    // Images
    void setImages(const ImageList *images);
    void setStateImages(const ImageList *images);

    // Selection
    void setMultiSelect(bool on);
    bool multiSelect() const;
    void setCanSelectHook(std::function<bool(const TreeListNode *)> hook);
    std::vector<TreeListNode *> selectedNodes() const;   // in selection order
    void selectNode(TreeListNode *node, bool add = true);
    void clearSelection();

    // Drawing
    void setCellStyleHook(std::function<void(const TreeListNode *, int column, bool focused, TreeCellStyle &)> hook);
    // The style the hook gives a cell (the focused node's when it is focused).
    TreeCellStyle cellStyle(const TreeListNode *node, int column) const;

    // Dragging: with a hook the tree starts drags of the focused node carrying what it makes.
    void setDragSourceHook(std::function<QMimeData *(const TreeListNode *)> hook);
    bool isDragSource() const;
    // What a drag of the focused node carries (null without a hook or a focused node); the caller owns it.
    QMimeData *dragData() const;

    QTreeView *treeView() const;

Q_SIGNALS:
    void focusedNodeChanged(vyn::widgets::TreeListNode *node);
    void nodeDoubleClicked(vyn::widgets::TreeListNode *node);
    void nodeClicked(vyn::widgets::TreeListNode *node);
    // A click (after nodeClicked) that landed on the node's state image.
    void stateImageClicked(vyn::widgets::TreeListNode *node);
    void selectionChanged();
    // Right click or the menu key: the node under the pointer (null when none), global position.
    void contextMenuRequested(vyn::widgets::TreeListNode *node, const QPoint &globalPos);
    void rebuilt();

private:
    std::unique_ptr<struct TreeListPrivate> d;
    friend struct TreeListPrivate;
};

}   // namespace vyn::widgets
