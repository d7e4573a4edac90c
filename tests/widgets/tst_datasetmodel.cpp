// SPDX-License-Identifier: GPL-3.0-or-later
// DataSetModel over a 100,000-row FbQuery: blocks, display texts, focus in step with the data
// set (and a detail query following it once per turn), the in-place row overlay.
#include "Convert.h"
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "TestDatabase.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::widgets;
using vyn::fb::FbQuery;
using vyn::fb::FbTransaction;
using vyn::fb::FbTransactionMode;
using vyn::rtl::DataSource;

namespace {

class Model : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    FbTransaction grid{db, FbTransactionMode::ReadOnly};
    FbQuery query{grid, QStringLiteral("SELECT ID, KOD, NAZWA, ILOSC, DATA, CZAS, UWAGI FROM T_GRID ORDER BY ID")};
    DataSource source{&query};
    DataSetModel model{&source};

    void SetUp() override
    {
        query.setFetchBlockSize(256);
        ASSERT_TRUE(query.open()) << query.errorText().toStdString();
    }
};

TEST_F(Model, OpensWithOneBlockAndFetchesTheRestOnDemand)
{
    EXPECT_EQ(model.rowCount(), 256);
    EXPECT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "NAZWA");
    EXPECT_TRUE(model.canFetchMore());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore();
    EXPECT_EQ(model.rowCount(), 512);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 256);
    EXPECT_EQ(inserted[0][2].toInt(), 511);

    // Scrolling a view to the end brings the blocks one by one.
    GridTableView view;
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    auto *table = qobject_cast<QAbstractItemView *>(view.tableWidget());
    for (int i = 0; i < 1000 && model.canFetchMore(); ++i) {
        table->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(view.rowCount(), 100000);
}

TEST_F(Model, ShowsValuesByFieldType)
{
    struct Case
    {
        int row;
        int column;
        const char *display;
    };
    const Case cases[] = {
        {1, 0, "1"},          {1, 2, "Towar 1"},
        {1, 3, "1,2501"},   // NUMERIC(18,4): every digit, decimal comma
        {3, 3, ""},         // NULL
        {2, 4, "2015-01-03"}, {61, 5, "2020-05-01 01:01:00"},
        {7, 6, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(model.index(c.row, c.column).data().toString(), QString::fromUtf8(c.display))
            << c.row << "," << c.column;
    EXPECT_DOUBLE_EQ(model.index(1, 3).data(Qt::EditRole).toDouble(), 1.2501);
    EXPECT_EQ(model.index(3, 3).data(Qt::EditRole).typeId(), QMetaType::Nullptr);
    EXPECT_TRUE(model.index(1, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    model.setDisplayFormat(3, QStringLiteral("0.00"));
    EXPECT_EQ(model.index(201, 3).data().toString(), "251,25");
}

TEST_F(Model, FocusAndCurrentRowStayInStepAndTheDetailReopensOncePerTurn)
{
    FbQuery detail(grid, QStringLiteral("SELECT OPIS FROM T_GRID_DETAIL WHERE ID_GRID = :ID"));
    detail.setMasterSource(&source);
    ASSERT_TRUE(detail.open()) << detail.errorText().toStdString();

    GridTableView view;
    view.setModel(&model);
    view.resize(600, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *table = qobject_cast<QAbstractItemView *>(view.tableWidget());

    table->scrollTo(table->model()->index(17, 0));
    const QRect cell = table->visualRect(table->model()->index(17, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(view.focusedRow(), 17);
    QCoreApplication::processEvents();
    EXPECT_EQ(query.currentRow(), 17);
    EXPECT_EQ(detail.text(0, 0), "opis 17");

    QSignalSpy reopened(&detail, &FbQuery::opened);
    table->setFocus();
    for (int i = 0; i < 50; ++i)
        QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(view.focusedRow(), 67);
    EXPECT_EQ(reopened.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(query.currentRow(), 67);
    EXPECT_EQ(reopened.count(), 1);
    EXPECT_EQ(detail.text(0, 0), "opis 67");

    // A move of the data set moves the focus.
    ASSERT_TRUE(query.locate(QStringLiteral("ID"), 40));
    EXPECT_EQ(view.focusedRow(), 40);
    ASSERT_TRUE(query.locate(QStringLiteral("KOD"), QStringLiteral("K5000")));
    EXPECT_EQ(view.focusedRow(), 5000);
}

TEST_F(Model, ReplacingARowSignalsOnlyTheChangedCells)
{
    QVariantList values;
    for (int c = 0; c < model.columnCount(); ++c)
        values << model.value(5, c);
    values[2] = QStringLiteral("Nowa nazwa");
    values[6] = QStringLiteral("nowe uwagi");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.replaceRow(5, values);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(5, 2));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(5, 2));
    EXPECT_EQ(changed[1][0].toModelIndex(), model.index(5, 6));
    EXPECT_EQ(model.index(5, 2).data().toString(), "Nowa nazwa");
    EXPECT_EQ(model.index(5, 3).data().toString(), "6,2501");
    EXPECT_EQ(query.text(5, 2), "Towar 5");   // the data set itself is untouched

    changed.clear();
    model.replaceRow(5, values);
    EXPECT_EQ(changed.count(), 0);
    model.setRowValue(5, 3, vyn::rtl::NullVariant());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(model.index(5, 3).data().toString(), "");

    // Reading the data set again drops the overlay.
    ASSERT_TRUE(query.open());
    EXPECT_EQ(model.index(5, 2).data().toString(), "Towar 5");
}

TEST_F(Model, ClientSortingFetchesEveryRowFirst)
{
    GridTableView view;
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    QSignalSpy reordered(&view, &GridTableView::rowsReordered);
    view.setSortKeys({{0, Qt::DescendingOrder}});
    EXPECT_LT(view.rowCount(), 100000);   // still the first block: the rest comes in idle slices
    ASSERT_TRUE(reordered.wait(20000));
    EXPECT_EQ(view.rowCount(), 100000);
    EXPECT_EQ(view.value(0, 0).toInt(), 99999);
    EXPECT_EQ(view.displayText(1, 2), "Towar 99998");

    // The focused row follows into the data set through the permutation.
    view.setFocusedRow(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(query.value(query.currentRow(), 0).toInt(), 99989);
}

// While the rows of a client sort are read, the table keeps the picture of the rows it showed:
// no paint sees a slice's rows before the reorder; the reordered rows paint, and a new reading
// mid-way paints again.
TEST_F(Model, ClientSortPaintsOnlyTheShownRowsUntilReordered)
{
    GridTableView view;
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *table = qobject_cast<QAbstractItemView *>(view.tableWidget());
    ASSERT_NE(table, nullptr);
    struct Malowania : QObject
    {
        const DataSetModel *model = nullptr;
        std::vector<int> wiersze;   // the model's rows at each paint
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                wiersze.push_back(model->rowCount());
            return false;
        }
    } malowania;
    malowania.model = &model;
    table->viewport()->installEventFilter(&malowania);
    const int pierwsze = model.rowCount();
    QSignalSpy reordered(&view, &GridTableView::rowsReordered);
    view.setSortKeys({{0, Qt::DescendingOrder}});
    ASSERT_TRUE(reordered.wait(20000));
    for (const int w : malowania.wiersze)
        EXPECT_EQ(w, pierwsze) << "a paint before the reorder";
    EXPECT_TRUE(table->updatesEnabled());
    malowania.wiersze.clear();
    QTest::qWait(20);
    ASSERT_FALSE(malowania.wiersze.empty()) << "the reordered rows paint";
    EXPECT_EQ(view.value(0, 0).toInt(), 99999);

    // A new reading while the rows of a sort are read paints its own first rows.
    ASSERT_TRUE(query.open());
    view.setSortKeys({{1, Qt::AscendingOrder}});
    table->viewport()->repaint();   // the paint that releases the held slices
    EXPECT_FALSE(table->updatesEnabled());
    ASSERT_TRUE(query.open());
    EXPECT_TRUE(table->updatesEnabled());
    reordered.clear();
    ASSERT_TRUE(reordered.wait(20000));
    EXPECT_TRUE(table->updatesEnabled());
    EXPECT_EQ(view.rowCount(), 100000);
}

TEST_F(Model, FetchesAllInIdleSlices)
{
    QSignalSpy finished(&model, &DataSetModel::fetchAllFinished);
    model.fetchAllInSlices(20000);
    EXPECT_TRUE(model.isFetchingAll());
    EXPECT_LT(model.rowCount(), 100000);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(finished.count(), 1);
}

// Held slices (a view paints its rows first) fetch nothing until released; stopped while held, a
// release fetches nothing either.
TEST_F(Model, HeldSlicesWaitForTheirRelease)
{
    QSignalSpy finished(&model, &DataSetModel::fetchAllFinished);
    const int rows = model.rowCount();
    model.fetchAllInSlices(20000, true);
    EXPECT_TRUE(model.isFetchingAll());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), rows);
    model.releaseSlices();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(finished.count(), 1);

    ASSERT_TRUE(query.open());
    model.fetchAllInSlices(20000, true);
    model.stopFetchingAll();
    EXPECT_FALSE(model.isFetchingAll());
    model.releaseSlices();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(Model, StoppedSlicesFetchNothingMore)
{
    QSignalSpy finished(&model, &DataSetModel::fetchAllFinished);
    model.fetchAllInSlices(20000);
    const int rows = model.rowCount();
    model.stopFetchingAll();
    EXPECT_FALSE(model.isFetchingAll());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(finished.count(), 0);
    // Asked again, the slices go on to the end.
    model.fetchAllInSlices(20000);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(model.rowCount(), 100000);
}

}   // namespace
