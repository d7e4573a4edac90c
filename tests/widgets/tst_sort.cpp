// SPDX-License-Identifier: GPL-3.0-or-later
// Client sorting: Polish order without case, numbers and dates by value, NULL first, stable;
// header clicks on a view over a real query (Shift adds a key); grid mode reorders nothing.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "TestDatabase.h"

#include <QDate>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// The arguments are read as Latin-1, one byte to one character, so they have to stay plain ASCII:
// a Polish letter in this UTF-8 source would turn into two characters.
GridColumnSpec columnSpecSort(const char *name, const char *field, const char *caption, int width = 80)
{
    GridColumnSpec s;
    s.name = QString::fromLatin1(name);
    s.field = QString::fromLatin1(field);
    s.caption = QString::fromLatin1(caption);
    s.width = width;
    return s;
}

// Gives the row numbers in sorted order, not the values: {10, 2, 33} becomes {1, 0, 2}, since the
// smallest value sits in row 1. A new sorter for each call means that no value kept from an
// earlier list can leak in.
std::vector<int> sorted(const QVariantList &values, Qt::SortOrder order = Qt::AscendingOrder)
{
    GridSorter sorter;
    return sorter.sort(int(values.size()), {{0, order}}, [&values](int row, int) { return values[row]; });
}

TEST(GridSorter, SortsByTypeInPolishOrder)
{
    const QVariant null = QVariant::fromValue(nullptr);
    struct Case
    {
        QVariantList values;
        std::vector<int> order;
        const char *what;
    };
    // The two lists holding both spellings of one word are mirrored: a sorter that broke the tie
    // by case would pass one of them and fail the other. By code point ą would come after b; here
    // row 1 lands between ab and bb.
    const Case cases[] = {
        {{"Mielec", "Łódź", "Lublin"}, {2, 1, 0}, "Lublin, Łódź, Mielec"},
        {{"bb", "ąb", "ab"}, {2, 1, 0}, "ab, ąb, bb"},
        {{"ZAŻÓŁĆ", "a", "zażółć"}, {1, 0, 2}, "equal without case keep their order"},
        {{"zażółć", "a", "ZAŻÓŁĆ"}, {1, 0, 2}, "the other way round too"},
        {{10, 2, 33}, {1, 0, 2}, "integers by value"},
        {{QDate(2024, 1, 10), QDate(2023, 12, 31), QDate(2024, 1, 9)}, {1, 2, 0}, "dates by value"},
        {{5, null, 1, null}, {1, 3, 2, 0}, "NULL first"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sorted(c.values), c.order) << c.what;
    EXPECT_EQ(sorted({5, QVariant::fromValue(nullptr), 1}, Qt::DescendingOrder), (std::vector<int>{0, 2, 1}));
}

// A column of numbers and NULLs alone (ranked by value, then placed by rank): equal values keep
// their rows' order in both directions, NULL first ascending and last descending.
TEST(GridSorter, NumbersKeepTheOrderOfEqualValuesBothWays)
{
    const QVariant null = QVariant::fromValue(nullptr);
    const QVariantList values{3, null, 1.5, 3, 2, null, -1};
    EXPECT_EQ(sorted(values), (std::vector<int>{1, 5, 6, 2, 4, 0, 3}));
    // Not the ascending list read backwards: the two 3s stay as rows 0, 3 and the NULLs as rows 1,
    // 5, while the groups themselves change places.
    EXPECT_EQ(sorted(values, Qt::DescendingOrder), (std::vector<int>{0, 3, 4, 2, 6, 1, 5}));
    EXPECT_EQ(sorted({7, 7, 7}, Qt::DescendingOrder), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sorted({null, null}), (std::vector<int>{0, 1}));
}

TEST(GridSorter, AChangedRowIsSortedByItsNewValue)
{
    QVariantList values{"b", "c", "a"};
    GridSorter sorter;
    auto value = [&values](int row, int) { return values[row]; };
    EXPECT_EQ(sorter.sort(3, {{0, Qt::AscendingOrder}}, value), (std::vector<int>{2, 0, 1}));
    values[1] = QStringLiteral("0");
    // The sorter still uses the "c" it read for row 1, though the callback would now return "0".
    // Whoever changes a value has to call invalidateRow, or the old order stands.
    EXPECT_EQ(sorter.sort(3, {{0, Qt::AscendingOrder}}, value), (std::vector<int>{2, 0, 1}));   // cached
    sorter.invalidateRow(1);
    EXPECT_EQ(sorter.sort(3, {{0, Qt::AscendingOrder}}, value), (std::vector<int>{1, 2, 0}));
}

// Members are built in this order, since the transaction needs the attachment, the query the
// transaction, and so on down to the model. Destruction runs backwards, so the view goes before
// the model it shows.
class SortView : public testing::Test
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
        ASSERT_TRUE(query.open());
        const GridColumnSpec specs[] = {columnSpecSort("colId", "ID", "Id"),
                                        columnSpecSort("colNazwa", "NAZWA", "Nazwa", 120),
                                        columnSpecSort("colIle", "ILE", "Ile")};
        view.setColumns(specs);
        view.setModel(&model);
        view.resize(500, 300);
        view.show();
    }

    // Clicks the middle of the section, away from the edges where a header takes the mouse for
    // resizing. The event goes to the viewport, which is the widget that receives a scroll area's
    // mouse input; the cast holds only while tableWidget() returns a QTableView.
    void clickHeader(int column, Qt::KeyboardModifiers modifiers = {})
    {
        auto *table = static_cast<QTableView *>(view.tableWidget());
        QHeaderView *header = table->horizontalHeader();
        const QPoint pos(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, pos);
        QCoreApplication::processEvents();
    }

    std::vector<int> ids()
    {
        std::vector<int> out;
        out.reserve(size_t(view.rowCount()));
        for (int row = 0; row < view.rowCount(); ++row)
            out.push_back(view.value(row, 0).toInt());
        return out;
    }
};

TEST_F(SortView, HeaderClicksSortAndShiftAddsAKey)
{
    QSignalSpy sorting(&view, &GridTableView::sortingChanged);
    clickHeader(1);
    EXPECT_EQ(sorting.count(), 1);
    EXPECT_EQ(ids(), (std::vector<int>{6, 3, 2, 1, 4, 5}));   // abcd, Lublin, Łódź, Mielec, zażółć, ZAŻÓŁĆ
    clickHeader(1);
    EXPECT_EQ(ids(), (std::vector<int>{5, 4, 1, 2, 3, 6}));   // descending: the exact reverse, the equal pair too

    clickHeader(2);   // ILE: NULL first, 7 twice
    EXPECT_EQ(ids(), (std::vector<int>{3, 6, 2, 4, 5, 1}));
    clickHeader(0, Qt::ShiftModifier);   // then ID ascending
    // A second Shift click turns the key already there instead of adding a third, so two keys
    // remain. IDs 4 and 5 share the 7, hence only they swap: 4, 5 becomes 5, 4.
    clickHeader(0, Qt::ShiftModifier);   // ID descending
    ASSERT_EQ(view.sortKeys().size(), 2u);
    EXPECT_EQ(view.sortKeys()[1].order, Qt::DescendingOrder);
    EXPECT_EQ(ids(), (std::vector<int>{3, 6, 2, 5, 4, 1}));
    EXPECT_EQ(view.column(0).sortIndex, 1);
    EXPECT_EQ(view.column(2).sortIndex, 0);

    view.clearSorting();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SortView, GridModeReordersNothing)
{
    view.setGridMode(true);
    QSignalSpy sorting(&view, &GridTableView::sortingChanged);
    clickHeader(1);
    // The click is still announced and its key recorded; only the rows stay in the query's order.
    EXPECT_EQ(sorting.count(), 1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(view.sortKeys().size(), 1u);
    EXPECT_EQ(view.sortKeys()[0].column, 1);
}

}   // namespace
