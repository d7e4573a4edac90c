// SPDX-License-Identifier: GPL-3.0-or-later
// The table view's footer, grouping, group summaries, filter box and filter builder over a real query.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "Figures.h"
#include "FilterBuilder.h"
#include "GridExport.h"
#include "GridLayoutFile.h"
#include "IniFile.h"
#include "Regional.h"
#include "GridTableView.h"
#include "TestDatabase.h"
#include "Workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include "Screenshots.h"

using namespace vyn::widgets;

namespace {

// The caption is read as UTF-8 because captions such as "Ilość" hold Polish letters, which
// fromLatin1 would garble. Name and field differ on purpose: summaries and filters address a
// column by name (T_ID), while values are read by field (ID).
GridColumnSpec column(const char *name, const char *field, const char *caption, int width = 90)
{
    GridColumnSpec s;
    s.name = QString::fromLatin1(name);
    s.field = QString::fromLatin1(field);
    s.caption = QString::fromUtf8(caption);
    s.width = width;
    return s;
}

// Screenshots go where TARVO_SCREENSHOTS points, when it does.
void shoot(QWidget *w, const char *name)
{
    vyn::test::saveScreenshot(w, QLatin1String(name));
}

// Rows of T_GRID 0..29: KOD K0..K29 grouped by GRUPA (ID mod 3).
class Grouped : public testing::Test
{
protected:
    // The order of these members matters. Each one is built from an earlier one, and C++ destroys
    // them in reverse, so the model goes before its source and the query before its transaction
    // and attachment.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tx{db, vyn::fb::FbTransactionMode::ReadOnly};
    // ORDER BY ID, with IDs starting at 0, makes a row's number in the data set equal to its ID.
    // The tests rely on that when they pass an ID to viewRow.
    vyn::fb::FbQuery query{tx,
                           QStringLiteral("SELECT ID, KOD, 'Grupa ' || MOD(ID, 3) AS GRUPA, ILOSC FROM T_GRID "
                                          "WHERE ID < 30 ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridTableView view;

    void SetUp() override
    {
        // The query is opened before the view gets its model, and a failure ends the test here.
        ASSERT_TRUE(query.open());
        // The tests address columns by their position in this array: 0 is T_ID, 1 T_KOD, 2 T_GRUPA
        // and 3 T_ILOSC.
        const GridColumnSpec columns[] = {column("T_ID", "ID", "Id", 50), column("T_KOD", "KOD", "Kod"),
                                          column("T_GRUPA", "GRUPA", "Grupa", 110),
                                          column("T_ILOSC", "ILOSC", "Ilość", 120)};
        view.setColumns(columns);
        view.setModel(&model);
        view.setMultiSelect(true);
        view.resize(560, 520);
        view.show();
        // Some tests read widget geometry and send mouse events, so they need a window that is
        // really on screen and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Lets the model finish reading and then runs the queued events, so that the view's rows and
    // texts can be checked. The wait ends after 50 rounds of 5 ms, about a quarter of a second,
    // without reporting a failure; it suits the 30 rows of this fixture, and fetchAll below serves
    // larger results.
    void settle()
    {
        for (int i = 0; i < 50 && model.isFetchingAll(); ++i)
            QTest::qWait(5);
        QCoreApplication::processEvents();
    }

    // The number is the position of the summary item, not of a column: two items on T_ILOSC have
    // their own texts.
    QString footerOf(int item) { return view.footerText(item); }
};

}   // namespace

TEST_F(Grouped, FooterSummariesFollowTheFilterAndGridModeShowsTheOwnersTexts)
{
    view.setFooterVisible(true);
    // Items 1 and 2 sit on the same column, so their texts must be kept apart by item. The last
    // one has no wording around the number.
    view.setFooterSummaries({{QStringLiteral("T_ID"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), {}},
                             {QStringLiteral("T_ILOSC"), SummaryKind::Sum, QStringLiteral("Suma: ,0.00;-,0.00"), {}},
                             {QStringLiteral("T_ILOSC"), SummaryKind::Max, QStringLiteral(",0.00"), {}}});
    settle();
    // ILOSC = ID * 1.25 + 0.0001, NULL where ID mod 10 = 3 (3, 13, 23).
    double sum = 0;
    // NULL adds nothing to a sum: the IDs without 3, 13 and 23 add up to 396, which gives 396 *
    // 1.25 + 27 * 0.0001 = 495.0027.
    for (int i = 0; i < 30; ++i)
        sum += i % 10 == 3 ? 0 : i * 1.25 + 0.0001;
    EXPECT_EQ(footerOf(0), QStringLiteral("30 pozycji"));
    // Sums of a quantity show as its cells do, whatever format the item gives.
    EXPECT_EQ(footerOf(1), QStringLiteral("Suma: ") + vyn::rtl::formatFigure(vyn::rtl::Figure::Quantity, sum, 4));
    // The largest value is that of ID 29: 29 * 1.25 + 0.0001. All four decimals show although the
    // format asks for two.
    EXPECT_EQ(footerOf(2), QStringLiteral("36,2501"));

    // Rows hidden by the filter do not count.
    FilterItemList f;
    f.addCondition({QStringLiteral("T_ID"), QStringLiteral("ID"), FilterOperator::Less, 5, {}});
    view.setFilter(f);
    settle();
    EXPECT_EQ(footerOf(0), QStringLiteral("5 pozycji"));
    EXPECT_EQ(footerOf(1), QStringLiteral("Suma: 8,7504"));   // 0+1.25+2.5+5 + 4 * 0.0001

    // Grid mode: nothing computed; the owner's values (a server's aggregate comes as text) in the
    // item's form when they read as numbers, other texts as given.
    int hooks = 0;
    // The hook hands in the owner's values only in grid mode, so computed summaries are not
    // overwritten. It is set before grid mode is switched on, to be in place for the
    // recalculation.
    view.setAfterSummaryHook([&] {
        ++hooks;
        if (view.gridMode()) {
            view.setFooterValue(1, QStringLiteral("123.5"));
            view.setFooterValue(2, QStringLiteral("brak"));
        }
    });
    view.setGridMode(true);
    view.recalculateSummaries();
    // At least one call, not exactly one, since switching the mode may recalculate on its own
    // besides the explicit call.
    EXPECT_GE(hooks, 1);
    // The text "123.5" reads as a number, so it gets the item's wording and a decimal comma;
    // "brak" does not and is shown alone, without "Suma: ".
    EXPECT_EQ(footerOf(1), QStringLiteral("Suma: 123,5"));
    EXPECT_EQ(footerOf(2), QStringLiteral("brak"));
    // The owner gave item 0 no value, so its text is empty and the computed "5 pozycji" must not
    // linger.
    EXPECT_EQ(footerOf(0), QString());
}

TEST_F(Grouped, GroupRowsFootersAndSelectedKeys)
{
    view.setFooterVisible(true);
    view.setFooterSummaries({{QStringLiteral("T_ID"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"), {}}});
    // This item goes into the group row itself. The second one keeps the default place and shows
    // in the group's footer row.
    GroupSummaryItem inRow;
    inRow.column = QStringLiteral("T_ID");
    inRow.kind = SummaryKind::Count;
    inRow.format = QStringLiteral("0 pozycji");
    inRow.place = GroupSummaryPlace::GroupRow;
    GroupSummaryItem inFooter;
    inFooter.column = QStringLiteral("T_ILOSC");
    inFooter.kind = SummaryKind::Sum;
    inFooter.format = QStringLiteral(",0.00");
    view.setGroupSummaries({inRow, inFooter});
    view.setGroupFooterMode(GroupFooterMode::AlwaysVisible);
    view.setColumnGroupIndex(2, 0);
    settle();

    // Three collapsed groups, each with its footer.
    ASSERT_EQ(view.rowCount(), 6);
    EXPECT_EQ(view.rowKind(0), GridRowKind::Group);
    EXPECT_EQ(view.rowKind(1), GridRowKind::GroupFooter);
    // The row's text is the caption, the group's value and then, in brackets, the group-row
    // summaries. The sum placed in the footer must not appear here.
    EXPECT_EQ(view.groupRowText(0), QStringLiteral("Grupa : Grupa 0 (10 pozycji)"));
    // Group 0: ID 0, 3, ..., 27 with ILOSC NULL at 3; group footers hold each group's own values.
    double sum0 = 0;
    // The IDs of group 0 add up to 135, or 132 without ID 3, which is NULL: 132 * 1.25 + 9 *
    // 0.0001 = 165.0009.
    for (int i = 0; i < 30; i += 3)
        sum0 += i % 10 == 3 ? 0 : i * 1.25 + 0.0001;
    // The first argument is a row of the view and the second an item. With the groups collapsed
    // the footers stand at rows 1, 3 and 5, so row 3 belongs to the second group. The footer of
    // the whole view keeps counting 30.
    EXPECT_EQ(view.groupSummaryText(1, 1), vyn::rtl::formatFigure(vyn::rtl::Figure::Quantity, sum0, 4));
    EXPECT_EQ(view.groupSummaryText(3, 0), QStringLiteral("10 pozycji"));
    EXPECT_EQ(view.footerText(0), QStringLiteral("30 pozycji"));

    view.setSortKeys({{0, Qt::DescendingOrder}});   // sorting inside the groups
    view.setGroupFooterMode(GroupFooterMode::VisibleWhenExpanded);
    view.expandAll();
    settle();
    // Three group rows, 30 data rows and three footers, which appear now because the groups are
    // open.
    ASSERT_EQ(view.rowCount(), 3 + 30 + 3);
    EXPECT_EQ(view.value(1, "ID").toInt(), 27);
    EXPECT_EQ(view.value(2, "ID").toInt(), 24);
    // Group 0 takes row 0, its data rows 1 to 10 and its footer row 11, so the next group starts
    // at row 12.
    EXPECT_EQ(view.rowKind(11), GridRowKind::GroupFooter);
    shoot(&view, "grid_grouped.png");

    // Group 0 now holds 27, 24, 21 ... ; group 1 starts at row 12: 28, 25, 22 ...
    view.clearSelection();
    view.selectRow(0);    // a group row
    view.selectRow(12);   // another group row
    // viewRow turns a row number of the data set into the row on screen. With this sorting IDs 12,
    // 15 and 18 stand at rows 6, 5 and 4, so fixed numbers would pick other records.
    view.selectRow(view.viewRow(12));
    view.selectRow(view.viewRow(15));
    view.selectRow(view.viewRow(18));
    QStringList keys;
    // The two selected group rows must add nothing to the keys. The IDs come out as 12, 15, 18
    // although the screen shows them from high to low.
    for (int row : view.selectedRows())
        keys << view.value(row, "ID").toString();
    EXPECT_EQ(keys.join(QLatin1Char(',')), QStringLiteral("12,15,18"));

    // Collapsing by a double click on the group row; the focus stays on the group.
    QTableView *table = static_cast<QTableView *>(view.tableWidget());
    // The point is measured after expanding and sorting, since the click must land on the group
    // row as it is drawn now.
    const QRect r = table->visualRect(table->model()->index(0, 1));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(view.isRowExpanded(0));
    // Group 0 keeps its own row but loses ten data rows and its footer, because this footer mode
    // shows footers of open groups only: 36 - 11 = 25.
    EXPECT_EQ(view.rowCount(), 3 + 20 + 2);

    view.clearGrouping();
    settle();
    EXPECT_EQ(view.rowCount(), 30);
    EXPECT_TRUE(view.isDataRow(0));
}

TEST_F(Grouped, TheGroupByBoxTakesHeadersAndCtrlGTogglesIt)
{
    EXPECT_FALSE(view.isGroupByBoxVisible());
    view.toggleGroupByBox();
    EXPECT_TRUE(view.isGroupByBoxVisible());
    // The box has just been made visible; running the events lets it get its size before its
    // height is used for the release point.
    QCoreApplication::processEvents();

    // A header pressed and released over the box groups by its column.
    QTableView *table = static_cast<QTableView *>(view.tableWidget());
    QWidget *header = table->horizontalHeader()->viewport();
    QWidget *box = view.groupByBoxWidget();
    // Ten pixels inside the header section of T_GRUPA, so the press picks that column and stays
    // off the section's edge.
    const int x = table->horizontalHeader()->sectionViewportPosition(2) + 10;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), header->mapToGlobal(QPointF(x, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header, &press);
    // The release is aimed at the box but sent to the header, as with a real drag, where the
    // widget that took the press keeps the mouse until the button is let go. The position is
    // therefore mapped from the box to the screen and back into header coordinates, where it lies
    // outside the header.
    const QPointF inBox = box->mapToGlobal(QPointF(20, box->height() / 2.0));
    QMouseEvent release(QEvent::MouseButtonRelease, header->mapFromGlobal(inBox), inBox, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(header, &release);
    settle();
    EXPECT_EQ(view.columnGroupIndex(2), 0);
    // Three collapsed groups and no group footers, as this test sets no footer mode.
    EXPECT_EQ(view.rowCount(), 3);
    shoot(&view, "grid_group_by_box.png");

    // Dragging the caption off the box ungroups.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, box->height() / 2));
    // The release point is 40 pixels below the box's lower edge. Letting go outside the box is
    // what removes the grouping.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(20, box->height() + 40));
    settle();
    EXPECT_EQ(view.columnGroupIndex(2), -1);
    EXPECT_EQ(view.rowCount(), 30);
}

TEST_F(Grouped, TheFilterBoxDeactivatesAndRestoresTheSameCriteria)
{
    // isVisibleTo asks whether the box would show if the view did, so the answer doesn't depend on
    // the state of the window.
    EXPECT_FALSE(view.filterBoxWidget()->isVisibleTo(&view));   // empty: not shown
    FilterItemList f;
    f.addCondition({QStringLiteral("T_KOD"), QStringLiteral("KOD"), FilterOperator::Like, QStringLiteral("*1*"), {}});
    view.setFilter(f);
    settle();
    EXPECT_TRUE(view.filterBoxWidget()->isVisibleTo(&view));
    const int filtered = view.rowCount();
    EXPECT_EQ(filtered, 12);   // K1, K10..K19, K21
    shoot(&view, "grid_filter_box.png");

    auto *active = view.filterBoxWidget()->findChild<QCheckBox *>(QStringLiteral("filterBoxActive"));
    ASSERT_TRUE(active);
    EXPECT_TRUE(active->isChecked());
    // Unticking suspends the filter without dropping it: all 30 rows return while filter() still
    // gives the same criteria, so the second click can bring them back unchanged.
    active->click();
    settle();
    EXPECT_EQ(view.rowCount(), 30);
    EXPECT_EQ(view.filter(), f);
    active->click();
    settle();
    EXPECT_EQ(view.rowCount(), filtered);

    view.addFilterToFilterBox();
    // Adding the same criteria twice must leave a single entry in the recent list.
    view.addFilterToFilterBox();
    EXPECT_EQ(view.recentFilters().size(), 1u);

    // The modes the filter panel toggle cycles through.
    view.setFilterBoxMode(FilterBoxMode::Always);
    view.clearFilter();
    EXPECT_TRUE(view.filterBoxWidget()->isVisibleTo(&view));
    view.setFilterBoxMode(FilterBoxMode::NonEmpty);
    EXPECT_FALSE(view.filterBoxWidget()->isVisibleTo(&view));
    view.setFilterBoxMode(FilterBoxMode::Never);
    view.setFilter(f);
    EXPECT_FALSE(view.filterBoxWidget()->isVisibleTo(&view));
}

TEST_F(Grouped, TheFilterBuilderEditsTheCriteriaTree)
{
    FilterItemList f;
    // The last member is the value's display text. It is filled in here so that the criteria the
    // dialog hands back can be compared with f as a whole.
    f.addCondition({QStringLiteral("T_ID"), QStringLiteral("ID"), FilterOperator::Less, 10, QStringLiteral("10")});
    view.setFilter(f);
    bool hidden = false;
    // The view passes its dialog to this hook, which lets the test work in it without a user. A
    // failed ASSERT in here leaves only the lambda, not the test.
    view.setFilterBuilderHook([&](QWidget *dialog) {
        auto *builder = qobject_cast<FilterBuilderDialog *>(dialog);
        ASSERT_TRUE(builder);
        hidden = builder->openButton()->isHidden() && builder->saveButton()->isHidden();
        EXPECT_EQ(builder->criteria(), f);
        // ID < 10 AND (KOD = K2 OR KOD = K4)
        builder->tree()->setCurrentItem(builder->tree()->topLevelItem(0));
        // The new group goes under the item that is current, here the root, and becomes current
        // itself, which is how the next line gets hold of it.
        builder->addGroup();
        QTreeWidgetItem *group = builder->tree()->currentItem();
        auto *op = qobject_cast<QComboBox *>(builder->tree()->itemWidget(group, 0));
        // The entry is found by the operator's value and not by its text, so the test doesn't
        // depend on the wording of the list.
        op->setCurrentIndex(op->findData(int(FilterBoolOperator::Or)));
        builder->setCondition(builder->addCondition(), QStringLiteral("T_KOD"), FilterOperator::Equal,
                              QStringLiteral("K2"));
        // The condition just added may have become the current item. Going back to the group makes
        // the second condition its sibling, so that both are joined by OR.
        builder->tree()->setCurrentItem(group);
        builder->setCondition(builder->addCondition(), QStringLiteral("T_KOD"), FilterOperator::Equal,
                              QStringLiteral("K4"));
        builder->resize(640, 300);
        shoot(builder, "grid_filter_builder.png");
        // The click can't be made directly, as the dialog is still being set up around this hook.
        // A zero timer runs it once events are processed again, and with the builder as context it
        // is cancelled if the dialog is gone by then.
        QTimer::singleShot(0, builder,
                           [builder] { builder->findChild<QPushButton *>(QStringLiteral("okButton"))->click(); });
    });
    view.showFilterBuilder();
    settle();
    EXPECT_TRUE(hidden);
    // Both K2 and K4 have an ID below 10, so two rows pass the whole tree.
    ASSERT_EQ(view.rowCount(), 2);
    EXPECT_EQ(view.value(0, "KOD").toString(), QStringLiteral("K2"));
    EXPECT_EQ(view.value(1, "ID").toInt(), 4);
    // The top level holds the old condition and the new group; the two KOD conditions count inside
    // that group.
    EXPECT_EQ(view.filter().items.size(), 2u);
}

TEST_F(Grouped, LayoutsComeBackAndRestoresNeitherAddNorRemoveColumns)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qgr17_.vyn"));
    FilterItemList f;
    f.addCondition({QStringLiteral("T_ID"), QStringLiteral("ID"), FilterOperator::Less, 20, {}});
    view.setFilter(f);
    // Moving changes where a column is drawn but not its index, so T_ID is still column 0 and
    // T_ILOSC column 3 in the calls that follow.
    view.moveColumn(3, 0);             // Ilość first
    view.setColumnVisible(1, false);   // Kod hidden
    view.setColumnWidth(0, 77);
    view.setSortKeys({{0, Qt::DescendingOrder}});
    view.setColumnGroupIndex(2, 0);
    view.setFooterVisible(true);
    view.setGroupByBoxVisible(true);
    // Stored with the default options, which leave out the filter set above; the checks on the
    // file further down depend on that.
    ASSERT_TRUE(storeGridLayoutToFile(view, file));

    GridTableView other;
    const GridColumnSpec columns[] = {
        column("T_ID", "ID", "Id", 50), column("T_KOD", "KOD", "Kod"), column("T_GRUPA", "GRUPA", "Grupa", 110),
        column("T_ILOSC", "ILOSC", "Ilość", 120), column("T_EXTRA", "ID", "Dodatkowa", 60)};
    other.setColumns(columns);
    other.setModel(&model);
    // The second view has the same columns and one more, T_EXTRA. Restoring changes settings of
    // columns the view already has, so the count stays at five.
    restoreGridLayoutFromFile(other, file);
    settle();
    EXPECT_EQ(other.columnCount(), 5);   // a column the file lacks stays
    EXPECT_EQ(other.visualIndex(3), 0);
    EXPECT_FALSE(other.isColumnVisible(1));
    EXPECT_EQ(other.columnWidth(0), 77);
    EXPECT_EQ(other.columnGroupIndex(2), 0);
    ASSERT_EQ(other.sortKeys().size(), 1u);
    EXPECT_EQ(other.sortKeys()[0].order, Qt::DescendingOrder);
    EXPECT_TRUE(other.isFooterVisible());
    EXPECT_TRUE(other.isGroupByBoxVisible());
    EXPECT_TRUE(other.filter().isEmpty());   // the filter only when asked
    {
        // The block ends the reader's life before the same file is written again below.
        vyn::rtl::IniFile ini(file);
        EXPECT_FALSE(ini.SectionExists(QStringLiteral("Filter")));
        EXPECT_FALSE(ini.ReadSections().join(QLatin1Char(' ')).contains(QStringLiteral("Alignment")));
    }

    // Asked for the filter: it comes back. A file naming a column the view lacks adds nothing.
    ASSERT_TRUE(storeGridLayoutToFile(other, file, LayoutOption::Filter | LayoutOption::Summaries));
    GridTableView small;
    const GridColumnSpec fewer[] = {column("T_ID", "ID", "Id", 50), column("T_KOD", "KOD", "Kod")};
    small.setColumns(fewer);
    small.setModel(&model);
    restoreGridLayoutFromFile(small, file, LayoutOption::Filter);
    EXPECT_EQ(small.columnCount(), 2);
    EXPECT_TRUE(small.filter().isEmpty());
    // Now the file is written from the view that has the filter. The condition is on T_ID, which
    // the small view has, so it comes back complete although the other stored columns are missing
    // there.
    storeGridLayoutToFile(view, file, LayoutOption::Filter);
    restoreGridLayoutFromFile(small, file, LayoutOption::Filter);
    EXPECT_EQ(small.filter(), f);

    // A file cut off in the middle restores what it can and raises nothing.
    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    const QString cutFile = dir.filePath(QStringLiteral("cut.vyn"));
    QFile cut(cutFile);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The section heading is 14 characters long, so the file ends 6 bytes after it, within the
    // first entries of T_KOD. The section of T_ID lies before the cut and is whole.
    const qsizetype at = bytes.indexOf("[Column.T_KOD]") + 20;
    cut.write(bytes.left(at));
    cut.close();
    GridTableView third;
    // Takes the first four entries of the array, leaving out T_EXTRA.
    third.setColumns(std::span<const GridColumnSpec>(columns, 4));
    third.setModel(&model);
    EXPECT_NO_THROW(restoreGridLayoutFromFile(third, cutFile, LayoutOption::Filter | LayoutOption::Summaries));
    EXPECT_EQ(third.columnWidth(0), 77);     // T_ID came before the cut
    EXPECT_TRUE(third.isColumnVisible(3));   // T_ILOSC after it: untouched
    EXPECT_EQ(third.columnCount(), 4);
}

TEST_F(Grouped, DragFromOneViewToAnother)
{
    // View A: the fixture's view with rows ID 3 and 9 selected; view B: five rows of T_NAMES.
    view.clearSelection();
    view.selectRow(view.viewRow(3));
    view.selectRow(view.viewRow(9));
    // Only its address matters: the drop hook must be given this same object as the owner.
    QObject owner;
    view.setDragOwner(&owner);
    view.setAutoDrag(true);
    EXPECT_EQ(view.selectedIdList(), QStringLiteral("3,9"));

    vyn::fb::FbQuery names{tx, QStringLiteral("SELECT ID, NAZWA FROM T_NAMES WHERE ID <= 5 ORDER BY ID")};
    ASSERT_TRUE(names.open());
    vyn::rtl::DataSource namesSource{&names};
    DataSetModel namesModel{&namesSource};
    GridTableView target;
    target.setModel(&namesModel);
    target.resize(300, 300);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));

    // Captured by reference, so one hook can first refuse and later accept. The target key starts
    // at -1 to tell "no drop seen" from 0, the key given for a place without a row.
    bool accept = false;
    QString seenIds;
    QObject *seenOwner = nullptr;
    int seenTarget = -1;
    target.setDragOverHook([&](const GridDragPayload &p, const QPoint &) {
        // The IDs are noted before the decision, so a refused drag shows as well that the payload
        // arrived whole.
        seenIds = p.ids();
        return accept && p.sourceView() == &view;
    });
    target.setDropHook([&](const GridDragPayload &p, int key) {
        seenOwner = p.owner();
        seenTarget = key;
    });

    QTableView *table = static_cast<QTableView *>(target.tableWidget());
    // Index (1, 1) is in the second row, whose ID is 2. The other point lies near the bottom of
    // the viewport, under the five rows.
    const QPoint onRow2 = table->visualRect(table->model()->index(1, 1)).center();
    const QPoint below = QPoint(20, table->viewport()->height() - 5);
    QWidget *drop = target.dropTarget();
    // The application routes moves and drops to the widget that accepted the drag's entry.
    GridDragPayload payload(&view, &owner, view.selectedIdList());
    // Plays the start of a drag: the entry comes first, then a move at the same point, and the
    // result is true only if both were accepted.
    auto move = [&](const QPoint &at) {
        QDragEnterEvent enter(at, Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(drop, &enter);
        QDragMoveEvent e(at, Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(drop, &e);
        return enter.isAccepted() && e.isAccepted();
    };
    // Sends entry and move before the drop and then drops whatever they answered. That is how the
    // refused case checks that the target itself stays quiet.
    auto dropAt = [&](const QPoint &at) {
        move(at);
        QDropEvent e(at, Qt::CopyAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(drop, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(move(onRow2));   // refused while the hook says no
    EXPECT_EQ(seenIds, QStringLiteral("3,9"));
    dropAt(onRow2);
    // The drop hook did not run while the drag was refused.
    EXPECT_EQ(seenTarget, -1);

    accept = true;
    EXPECT_TRUE(move(onRow2));
    EXPECT_TRUE(dropAt(onRow2));
    EXPECT_EQ(seenOwner, &owner);
    EXPECT_EQ(seenTarget, 2);
    EXPECT_TRUE(dropAt(below));
    // Below the last row the drop is still taken, but with key 0.
    EXPECT_EQ(seenTarget, 0);
    // keyAt expects coordinates of the whole view, so the points are mapped out of the table's
    // viewport first.
    EXPECT_EQ(target.keyAt(table->viewport()->mapTo(&target, below)), 0);
    EXPECT_EQ(target.keyAt(table->viewport()->mapTo(&target, onRow2)), 2);
}

TEST_F(Grouped, ExportWritesEveryRowOfAGroupedListInEachFormat)
{
    QTemporaryDir dir;
    view.setColumnGroupIndex(2, 0);   // three groups, all collapsed on screen
    view.setFooterVisible(true);
    view.setFooterSummaries({{QStringLiteral("T_ID"), SummaryKind::Count, QStringLiteral("0 pozycji"), {}}});
    // Group footers are switched off so that the line counts below hold just captions, groups,
    // rows and the view's footer.
    view.setGroupFooterMode(GroupFooterMode::Hidden);
    settle();
    ASSERT_EQ(view.rowCount(), 3);
    const auto file = [&](GridExportFormat f) {
        return dir.filePath(QStringLiteral("lista.") + gridExportExtension(f));
    };
    // Every format is written before any file is read, each under its own extension, so the files
    // do not overwrite one another.
    for (GridExportFormat f :
         {GridExportFormat::Text, GridExportFormat::Html, GridExportFormat::Xlsx, GridExportFormat::Xml}) {
        QString error;
        ASSERT_TRUE(exportGrid(view, f, file(f), &error)) << error.toStdString();
    }
    const auto kody = [] {
        QStringList out;
        for (int i = 0; i < 30; ++i)
            out << QStringLiteral("K") + QString::number(i);
        return out;
    }();

    // Text: captions, 3 group lines, 30 rows, the footer.
    QFile txt(file(GridExportFormat::Text));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as one more line.
    const QStringList lines = QString::fromUtf8(txt.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // That makes 35 lines, although the view shows three rows: the export has to go through the
    // collapsed groups.
    ASSERT_EQ(lines.size(), 1 + 3 + 30 + 1);
    EXPECT_TRUE(lines[0].simplified().startsWith(QStringLiteral("Id Kod Grupa")));
    EXPECT_EQ(lines[1], QStringLiteral("Grupa : Grupa 0"));
    EXPECT_TRUE(lines[2].simplified().startsWith(QStringLiteral("0 K0 Grupa 0")));   // padded columns, no separator
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("30 pozycji")));

    // HTML and XML parse; every code is in a cell.
    const auto cellsOf = [](const QString &path, const QString &element) {
        // Reads a file as XML and collects the text of the named elements. The HTML goes through
        // the same reader, so it must be well-formed: an unclosed tag fails the error check. Child
        // elements are included because a cell may wrap its text in further markup, which the
        // reader would otherwise report as an error.
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QXmlStreamReader x(&f);
        QStringList cells;
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == element)
                cells << x.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
        return cells;
    };
    const QStringList html = cellsOf(file(GridExportFormat::Html), QStringLiteral("td"));
    const QStringList xml = cellsOf(file(GridExportFormat::Xml), QStringLiteral("cell"));
    for (const QString &k : kody) {
        EXPECT_TRUE(html.contains(k)) << k.toStdString();
        EXPECT_TRUE(xml.contains(k)) << k.toStdString();
    }

    // XLSX through the workbook reader.
    vyn::workbook::Workbook book;
    ASSERT_TRUE(book.open(file(GridExportFormat::Xlsx))) << book.errorString().toStdString();
    const vyn::workbook::Sheet *sheet = book.sheet(book.sheetNames().value(0));
    ASSERT_TRUE(sheet);
    QStringList column1;
    // Index 1 is the second cell, which holds the code. Group lines and the footer add their own
    // cells to this list, so the check looks for the codes in it and does not compare the whole.
    for (const vyn::workbook::Row &r : sheet->rows)
        column1 << r.value(1);
    for (const QString &k : kody)
        EXPECT_TRUE(column1.contains(k)) << k.toStdString();
    EXPECT_EQ(sheet->rows.size(), 1 + 3 + 30 + 1);
    EXPECT_EQ(view.rowCount(), 3);   // the view itself stays collapsed
}

// Date-time columns group by their day when asked to: one group per day, its row showing the date.
TEST(GroupedByDay, DateTimesGroupByTheirDay)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tx{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{
        tx,
        QStringLiteral("SELECT ID, DATEADD(ID * 3 HOUR TO TIMESTAMP '2026-03-01 00:00:00') AS CHWILA "
                       "FROM T_GRID WHERE ID < 30 ORDER BY ID")};
    ASSERT_TRUE(query.open());
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridTableView view;
    const GridColumnSpec columns[] = {column("T_ID", "ID", "Id", 50), column("T_CHWILA", "CHWILA", "Chwila", 150)};
    view.setColumns(columns);
    view.setModel(&model);
    view.setColumnGroupIndex(1, 0);
    // Returns one text per group, made of its caption and number of rows. It waits in the same way
    // as settle, which belongs to the fixture and can't be used here.
    const auto grupy = [&view, &model] {
        for (int i = 0; i < 50 && model.isFetchingAll(); ++i)
            QTest::qWait(5);
        QCoreApplication::processEvents();
        QStringList t;
        for (size_t g = 0; g < view.grouping().groups().size(); ++g)
            t << view.groupText(int(g)) + QStringLiteral(" / ")
                    + QString::number(view.grouping().groupRows(int(g)).size());
        return t;
    };
    // Without the option no two times are equal, so every row is a group of its own.
    EXPECT_EQ(grupy().size(), 30) << "by the whole value";
    // The option takes effect on the grouping already in place, and switching it off below brings
    // the 30 groups back.
    view.setGroupDateTimesByDay(true);
    EXPECT_EQ(grupy(),
              QStringList({QStringLiteral("Chwila : 2026-03-01 / 8"), QStringLiteral("Chwila : 2026-03-02 / 8"),
                           QStringLiteral("Chwila : 2026-03-03 / 8"), QStringLiteral("Chwila : 2026-03-04 / 6")}));
    view.setGroupDateTimesByDay(false);
    EXPECT_EQ(grupy().size(), 30);
}

namespace {

// Waits until the model has read every row the footer sums.
void fetchAll(DataSetModel &model)
{
    // Waits up to 2000 rounds of 5 ms, about ten seconds, and unlike settle reports a failure if
    // rows are still missing. The ASSERT leaves only this helper, so the calling test goes on to
    // its own checks.
    for (int i = 0; i < 2000 && model.isFetchingAll(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(model.isFetchingAll());
    QCoreApplication::processEvents();
}

}   // namespace

// The footer under a quantity, a money, a price and a count column, with the formats lists give
// their footers, and the same items in a group footer: each text as its column's cells show the
// value, grouped as the cells are, an average price at the price precision, a count as a whole
// number. Columns declared at once (the model's formats) and one by one (their own) alike.
TEST(FooterFormats, EachSumShowsAsItsColumnsCells)
{
    // The group separator in the expected texts is a no-break space, which looks like a plain
    // blank in a failure message but does not equal one.
    const QString nbsp(QChar(0x00A0));
    // Both queries use this one piece of SQL, so the rows and the totals come from the same
    // expressions.
    const QString figures = QStringLiteral(
        "CAST(1000 * ID AS NUMERIC(18,4)) AS ILOSC, CAST(1234.5 * ID AS NUMERIC(18,2)) AS WARTOSC_NETTO, "
        "CAST(2.5 * ID + 0.0125 AS NUMERIC(18,4)) AS CENA_NETTO");
    struct Case
    {
        const char *column;
        SummaryKind kind;
        const char *listFormat;
        QString expected;
    } cases[] = {
        {"T_ILOSC", SummaryKind::Sum, "# ##0.0000", QStringLiteral("760") + nbsp + "761" + nbsp + "000"},
        {"T_ILOSC", SummaryKind::Sum, "Razem: # ##0.0000", QStringLiteral("Razem: 760") + nbsp + "761" + nbsp + "000"},
        {"T_WARTOSC", SummaryKind::Sum, "# ##0.00", QStringLiteral("939") + nbsp + "159" + nbsp + "454,50"},
        {"T_CENA", SummaryKind::Sum, "# ##0.00", QStringLiteral("1") + nbsp + "901" + nbsp + "917,925"},
        {"T_CENA", SummaryKind::Average, "", QStringLiteral("1") + nbsp + "541,26"},
        {"T_KOD", SummaryKind::Count, "# ##0 pozycji", QStringLiteral("1") + nbsp + "234 pozycje"},
        {"T_WARTOSC", SummaryKind::Count, "# ##0.00", QStringLiteral("1") + nbsp + "234"},
    };
    // Built in the order of the cases, so the same index picks a case, its footer text and its
    // group footer text.
    std::vector<SummaryItem> items;
    for (const Case &c : cases)
        items.push_back({QLatin1String(c.column), c.kind, QString::fromUtf8(c.listFormat), {}});

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tx{db, vyn::fb::FbTransactionMode::ReadOnly};
    const GridColumnSpec columns[] = {column("T_KOD", "KOD", "Kod", 120), column("T_GRUPA", "GRUPA", "Grupa"),
                                      column("T_ILOSC", "ILOSC", "Ilość", 160),
                                      column("T_WARTOSC", "WARTOSC_NETTO", "Wartość netto", 160),
                                      column("T_CENA", "CENA_NETTO", "Cena netto", 160)};
    // The whole check runs twice, with fresh queries, models and views, because the two ways of
    // declaring columns must lead to the same formats.
    for (const bool oneByOne : {false, true}) {
        SCOPED_TRACE(oneByOne ? "columns one by one" : "columns at once");
        // The constant GRUPA puts all rows into one group, whose footer then has to show the same
        // totals as the footer of the view.
        vyn::fb::FbQuery rows{tx,
                              QStringLiteral("SELECT KOD, 'Wszystkie' AS GRUPA, ") + figures
                                  + QStringLiteral(" FROM T_GRID WHERE ID < 1234 ORDER BY ID")};
        // One row holding the sums, for the text a cell gives them.
        vyn::fb::FbQuery sums{tx,
                              QStringLiteral("SELECT '' AS KOD, '' AS GRUPA, SUM(ILOSC) AS ILOSC, "
                                             "SUM(WARTOSC_NETTO) AS WARTOSC_NETTO, SUM(CENA_NETTO) AS CENA_NETTO "
                                             "FROM (SELECT ")
                                  + figures + QStringLiteral(" FROM T_GRID WHERE ID < 1234)")};
        ASSERT_TRUE(rows.open());
        ASSERT_TRUE(sums.open());
        vyn::rtl::DataSource rowSource{&rows}, sumSource{&sums};
        DataSetModel rowModel{&rowSource}, sumModel{&sumSource};
        GridTableView view, sumView;
        for (GridTableView *v : {&view, &sumView}) {
            if (oneByOne) {
                for (const GridColumnSpec &c : columns)
                    v->addColumn(c);
            } else {
                v->setColumns(columns);
            }
        }
        view.setModel(&rowModel);
        sumView.setModel(&sumModel);
        view.setFooterSummaries(items);
        // Turns the footer's items into group footer items and keeps their order, which the shared
        // index in the loop below needs.
        view.setGroupSummaries(groupSummariesOf(items, {GroupSummaryPlace::GroupFooter}));
        view.setGroupFooterMode(GroupFooterMode::AlwaysVisible);
        view.setColumnGroupIndex(1, 0);
        view.setFooterVisible(true);
        // The footer is right only after all 1234 rows have been read, hence the long wait in
        // place of a short one.
        fetchAll(rowModel);
        ASSERT_EQ(view.rowCount(), 2) << "one collapsed group and its footer";
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(std::string(c.column) + " " + c.listFormat);
            const std::string footer = view.footerText(int(i)).toStdString();
            EXPECT_EQ(footer, c.expected.toStdString());
            // Row 1 is the footer of the only group; row 0 is the collapsed group itself.
            EXPECT_EQ(view.groupSummaryText(1, int(i)).toStdString(), footer) << "the group footer";
            // A cell can vouch only for plain sums: the totals row holds no count or average, and
            // no cell carries the word "Razem".
            if (c.kind == SummaryKind::Sum && !QByteArray(c.listFormat).startsWith("Razem")) {
                EXPECT_EQ(footer, sumView.sourceDisplayText(0, sumView.columnIndex(c.column)).toStdString());
            }
        }
        // The picture is taken in the second round only. The texts above are checked before the
        // window has been shown, so they don't depend on painting.
        if (oneByOne) {
            view.expandAll();
            view.resize(1024, 768);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
            shoot(&view, "footer_formats");
        }
    }
}
