// SPDX-License-Identifier: GPL-3.0-or-later
// The table view over a real query: filter row, filter signals, grid mode, selection order,
// controller operations, hooks, hit test, column customisation, levels, texts.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "FigureRows.h"
#include "GridControl.h"
#include "EditItem.h"
#include "GridTableView.h"
#include "PaintCount.h"
#include "RepositoryDelegate.h"
#include "TestDatabase.h"
#include "WidgetTexts.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// The name matters beyond the column itself: the filter row's editors are found by "filterRow_"
// and this name.
GridColumnSpec columnSpecGridview(const char *name, const char *field, const char *caption, int width = 80)
{
    GridColumnSpec s;
    s.name = QString::fromLatin1(name);
    s.field = QString::fromLatin1(field);
    s.caption = QString::fromLatin1(caption);
    s.width = width;
    return s;
}

// Types text key by key (Polish letters included).
void type(QWidget *w, const QString &text)
{
    // Each character is its own key event carrying the text, with no key code needed for letters
    // such as "ż". A two-letter word is therefore two edits, which the signal counts below rely
    // on.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The members form a chain, each built on the one before: attachment, transaction, query, source,
// model, view. They are destroyed in reverse, so the view goes before its model and the query
// before its transaction. Keep the order when adding members.
class View : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction grid{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{grid, QStringLiteral("SELECT ID, NAZWA, ILE, DATA FROM T_NAMES ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridTableView view;

    void SetUp() override
    {
        // A query that fails to open ends the test here, as every later check needs its rows.
        ASSERT_TRUE(query.open());
        GridColumnSpec specs[] = {
            columnSpecGridview("colId", "ID", "Id", 40), columnSpecGridview("colNazwa", "NAZWA", "Nazwa", 120),
            columnSpecGridview("colIle", "ILE", "Ile"), columnSpecGridview("colData", "DATA", "Data", 140)};
        // "Ile" is kept out of the customisation menu; ColumnCustomisationAndTextsFromTheStore
        // counts on it.
        specs[2].customizable = false;
        view.setColumns(specs);
        view.setModel(&model);
        view.resize(500, 300);
        view.show();
        // Focus, geometry and painting are checked below, and they need a window that is really on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The inner table, for checks of headers, cell rectangles and events that the view itself
    // doesn't offer. The cast is unchecked, so tableWidget() must be a QTableView.
    QTableView *table() { return static_cast<QTableView *>(view.tableWidget()); }

    // Gives null for a column that has no editor. Since the lookup is by name, it must be repeated
    // after the columns change, when the editors are made anew.
    QLineEdit *editor(const char *column)
    {
        return view.filterRowWidget()->findChild<QLineEdit *>(QStringLiteral("filterRow_") + QLatin1String(column));
    }

    // The ID of each row in the order shown, so one comparison checks both which rows are left and
    // how they are sorted.
    std::vector<int> ids()
    {
        // Lets work queued by a filter change finish before the rows are read.
        QCoreApplication::processEvents();
        std::vector<int> out;
        out.reserve(size_t(view.rowCount()));
        for (int row = 0; row < view.rowCount(); ++row)
            out.push_back(view.value(row, "ID").toInt());
        return out;
    }
};

TEST_F(View, TheFilterRowFiltersAsTyped)
{
    // The spies are set up before any typing: each key must give one filterChanging and one
    // filterChanged, so the two letters give 2 of each.
    QSignalSpy changing(&view, &GridTableView::filterChanging);
    QSignalSpy changed(&view, &GridTableView::filterChanged);
    view.setFilterRowVisible(true);
    view.setFilterRowFocusedColumn(1);
    QLineEdit *nazwa = editor("colNazwa");
    ASSERT_NE(nazwa, nullptr);
    EXPECT_TRUE(nazwa->hasFocus());
    type(nazwa, QStringLiteral("ż"));
    EXPECT_EQ(ids(), (std::vector<int>{4, 5}));
    type(nazwa, QStringLiteral("ó"));
    EXPECT_EQ(ids(), (std::vector<int>{4, 5}));
    EXPECT_EQ(changing.count(), 2);
    EXPECT_EQ(changed.count(), 2);
    // The last signal carries the whole filter, not the newest letter. Typed text becomes a
    // pattern with a star on either side, "żó" to "*żó*", so it matches anywhere in the name.
    const FilterItemList criteria = changed.last()[0].value<FilterItemList>();
    ASSERT_EQ(criteria.items.size(), 1u);
    EXPECT_EQ(criteria.items[0].condition.field, "NAZWA");
    EXPECT_EQ(criteria.items[0].condition.value.toString(), "*żó*");

    // Conditions of different columns are joined by AND. Rows 4 and 5 both have ILE 7, so this one
    // narrows nothing.
    type(editor("colIle"), QStringLiteral("7"));
    EXPECT_EQ(ids(), (std::vector<int>{4, 5}));
    // The date arrives in ten separate edits; only the finished text is checked.
    type(editor("colData"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(ids(), (std::vector<int>{4}));   // a date matches the timestamps of that day
    // The text for the user names columns by caption and shows the typed words without the stars.
    EXPECT_EQ(view.filterText(), QString::fromUtf8("Nazwa like żó AND Ile equals 7 AND Data equals 2024-03-05"));

    // Clearing the filter must empty the editors as well, or the row would show a condition that
    // no longer applies.
    view.clearFilter();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(editor("colNazwa")->text().isEmpty());
}

TEST_F(View, TheFilterRowIsShownHiddenAndFocusedAsTheSearchPanelNeeds)
{
    // The search panel's toggle: hidden -> shown and focused; shown and focused -> hidden;
    // shown without focus -> focused.
    auto toggle = [this] {
        if (!view.isFilterRowVisible())
            view.focusFilterRow();
        else if (view.filterRowHasFocus())
            view.setFilterRowVisible(false);
        else
            view.focusFilterRow();
    };
    // Keyboard focus is only given within an active window.
    view.activateWindow();
    toggle();
    EXPECT_TRUE(view.isFilterRowVisible());
    EXPECT_TRUE(view.filterRowHasFocus());
    toggle();
    EXPECT_FALSE(view.isFilterRowVisible());
    toggle();
    // Takes the focus away while the row stays visible, the third state of the toggle: the next
    // call must focus the row and not hide it.
    table()->setFocus();
    EXPECT_TRUE(view.isFilterRowVisible());
    EXPECT_FALSE(view.filterRowHasFocus());
    toggle();
    EXPECT_TRUE(view.isFilterRowVisible());
    EXPECT_TRUE(view.filterRowHasFocus());

    view.setFilterRowFocusedColumn(3);
    EXPECT_EQ(view.filterRowFocusedColumn(), 3);
    // The filter row's geometry is relative to the table, so the table's own position is added to
    // get the view coordinates that hitTest takes.
    const GridHitInfo hit = view.hitTest(view.filterRowWidget()->geometry().center() + table()->pos() + QPoint(0, 0));
    EXPECT_EQ(hit.area, GridHitArea::FilterRow);
}

// A hidden filter row makes no editors (a list opens with it hidden); shown, it has one per column
// as its columns are then, with their filtering switch, and a change of columns makes them again.
TEST_F(View, TheFilterRowMakesItsEditorsWhenFirstShown)
{
    // Lists the filter editors that exist at this moment, whether visible or not. The prefix
    // leaves out other line edits in the table, and sorting makes the result independent of the
    // order they were made in.
    auto editors = [this] {
        QStringList names;
        for (const QLineEdit *e : table()->findChildren<QLineEdit *>()) {
            if (e->objectName().startsWith(QStringLiteral("filterRow_")))
                names << e->objectName();
        }
        names.sort();
        return names;
    };
    EXPECT_TRUE(editors().isEmpty());
    // The switch is set while no editor exists. It has to be remembered, as the disabled "colIle"
    // editor shows once the row is made.
    view.setColumnFiltering(2, false);
    EXPECT_TRUE(editors().isEmpty());
    // Asking a row that was never shown must neither fail nor make the editors: the text is empty
    // and the focused column is -1.
    EXPECT_TRUE(view.filterRowText(1).isEmpty());
    EXPECT_EQ(view.filterRowFocusedColumn(), -1);

    view.setFilterRowVisible(true);
    EXPECT_EQ(editors(),
              (QStringList{QStringLiteral("filterRow_colData"), QStringLiteral("filterRow_colId"),
                           QStringLiteral("filterRow_colIle"), QStringLiteral("filterRow_colNazwa")}));
    EXPECT_FALSE(editor("colIle")->isEnabled());
    EXPECT_TRUE(editor("colNazwa")->isEnabled());
    EXPECT_FALSE(editor("colId")->placeholderText().isEmpty());   // the first column tells what to do
    // Gives the layout a chance to run before visibility and positions are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor("colNazwa")->isVisible());
    // An editor starts exactly where its column's header section does.
    EXPECT_EQ(editor("colNazwa")->x(), table()->horizontalHeader()->sectionViewportPosition(1));

    const GridColumnSpec two[] = {columnSpecGridview("colNazwa", "NAZWA", "Nazwa", 120),
                                  columnSpecGridview("colId", "ID", "Id", 40)};
    // The list is shorter and in another order, so "colNazwa" moves from index 1 to 0. The names
    // are checked with no event loop run in between, so the old editors must be gone from the
    // table when setColumns returns.
    view.setColumns(two);
    EXPECT_EQ(editors(), (QStringList{QStringLiteral("filterRow_colId"), QStringLiteral("filterRow_colNazwa")}));
    // The new editor must be wired to the filter too, and to the NAZWA field at its new index.
    type(editor("colNazwa"), QStringLiteral("ż"));
    EXPECT_EQ(ids(), (std::vector<int>{4, 5}));
}

TEST_F(View, GridModeFiltersNothingAndSignalsTheOwner)
{
    // In this mode the view reports what was typed and leaves the filtering to its owner: two
    // letters give two signals, and all six rows stay.
    view.setGridMode(true);
    QSignalSpy changed(&view, &GridTableView::filterChanged);
    view.setFilterRowVisible(true);
    type(editor("colNazwa"), QStringLiteral("ab"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(View, ControllerOperationsAndSelectionOrder)
{
    EXPECT_EQ(view.rowCount(), 6);
    EXPECT_TRUE(view.first());
    EXPECT_EQ(view.focusedRow(), 0);
    // From row 0 two steps forward and one back end on row 1.
    EXPECT_TRUE(view.next());
    EXPECT_TRUE(view.next());
    EXPECT_TRUE(view.prior());
    EXPECT_EQ(view.focusedRow(), 1);
    EXPECT_TRUE(view.last());
    // At the last row there is nowhere to go, which next() tells by returning false.
    EXPECT_FALSE(view.next());
    // A cell can be read by field name or by column index, with the same result.
    EXPECT_EQ(view.value(1, "NAZWA").toString(), QString::fromUtf8("Łódź"));
    EXPECT_EQ(view.value(1, 1).toString(), QString::fromUtf8("Łódź"));
    // ILE is null in this row, and null shows as an empty text.
    EXPECT_EQ(view.displayText(2, 2), "");
    // A hit moves the focus to the row found; a miss returns false.
    EXPECT_TRUE(view.locate("NAZWA", QStringLiteral("Lublin")));
    EXPECT_EQ(view.focusedRow(), 2);
    EXPECT_FALSE(view.locate("NAZWA", QStringLiteral("Kraków")));

    view.setMultiSelect(true);
    // Rows selected by the moves above would otherwise take part in the order checked below.
    view.clearSelection();
    view.selectRow(4);
    view.selectRow(1);
    view.selectRow(3);
    // The order is that in which the rows were selected, not their order in the table: 4, 1, 3 and
    // not 1, 3, 4.
    EXPECT_EQ(view.selectedRows(), (QList<int>{4, 1, 3}));
    view.selectAll();
    EXPECT_EQ(view.selectedRows().size(), 6);
    view.clearSelection();
    EXPECT_TRUE(view.selectedRows().isEmpty());

    // Hit test of a cell and of the header.
    const QRect cell = table()->visualRect(table()->model()->index(2, 1));
    // visualRect speaks in viewport coordinates while hitTest takes the view's, and the headers
    // lie between the two.
    const QPoint inView = table()->viewport()->mapTo(&view, cell.center());
    const GridHitInfo hit = view.hitTest(inView);
    EXPECT_EQ(hit.area, GridHitArea::Cell);
    EXPECT_EQ(hit.row, 2);
    EXPECT_EQ(hit.column, 1);
    const QPoint inHeader = table()->horizontalHeader()->mapTo(&view, QPoint(60, 5));
    EXPECT_EQ(view.hitTest(inHeader).area, GridHitArea::Header);
}

TEST_F(View, TheIndicatorMarksTheFocusedRow)
{
    view.setFocusedRow(2);
    // The mark is drawn in the vertical header, so that widget alone is grabbed.
    const QImage image = table()->verticalHeader()->grab().toImage();
    const QRect cell = table()->visualRect(table()->model()->index(2, 0));
    // Counts the dark pixels (lightness below 60) in the band of one row. The row's top comes from
    // the viewport, whose rows line up with those of the vertical header.
    auto darkPixels = [&](int top) {
        int dark = 0;
        for (int y = top; y < top + cell.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += QColor(image.pixel(x, y)).lightness() < 60;
        }
        return dark;
    };
    // More than 10 dark pixels mean the focused row has its mark, and none in the next row mean
    // that the mark is not drawn everywhere.
    EXPECT_GT(darkPixels(cell.top()), 10);
    EXPECT_EQ(darkPixels(table()->visualRect(table()->model()->index(3, 0)).top()), 0);
}

TEST_F(View, TheFooterRepaintsAsTheColumnsScrollSideways)
{
    view.setFooterVisible(true);
    // The columns are 40 + 120 + 80 + 140 = 380 wide, so a view of 180 has to scroll.
    view.resize(180, 300);
    QCoreApplication::processEvents();
    QScrollBar *bar = table()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the columns are wider than the view";
    QWidget *footer = table()->findChild<QWidget *>(QStringLiteral("gridFooter"));
    ASSERT_NE(footer, nullptr);
    ASSERT_TRUE(footer->isVisible());
    // To the far end and back: each pass really changes the bar's value, as it starts from the
    // other end.
    for (const int value : {bar->maximum(), 0}) {
        // A new counter for each pass, so that paints of the first scroll can't satisfy the
        // second.
        PaintCount paints(footer);
        bar->setValue(value);
        QCoreApplication::processEvents();
        EXPECT_GT(paints.count, 0) << "scrolled to " << value;
    }
}

TEST_F(View, CellAutoHeightFitsTheRowsOnScreen)
{
    // Only row 1 has an item, with three lines of text; row 0 is left without one and gives the
    // plain height.
    QStandardItemModel items(3, 1);
    items.setHorizontalHeaderLabels({"Opis"});
    items.setItem(1, 0, new QStandardItem("pierwsza linia\ndruga linia\ntrzecia linia"));
    GridTableView texts;
    texts.setModel(&items);
    texts.resize(300, 200);
    texts.show();
    auto *t = static_cast<QTableView *>(texts.tableWidget());
    // Measured before auto height is switched on, as the height to compare with and to return to.
    const int plain = t->rowHeight(0);
    texts.setCellAutoHeight(true);
    // Three lines need more than twice the height of a plain row.
    EXPECT_GT(t->rowHeight(1), 2 * plain);
    texts.setCellAutoHeight(false);
    EXPECT_EQ(t->rowHeight(1), plain);
}

TEST_F(View, OwnersTakeOverKeysWheelAndDoubleClicks)
{
    int keys = 0;
    // Returning true takes the key over. A click sends both a press and a release, and the test
    // for KeyPress makes F3 count once. The counter goes up only when the first two conditions
    // hold, and is then non-zero, hence true.
    view.setKeyHook(
        [&keys](QKeyEvent *e) { return e->type() == QEvent::KeyPress && e->key() == Qt::Key_F3 && ++keys; });
    int wheels = 0;
    // The hook decides what a turn of the wheel does: up goes to the prior row, down to the next,
    // in place of scrolling.
    view.setWheelHook([&wheels, this](QWheelEvent *e) {
        ++wheels;
        return e->angleDelta().y() > 0 ? view.prior() : view.next();
    });
    QSignalSpy doubleClicked(&view, &GridTableView::cellDoubleClicked);
    view.first();
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_F3);
    EXPECT_EQ(keys, 1);
    // A delta of -120 is one notch down, so the focus goes from row 0 to row 1.
    QWheelEvent down(QPointF(20, 20), table()->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table()->viewport(), &down);
    EXPECT_EQ(wheels, 1);
    EXPECT_EQ(view.focusedRow(), 1);

    const QRect cell = table()->visualRect(table()->model()->index(3, 1));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicked.count(), 1);
    // The signal's first argument is the row.
    EXPECT_EQ(doubleClicked[0][0].toInt(), 3);
    bool taken = false;
    // The assignment is also the return value, and true means the double click is dealt with. The
    // signal is then not sent, so its count stays at 1.
    view.setCellDoubleClickHook([&taken](int, int) { return taken = true; });
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(taken);
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST_F(View, ColumnCustomisationAndTextsFromTheStore)
{
    // Both texts are stored before the filter row is first shown, because that is when its editors
    // are made.
    setWidgetText("scxGridColumnsQuickCustomizationHint", "Dostosuj widok");
    setWidgetText("scxGridFilterRowInfoText", "kliknij aby dodać filtr");
    view.setFilterRowVisible(true);
    EXPECT_EQ(editor("colId")->placeholderText(), QString::fromUtf8("kliknij aby dodać filtr"));
    view.showColumnCustomization();
    auto *menu = qobject_cast<QMenu *>(view.columnCustomizationPopup());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Dostosuj widok");
    QStringList offered;
    // Only the checkable entries stand for columns.
    for (QAction *a : menu->actions()) {
        if (a->isCheckable())
            offered << a->text();
    }
    EXPECT_EQ(offered, QStringList({"Id", "Nazwa", "Data"}));   // "Ile" is not offered
    menu->actions().at(2)->trigger();                           // "Nazwa" off
    EXPECT_FALSE(view.isColumnVisible(1));
    menu->close();
    // Moves the column with index 3 to the first place on screen. Its own index stays 3, so that
    // is what visualIndex is asked about.
    view.moveColumn(3, 0);
    EXPECT_EQ(view.visualIndex(3), 0);
    // The texts are shared by the whole program and would otherwise show up in tests that run
    // later.
    clearWidgetTexts();
}

TEST(GridControlLevels, ActiveViewAndTabs)
{
    GridControl control;
    // The first level added becomes the active one without being asked for, and a second one
    // doesn't take its place.
    GridTableView *first = control.addTableLevel("lvTable", "Lista");
    QStandardItemModel items(3, 2);
    items.setHorizontalHeaderLabels({"A", "B"});
    items.setItem(1, 1, new QStandardItem("b1"));
    first->setModel(&items);   // unbound: any item model
    EXPECT_EQ(first->columnCount(), 2);
    EXPECT_EQ(first->displayText(1, 1), "b1");
    first->setEmptyText("pusto");

    // Set up before the second level is added, so the single signal counted below also proves that
    // adding it sent none.
    QSignalSpy active(&control, &GridControl::activeViewChanged);
    GridTableView *second = control.addTableLevel("lvSecond", "Druga");
    EXPECT_EQ(control.activeTableView(), first);
    control.setTabsVisible(true);
    control.setActiveLevel(1);
    EXPECT_EQ(control.activeTableView(), second);
    ASSERT_EQ(active.count(), 1);
    // Hiding the active level makes the other one active. The hidden level keeps its place, so
    // "lvSecond" is still found at index 1.
    control.setLevelVisible(1, false);
    EXPECT_EQ(control.activeLevel(), 0);
    EXPECT_EQ(control.levelIndex("lvSecond"), 1);
    EXPECT_EQ(control.levelCaption(0), "Lista");
}

}   // namespace

// Equal neighbours of a merged column form one cell: no line between them, the text once.
TEST(MergedCells, EqualNeighboursAreDrawnAsOneCell)
{
    // One "B" and then three times "A" give one row that merges with nothing and a run from row 1
    // to row 3.
    QStandardItemModel items(4, 2);
    items.setHorizontalHeaderLabels({"Grupa", "Nazwa"});
    const char *groups[] = {"B", "A", "A", "A"};
    for (int r = 0; r < 4; ++r) {
        items.setItem(r, 0, new QStandardItem(QString::fromLatin1(groups[r])));
        items.setItem(r, 1, new QStandardItem(QStringLiteral("n%1").arg(r)));
    }
    GridTableView view;
    GridColumnSpec group = columnSpecGridview("colGrupa", "", "Grupa", 100);
    group.mergeCells = true;
    view.addColumn(group);
    view.addColumn(columnSpecGridview("colNazwa", "", "Nazwa", 100));
    view.setModel(&items);
    // The pair is the first and the last row of the run, both included, whichever of its rows is
    // asked about. A row without equal neighbours gives itself twice, and so does any row of a
    // column that doesn't merge.
    EXPECT_EQ(view.mergedRows(2, 0), (std::pair<int, int>{1, 3}));
    EXPECT_EQ(view.mergedRows(0, 0), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(view.mergedRows(2, 1), (std::pair<int, int>{2, 2}));

    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Selection and the current cell are cleared because their highlight would change the colours
    // compared below.
    view.clearSelection();
    auto *table = static_cast<QTableView *>(view.tableWidget());
    table->setCurrentIndex({});
    QCoreApplication::processEvents();
    const QImage shot = table->viewport()->grab().toImage();
    // Takes two pixels of row 1: one inside the cell near its right edge, clear of the short text,
    // and one just below its bottom, where the grid line runs. Equal colours mean that there is no
    // line.
    const auto pixels = [&](int column) {
        const QRect cell = table->visualRect(table->model()->index(1, column));
        const int x = cell.right() - 3;
        return std::pair{shot.pixel(x, cell.center().y()), shot.pixel(x, cell.bottom() + 1)};
    };
    // Rows 1 and 2 both hold "A" in column 0, so the line between them must be missing.
    const auto [mergedInside, mergedBoundary] = pixels(0);
    EXPECT_EQ(mergedBoundary, mergedInside);   // no grid line inside the merged cell
    // The plain column proves the probe itself: if it didn't hit a line here, the check above
    // would pass for nothing.
    const auto [plainInside, plainBoundary] = pixels(1);
    EXPECT_NE(plainBoundary, plainInside);   // the plain column keeps its line
}

// A figure's column shows as its kind, whatever format its settings give and whether the columns come
// one by one or all at once (a board's variant, a restored layout).
TEST(ColumnFormat, FiguresShowByTheirKindHoweverTheColumnsCome)
{
    FigureRows figures;
    ASSERT_TRUE(figures.query.open()) << qPrintable(figures.query.errorText());
    DataSetModel model{&figures.source};
    // The kinds are told by the fields, as the texts expected below show: a quantity, a price, a
    // value and a count.
    GridColumnSpec columns[] = {columnSpecGridview("colIlosc", "ILOSC", "Ilość"),
                                columnSpecGridview("colCena", "CENA_NETTO", "Cena"),
                                columnSpecGridview("colWartosc", "WARTOSC_NETTO", "Wartość"),
                                columnSpecGridview("colLiczba", "LICZBA_POZYCJI", "Liczba")};
    // These formats must have no effect: with "0.0000" the first quantity would read 1234,5000,
    // but 1 234,5 is expected.
    columns[0].displayFormat = QStringLiteral("0.0000");
    columns[1].displayFormat = QStringLiteral("# ##0.00");
    columns[2].displayFormat = QStringLiteral("0.0000");
    GridTableView together, oneByOne;
    // The same columns by both routes, since either one could miss the step that replaces the
    // format.
    together.setColumns(columns);
    for (const GridColumnSpec &column : columns)
        oneByOne.addColumn(column);
    const QStringList expected[] = {{"1\u00a0234,5", "12,40", "1\u00a0000,00", "1200"},
                                    {"3", "24,5877", "24,59", "3"},
                                    {"0,25", "1\u00a0234,56", "0,10", "0"}};
    for (GridTableView *view : {&together, &oneByOne}) {
        // Names the view in a failure, as both go through the same checks.
        SCOPED_TRACE(view == &together ? "together" : "one by one");
        view->setModel(&model);
        for (int row = 0; row < 3; ++row) {
            QStringList texts;
            for (int column = 0; column < 4; ++column)
                texts << view->displayText(row, column);
            EXPECT_EQ(texts, expected[row]) << row;
        }
    }
}

// A column's display format shows its numbers, through the repository item or without one; the
// values the view sorts and filters by keep every decimal.
TEST(ColumnFormat, NumbersShowByTheColumnsFormatAndKeepTheirValues)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr{db, vyn::fb::FbTransactionMode::ReadOnly};
    // KWOTA and WLASNA hold the same number, so they differ only in how they are shown. ILE 10
    // gives 12.3450 in both and 12345.0000 in DUZA.
    vyn::fb::FbQuery query{tr,
                           QStringLiteral("SELECT ID, CAST(ILE * 1.2345 AS NUMERIC(15, 4)) AS KWOTA, "
                                          "CAST(ILE * 1234.5 AS NUMERIC(15, 4)) AS DUZA, "
                                          "CAST(ILE * 1.2345 AS NUMERIC(15, 4)) AS WLASNA "
                                          "FROM T_NAMES WHERE ID <= 6 ORDER BY ID")};
    ASSERT_TRUE(query.open());
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridTableView view;
    GridColumnSpec specs[] = {columnSpecGridview("colId", "ID", "Id"), columnSpecGridview("colKwota", "KWOTA", "Kwota"),
                              columnSpecGridview("colDuza", "DUZA", "Duża"),
                              columnSpecGridview("colWlasna", "WLASNA", "Własna")};
    // The three figure columns cover the combinations: a format alone, a format together with a
    // repository item, where the column's own wins, and an item alone.
    specs[1].displayFormat = QStringLiteral("0.00");
    specs[2].displayFormat = QStringLiteral("# ##0.00");
    specs[2].repositoryItem = QStringLiteral("erKwota");
    specs[3].repositoryItem = QStringLiteral("erKwota");   // no format of its own: the item's
    view.setColumns(specs);
    view.setModel(&model);
    EditRepository repo;
    // Four decimals, unlike both column formats, so the text shows which format was used.
    repo.createItem(QStringLiteral("erKwota"), EditKind::Calc)->changeProperties([](EditProperties &p) {
        p.displayFormat = QStringLiteral("0.0000");
    });
    // Comes after setColumns, as the items are matched to the names the columns carry.
    applyRepository(view, repo);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *table = static_cast<QTableView *>(view.tableWidget());
    // The text as it would be painted: the repository delegate's if the column has one, otherwise
    // the view's own.
    const auto shown = [&](int row, int column) {
        const auto *delegate = qobject_cast<const RepositoryDelegate *>(table->itemDelegateForColumn(column));
        return delegate ? delegate->text(view.value(row, column)) : view.displayText(row, column);
    };
    struct Case
    {
        int id;
        const char *kwota, *duza, *wlasna;
    };
    const Case cases[] = {
        {1, "12,35", "12 345,00", "12,3450"},   // 12.345 rounds half away
        {2, "2,47", "2 469,00", "2,4690"},
        {3, "", "", ""},   // null stays empty
        {6, "1,23", "1 234,50", "1,2345"},
    };
    for (const Case &c : cases) {
        // The query sorts by ID from 1 without gaps, so row and ID differ by one. The assertion
        // after it guards this.
        const int row = c.id - 1;
        ASSERT_EQ(view.value(row, "ID").toInt(), c.id);
        // The expected texts are written with plain spaces, so one side is converted to make the
        // separators agree.
        EXPECT_EQ(shown(row, 1), QString::fromUtf8(c.kwota).replace(u' ', QChar(0xA0))) << c.id;
        EXPECT_EQ(view.displayText(row, 1), shown(row, 1)) << c.id;
        EXPECT_EQ(shown(row, 2).replace(QChar(0xA0), u' '), QString::fromUtf8(c.duza)) << c.id;
        EXPECT_EQ(shown(row, 3), QString::fromUtf8(c.wlasna)) << c.id;
    }
    // The cell shows 12,35 but its value keeps the third decimal.
    EXPECT_DOUBLE_EQ(view.value(0, "KWOTA").toDouble(), 12.345);

    // Sorting by the value: 8.6415 (twice) before 12.345, whatever their texts.
    view.setSortKeys({{1, Qt::DescendingOrder}});
    // Lets the new order take effect before rows are read by position.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.value(0, "ID").toInt(), 1);
    // Rows 4 and 5 have ILE 7, and 7 * 1.2345 = 8.6415. They follow 12.345 in descending order.
    EXPECT_DOUBLE_EQ(view.value(1, "KWOTA").toDouble(), 8.6415);

    // Filtering by the value: above 8.641 keeps 8.6415, though both show as 8,64.
    FilterItemList f;
    // The limit lies between the shown 8.64 and the real 8.6415. Comparing the rounded numbers
    // would lose both rows and leave only 12.345.
    f.addCondition({QStringLiteral("colKwota"), QStringLiteral("KWOTA"), FilterOperator::Greater, 8.641, {}});
    view.setFilter(f);
    // The model may still be fetching rows, so this waits for it, but at most 50 times 5 ms.
    for (int i = 0; i < 50 && model.isFetchingAll(); ++i)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    // 12.345 and twice 8.6415 are left; 2.469, 1.2345 and the null are out.
    EXPECT_EQ(view.rowCount(), 3);
}
