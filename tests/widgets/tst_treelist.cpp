// SPDX-License-Identifier: GPL-3.0-or-later
// The tree list over a real self-referencing query and filled by hand: links, cycles, focus and
// the data set's current row, refresh, payloads, selection, drawing, images and refused drops;
// figures shown by their kind.
#include "FbQuery.h"
#include "FigureRows.h"
#include "ImageList.h"
#include "Screenshots.h"
#include "TestDatabase.h"
#include "TreeList.h"

#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// The name doubles as the caption. An empty field makes a column with no data set field behind it,
// as the hand-filled trees use.
TreeListColumn treeColumn(const char *name, const char *field, int width = 100)
{
    TreeListColumn c;
    c.name = QString::fromLatin1(name);
    c.field = QString::fromLatin1(field);
    c.caption = QString::fromLatin1(name);
    c.width = width;
    return c;
}

QString text(const TreeList &tree, const TreeListNode *node)
{
    return tree.displayText(node, 0);
}

// Texts of the children of a node (null: the top level).
QStringList children(const TreeList &tree, const TreeListNode *node)
{
    QStringList out;
    const int n = node ? node->childCount() : tree.topLevelCount();
    for (int i = 0; i < n; ++i)
        out << text(tree, node ? node->child(i) : tree.topLevelNode(i));
    return out;
}

// The tree is declared last and so destroyed first, while the data source it was given, the query
// and the transaction still exist.
class BoundTree : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction reading{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QStringLiteral("SELECT * FROM T_TREE ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    TreeList tree;

    void SetUp() override
    {
        // The tests count on these positions: column 0 is the name and column 1 the ID.
        const TreeListColumn columns[] = {treeColumn("colNazwa", "NAZWA", 150), treeColumn("colId", "ID", 40)};
        tree.setColumns(columns);
        // Set before the rows arrive, since linking them compares the parent's key with this
        // value: a row whose parent is -1 is a top-level node.
        tree.setRootValue(-1);
        ASSERT_TRUE(query.open());
        tree.setDataSource(&source);
        tree.resize(300, 300);
    }
};

// Counts its living instances in an int owned by the test: up on construction, down on
// destruction. The test can thus see when a node lets go of its payload.
class Payload : public TreeNodeData
{
public:
    explicit Payload(int *alive) : m_alive(alive) { ++*m_alive; }
    ~Payload() override { --*m_alive; }

private:
    // Not owned; the counter has to outlive the payloads, as the destructor writes to it.
    int *m_alive;
};

}   // namespace

TEST_F(BoundTree, LinksRowsByKeyAndParentBreakingCycles)
{
    // Five top-level nodes plus A1, A2, A1a and Cykl 7 make nine, so breaking the cycle neither
    // loses a row nor shows one twice.
    EXPECT_EQ(tree.nodeCount(), 9);
    EXPECT_EQ(children(tree, nullptr), QStringList({"Korzeń A", "Sierota", "Cykl 6", "Korzeń B", "Sam"}))
        << "root value, missing parent, the cycle's first row and a row naming itself are top-level";
    TreeListNode *a = tree.topLevelNode(0);
    EXPECT_EQ(children(tree, a), QStringList({"A1", "A2"}));
    EXPECT_EQ(children(tree, a->child(0)), QStringList({"A1a"}));
    EXPECT_EQ(children(tree, tree.topLevelNode(2)), QStringList({"Cykl 7"}));
    EXPECT_EQ(tree.value(a->child(0)->child(0), 1).toInt(), 4);
    EXPECT_EQ(tree.displayText(a, 1), QStringLiteral("1"));
    // Keys are looked up as text even for a number field. Levels count from 0: Korzeń A, A1, then
    // A1a at 2.
    EXPECT_EQ(tree.nodeByKey(QStringLiteral("4"))->level(), 2);
}

TEST_F(BoundTree, FocusAndCurrentRowFollowEachOther)
{
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    ASSERT_TRUE(tree.locateByKey(QStringLiteral("4")));
    // IDs start at 1 and rows at 0, so ID 4 is row 3.
    EXPECT_EQ(query.currentRow(), 3);
    EXPECT_TRUE(tree.isExpanded(tree.nodeByKey(QStringLiteral("2")))) << "the located node is made visible";

    // Now the other way: moving the query moves the tree's focus. A key that is not found then
    // leaves the focus alone.
    ASSERT_TRUE(query.locate(QStringLiteral("ID"), 7));
    EXPECT_EQ(tree.value(tree.focusedNode(), 1).toInt(), 7);
    EXPECT_FALSE(tree.locateByKey(QStringLiteral("77")));
    EXPECT_EQ(tree.value(tree.focusedNode(), 1).toInt(), 7);

    // A refresh rebuilds the tree keeping the expanded keys and the current row.
    tree.collapse(tree.nodeByKey(QStringLiteral("1")), true);
    // The collapse above closed the whole branch, so opening key 1 alone leaves it open and key 2
    // closed, two different states the refresh has to carry over. Nodes are fetched again by key
    // afterwards, because pointers from before the rebuild are not to be relied on.
    tree.expand(tree.nodeByKey(QStringLiteral("1")));
    ASSERT_TRUE(query.locate(QStringLiteral("ID"), 3));
    ASSERT_TRUE(query.refresh());
    EXPECT_TRUE(tree.isExpanded(tree.nodeByKey(QStringLiteral("1"))));
    EXPECT_FALSE(tree.isExpanded(tree.nodeByKey(QStringLiteral("2"))));
    EXPECT_EQ(tree.value(tree.focusedNode(), 1).toInt(), 3);
}

TEST_F(BoundTree, SortedChildrenAndOneStepFocus)
{
    // Descending by name at every level, the rows' links kept.
    tree.setSortColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(children(tree, nullptr), QStringList({"Sierota", "Sam", "Korzeń B", "Korzeń A", "Cykl 6"}));
    TreeListNode *a = tree.nodeByKey(QStringLiteral("1"));
    EXPECT_EQ(children(tree, a), QStringList({"A2", "A1"}));
    // The index follows the shown order: A1, first in the data, is now second.
    EXPECT_EQ(a->child(1)->indexInParent(), 1);
    EXPECT_EQ(children(tree, a->child(1)), QStringList({"A1a"}));
    // Column -1 turns sorting off and brings back the query's order by ID.
    tree.setSortColumn(-1);
    EXPECT_EQ(children(tree, nullptr), QStringList({"Korzeń A", "Sierota", "Cykl 6", "Korzeń B", "Sam"}));

    // One step in tree order, the first node when none is focused; nothing past either end.
    tree.fullExpand();
    tree.setFocusedNode(nullptr);
    ASSERT_TRUE(tree.stepFocus(true));
    EXPECT_EQ(text(tree, tree.focusedNode()), QStringLiteral("Korzeń A"));
    // Korzeń A is the first node, so there is nothing before it; the focus stays, as the next step
    // forward lands on A1.
    EXPECT_FALSE(tree.stepFocus(false));
    ASSERT_TRUE(tree.stepFocus(true));
    EXPECT_EQ(text(tree, tree.focusedNode()), QStringLiteral("A1"));
    // Stepping carries the data set along: A1 is row 1.
    EXPECT_EQ(query.currentRow(), 1);
    ASSERT_TRUE(tree.locateByKey(QStringLiteral("9")));
    EXPECT_FALSE(tree.stepFocus(true));
    ASSERT_TRUE(tree.stepFocus(false));
    EXPECT_EQ(text(tree, tree.focusedNode()), QStringLiteral("Korzeń B"));
}

TEST_F(BoundTree, ExpandsAndCollapsesWithDescendants)
{
    tree.fullExpand();
    // A node without children does not count as expanded, even after fullExpand.
    for (TreeListNode *n : tree.allNodes())
        EXPECT_EQ(tree.isExpanded(n), n->childCount() > 0);
    TreeListNode *a = tree.topLevelNode(0);
    tree.collapse(a, true);
    EXPECT_FALSE(tree.isExpanded(a));
    EXPECT_FALSE(tree.isExpanded(a->child(0)));
    EXPECT_TRUE(tree.isExpanded(tree.topLevelNode(2)));
    tree.expand(a, true);
    EXPECT_TRUE(tree.isExpanded(a->child(0)));
}

TEST_F(BoundTree, ImagesFromFieldsAndNothingEditedOrDeleted)
{
    ImageList images(QStringLiteral("img"), 16);
    images.setIconName(0, QStringLiteral("folder"));
    images.setIconName(1, QStringLiteral("text-x-generic"));
    // Only index 1 has a state icon. The two field names set below make the rows' own values the
    // indexes into these lists.
    ImageList states(QStringLiteral("state"), 16);
    states.setIconName(1, QStringLiteral("emblem-important"));
    tree.setImages(&images);
    tree.setStateImages(&states);
    tree.setImageField(QStringLiteral("OBRAZ"));
    tree.setStateImageField(QStringLiteral("STAN"));

    QAbstractItemModel *model = tree.treeView()->model();
    const QModelIndex root = model->index(0, 0);
    const QPixmap both = model->data(root, Qt::DecorationRole).value<QPixmap>();
    // 16 for the state image, 2 for the gap and 16 for the image. The first child has just one of
    // the two and so takes 16 with no gap.
    EXPECT_EQ(both.width(), 34) << "state image, gap, image";
    EXPECT_EQ(model->data(model->index(0, 0, root), Qt::DecorationRole).value<QPixmap>().width(), 16);
    EXPECT_FALSE(model->data(model->index(1, 0, root), Qt::DecorationRole).isValid()) << "no image, no space";

    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.setFocusedNode(tree.topLevelNode(0));
    // Keys that could delete, edit or insert, and then a plain letter: neither the nodes nor the
    // rows may change.
    for (const int key : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_Insert})
        QTest::keyClick(tree.treeView(), Qt::Key(key));
    QTest::keyClicks(tree.treeView(), QStringLiteral("x"));
    EXPECT_EQ(tree.nodeCount(), 9);
    EXPECT_EQ(tree.treeView()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(query.totalCount(), 9);
}

TEST_F(BoundTree, ClickOnTheStateImageIsToldApart)
{
    ImageList images(QStringLiteral("img"), 16);
    images.setIconName(0, QStringLiteral("folder"));
    ImageList states(QStringLiteral("state"), 16);
    states.setIconName(1, QStringLiteral("emblem-important"));
    tree.setImages(&images);
    tree.setStateImages(&states);
    tree.setImageField(QStringLiteral("OBRAZ"));
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    TreeListNode *node = tree.topLevelNode(0);
    TreeListNode *bare = tree.topLevelNode(1);
    // The state is set by hand here, as no state field is named; the second top-level node gets
    // none and so has no rectangle.
    tree.setNodeStateIndex(node, 1);
    std::vector<TreeListNode *> clicked, onState;
    QObject::connect(&tree, &TreeList::nodeClicked, [&](TreeListNode *n) { clicked.push_back(n); });
    QObject::connect(&tree, &TreeList::stateImageClicked, [&](TreeListNode *n) { onState.push_back(n); });

    const QRect state = tree.stateImageRect(node);
    ASSERT_EQ(state.size(), QSize(16, 16));
    EXPECT_TRUE(tree.stateImageRect(bare).isEmpty()) << "no state image, no place";
    const QRect cell = tree.treeView()->visualRect(tree.treeView()->model()->index(0, 0));
    struct Case
    {
        const char *what;
        QPoint at;
        bool onStateImage;
    };
    // With the gap of 2 the image covers the 3rd to the 18th pixel right of the state image, so 10
    // pixels on is inside it.
    const Case cases[] = {
        {"the middle of the state image", state.center(), true},
        {"the image beside it", QPoint(state.right() + 10, state.center().y()), false},
        {"the node's text", QPoint(cell.right() - 5, cell.center().y()), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        onState.clear();
        QTest::mouseClick(tree.treeView()->viewport(), Qt::LeftButton, {}, c.at);
        // A click on the state image sends both signals: nodeClicked comes in all three cases and
        // stateImageClicked only in the first.
        EXPECT_EQ(clicked, std::vector<TreeListNode *>{node});
        EXPECT_EQ(onState, c.onStateImage ? std::vector<TreeListNode *>{node} : std::vector<TreeListNode *>{});
    }
}

// A bound column of figures shows them as the lists do, by the field's name and decimals: the
// quantity without trailing zeros, the amount with two decimals, the price with the price precision
// and its further stored decimals, a whole count as it is; the painted text is the same.
TEST(BoundTreeFigures, ColumnsShowTheirKindOfFigure)
{
    FigureRows figures;
    ASSERT_TRUE(figures.query.open()) << qPrintable(figures.query.errorText());
    TreeList tree;
    // The kind of figure goes by the field, not by the column's name: colCena2 further down is
    // shown like colCena.
    const TreeListColumn columns[] = {treeColumn("colNazwa", "NAZWA"), treeColumn("colIlosc", "ILOSC"),
                                      treeColumn("colWartosc", "WARTOSC_NETTO"), treeColumn("colCena", "CENA_NETTO"),
                                      treeColumn("colLiczba", "LICZBA_POZYCJI")};
    tree.setColumns(columns);
    tree.setDataSource(&figures.source);
    tree.fullExpand();
    // Quantities and amounts group their thousands with a no-break space, the count 1200 does not.
    // A price has at least two decimals but keeps further stored ones: 12,40 beside 24,5877, while
    // the amount in the same row stops at 24,59.
    const struct
    {
        const char *key;
        QStringList texts;
    } cases[] = {
        {"1", {"Wyroby", "1\u00a0234,5", "1\u00a0000,00", "12,40", "1200"}},
        {"2", {"Śruby", "3", "24,59", "24,5877", "3"}},
        {"3", {"Nakrętki", "0,25", "0,10", "1\u00a0234,56", "0"}},
    };
    const QAbstractItemModel *shown = tree.treeView()->model();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const TreeListNode *node = tree.nodeByKey(QString::fromLatin1(c.key));
        ASSERT_TRUE(node);
        QStringList texts, painted;
        for (int column = 0; column < tree.columnCount(); ++column)
            texts << tree.displayText(node, column);
        EXPECT_EQ(texts, c.texts);
        // A child is looked up under the first top-level row, which is right only while that row
        // is the only one with children.
        const QModelIndex first = node->parent() ? shown->index(node->indexInParent(), 0, shown->index(0, 0))
                                                 : shown->index(node->indexInParent(), 0);
        for (int column = 0; column < tree.columnCount(); ++column)
            painted << first.siblingAtColumn(column).data().toString();
        EXPECT_EQ(painted, c.texts);
        // The text column answers nothing here and so leaves the alignment to the view.
        EXPECT_FALSE(first.data(Qt::TextAlignmentRole).isValid());
        EXPECT_EQ(first.siblingAtColumn(1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter))
            << "numbers to the right, as in the grid";
    }
    // A column added to the bound tree is decided the same way.
    const int added = tree.addColumn(treeColumn("colCena2", "CENA_NETTO"));
    EXPECT_EQ(tree.displayText(tree.nodeByKey(QStringLiteral("1")), added), QStringLiteral("12,40"));
    tree.resize(1024, 768);
    vyn::test::saveScreenshot(&tree, QStringLiteral("tree_figures"));
}

TEST(UnboundTree, PayloadsLiveAndDieWithTheirNodes)
{
    // Declared outside the block, so it is still there when the tree's destructor releases the
    // last payloads.
    int alive = 0;
    {
        TreeList tree;
        const TreeListColumn columns[] = {treeColumn("MainColumn", "")};
        tree.setColumns(columns);
        tree.beginUpdate();
        // The shared pointer is a temporary, so after the call the tree alone keeps the payload
        // alive.
        TreeListNode *a = tree.addNode(nullptr, {QStringLiteral("A")}, std::make_shared<Payload>(&alive));
        TreeListNode *b = tree.addNode(nullptr, {QStringLiteral("B")});
        for (int i = 0; i < 3; ++i)
            tree.addNode(a, {QString::number(i)}, std::make_shared<Payload>(&alive));
        tree.endUpdate();
        // One for A and three for its children; B has none.
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(children(tree, a), QStringList({"0", "1", "2"}));
        EXPECT_NE(dynamic_cast<Payload *>(a->child(1)->data()), nullptr);
        EXPECT_EQ(b->data(), nullptr);

        tree.deleteChildren(a);
        // A keeps its own payload; the three of its children are gone.
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(a->childCount(), 0);
        tree.setNodeText(b, 0, QStringLiteral("B (3)"));
        EXPECT_EQ(text(tree, b), QStringLiteral("B (3)"));
        tree.addNode(b, {QStringLiteral("b")}, std::make_shared<Payload>(&alive));
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0) << "the tree releases what it holds";
}

TEST(UnboundTree, SelectionHonoursTheHookInSelectionOrder)
{
    TreeList tree;
    const TreeListColumn columns[] = {treeColumn("MainColumn", "")};
    tree.setColumns(columns);
    TreeListNode *reg = tree.addNode(nullptr, {QStringLiteral("R")});
    std::vector<TreeListNode *> rec;
    rec.reserve(4);
    for (int i = 0; i < 4; ++i)
        rec.push_back(tree.addNode(reg, {QString::number(i)}));
    // Only nodes with a parent can be selected, which rules out reg.
    tree.setCanSelectHook([](const TreeListNode *n) { return n->parent() != nullptr; });
    tree.setMultiSelect(true);

    tree.selectNode(rec[2]);
    tree.selectNode(reg);
    tree.selectNode(rec[0]);
    // Order of selection, not of position, and the refused reg in between neither enters the list
    // nor empties it.
    EXPECT_EQ(tree.selectedNodes(), (std::vector<TreeListNode *>{rec[2], rec[0]}));
    tree.setFocusedNode(reg);
    EXPECT_EQ(tree.focusedNode(), reg) << "refused nodes can still be focused";

    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    // Without this the children have no rectangle on screen and the click below would miss row 3.
    tree.expand(reg);
    QTreeView *view = tree.treeView();
    const QRect r3 = view->visualRect(view->model()->index(3, 0, view->model()->index(0, 0)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, r3.center());
    EXPECT_EQ(tree.selectedNodes(), (std::vector<TreeListNode *>{rec[2], rec[0], rec[3]}));
    // A plain click on the refused node clears the others and moves the focus there, but selects
    // nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_TRUE(tree.selectedNodes().empty());
    EXPECT_EQ(tree.focusedNode(), reg);

    tree.setMultiSelect(false);
    tree.selectNode(rec[1]);
    tree.selectNode(rec[2]);
    EXPECT_EQ(tree.selectedNodes(), (std::vector<TreeListNode *>{rec[2]}));
}

TEST(UnboundTree, CellStyleHookDrawsTheFocusedNodeRed)
{
    TreeList tree;
    const TreeListColumn columns[] = {treeColumn("MainColumn", "", 200)};
    tree.setColumns(columns);
    tree.setHeadersVisible(false);
    tree.setColumnAutoWidth(true);
    TreeListNode *a = tree.addNode(nullptr, {QStringLiteral("Rejestr")});
    TreeListNode *b = tree.addNode(a, {QStringLiteral("Rekord")});
    tree.setCellStyleHook([](const TreeListNode *n, int, bool focused, TreeCellStyle &s) {
        s.bold = n->parent() == nullptr;
        if (focused) {
            s.background = Qt::red;
            s.foreground = Qt::white;
        }
    });
    tree.resize(220, 120);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    // Focusing has to open the parent row as well: nothing else here expands it, and a hidden row
    // would have an empty rectangle to sample.
    tree.setFocusedNode(b);
    QTest::qWait(10);
    QTreeView *view = tree.treeView();
    const QRect rb = view->visualRect(view->model()->index(0, 0, view->model()->index(0, 0)));
    const QRect ra = view->visualRect(view->model()->index(0, 0));
    const QImage img = view->viewport()->grab().toImage();
    const auto czerwony = [&img](const QPoint &p) {
        const QColor c(img.pixel(p));
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_TRUE(czerwony({rb.right() - 3, rb.center().y()}));
    EXPECT_FALSE(czerwony({ra.right() - 3, ra.center().y()}));
    EXPECT_GT(view->header()->sectionSize(0), 150) << "the one column fills the width";
    // Auto width resizes the header section, while columnWidth reports the width the column was
    // given.
    EXPECT_EQ(tree.columnWidth(0), 200);
}

TEST(UnboundTree, DragSourceOnlyWithItsHookAndDropsRefused)
{
    TreeList tree;
    const TreeListColumn columns[] = {treeColumn("MainColumn", "")};
    tree.setColumns(columns);
    EXPECT_FALSE(tree.isDragSource());
    EXPECT_FALSE(tree.treeView()->viewport()->acceptDrops());
    // Setting the hook is enough to turn dragging on. It does not turn the tree into a drop
    // target, as the last check shows.
    tree.setDragSourceHook([](const TreeListNode *) { return new QMimeData; });
    EXPECT_TRUE(tree.isDragSource());
    EXPECT_TRUE(tree.treeView()->dragEnabled());
    EXPECT_FALSE(tree.treeView()->viewport()->acceptDrops());
}

TEST_F(BoundTree, HiddenFirstColumnHandsTheBranchesToTheNextOne)
{
    ImageList images(QStringLiteral("img"), 16);
    images.setIconName(0, QStringLiteral("folder"));
    tree.setImages(&images);
    tree.setImageField(QStringLiteral("OBRAZ"));
    tree.setColumnVisible(0, false);
    // treePosition names the column that draws the branches and expand marks; the node's image
    // goes there with them, and the hidden column gives none.
    EXPECT_EQ(tree.treeView()->treePosition(), 1);
    QAbstractItemModel *model = tree.treeView()->model();
    EXPECT_TRUE(model->data(model->index(0, 1), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DecorationRole).isValid());
}

// Typing finds nodes by the search column's text from the focused node on, case ignored, opening
// collapsed parents; Ctrl+Down/Up go to the next and previous match, wrapping; a character that
// finds nothing is not taken; Backspace, Escape and a focus moved by other keys.
TEST(UnboundTree, IncrementalSearchOnItsColumn)
{
    TreeList tree;
    const TreeListColumn columns[] = {treeColumn("colId", ""), treeColumn("colNazwa", "")};
    tree.setColumns(columns);
    tree.beginUpdate();
    TreeListNode *alfa = tree.addNode(nullptr, {QStringLiteral("1"), QStringLiteral("Alfa")});
    tree.addNode(alfa, {QStringLiteral("2"), QStringLiteral("Bezpieczeństwo")});
    tree.addNode(nullptr, {QStringLiteral("3"), QStringLiteral("beta")});
    tree.addNode(nullptr, {QStringLiteral("4"), QStringLiteral("Gamma")});
    tree.addNode(nullptr, {QStringLiteral("5"), QStringLiteral("BETON")});
    tree.endUpdate();
    tree.resize(300, 200);
    tree.show();
    QTreeView *view = tree.treeView();
    const auto focused = [&] { return tree.focusedNode() ? tree.displayText(tree.focusedNode(), 1) : QString(); };

    // Off by default: the search leaves typed keys to the view.
    QTest::keyClick(view, Qt::Key_G);
    EXPECT_EQ(tree.incrementalSearchText(), QString());

    tree.setIncrementalSearchColumn(1);
    tree.setFocusedNode(alfa);
    // A known start: the first match for b lies inside this closed group, so finding it proves
    // that the search opens parents.
    tree.collapse(alfa);
    // The steps build on each other, each going on from the focus and text the last one left. With
    // "bet" the child no longer matches, so the search moves on to beta; from there Down passes
    // Gamma to BETON, and the next Down wraps round to beta. X would make "betx", which matches
    // nothing, so text and focus both stay. After Escape, g starts from the last node and finds
    // Gamma by wrapping.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *focused;
        const char *text;
    } steps[] = {
        {Qt::Key_B, Qt::NoModifier, "Bezpieczeństwo", "b"},    // in a collapsed group
        {Qt::Key_E, Qt::NoModifier, "Bezpieczeństwo", "be"},   // the focused node still matches
        {Qt::Key_T, Qt::NoModifier, "beta", "bet"},
        {Qt::Key_Down, Qt::ControlModifier, "BETON", "bet"},   // case ignored
        {Qt::Key_Down, Qt::ControlModifier, "beta", "bet"},    // wrapping
        {Qt::Key_Up, Qt::ControlModifier, "BETON", "bet"},
        {Qt::Key_X, Qt::NoModifier, "BETON", "bet"},   // nothing found: not taken
        {Qt::Key_Backspace, Qt::NoModifier, "BETON", "be"},
        {Qt::Key_Escape, Qt::NoModifier, "BETON", ""},
        {Qt::Key_G, Qt::NoModifier, "Gamma", "g"},
        {Qt::Key_Up, Qt::NoModifier, "beta", ""},   // moved by the view: a fresh search
        {Qt::Key_A, Qt::NoModifier, "Alfa", "a"},
        {Qt::Key_1, Qt::NoModifier, "Alfa", "a"},   // the other column is not searched
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.focused);
        QTest::keyClick(view, s.key, s.modifiers);
        EXPECT_EQ(focused(), QString::fromUtf8(s.focused));
        EXPECT_EQ(tree.incrementalSearchText(), QString::fromUtf8(s.text));
        // Has to stop the test on failure, because front() on an empty list would be undefined.
        ASSERT_EQ(tree.selectedNodes().size(), 1u);
        EXPECT_EQ(tree.selectedNodes().front(), tree.focusedNode());
    }
    // The group opened by the first step is still open after the search has moved on.
    EXPECT_TRUE(tree.isExpanded(alfa));
}
