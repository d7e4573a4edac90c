// SPDX-License-Identifier: GPL-3.0-or-later
// The banded, card and chart views over real queries: bands keeping their columns, band layouts,
// card layout and focus, figures on cards by their kind, chart aggregation against SQL, diagrams and
// chart layouts.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "FigureRows.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "Screenshots.h"
#include "TestDatabase.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QStandardItemModel>
#include <QGraphicsTextItem>
#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPieSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace vyn::widgets;

namespace {

GridColumnSpec columnSpec(const QString &field, int width = 70)
{
    GridColumnSpec s;
    s.name = QStringLiteral("B_") + field;
    s.field = field;
    s.caption = field;
    s.width = width;
    return s;
}

class Views : public testing::Test
{
protected:
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr{db, vyn::fb::FbTransactionMode::ReadOnly};

    // The band of each column in visual order.
    static QStringList bandsInOrder(GridBandedTableView &v)
    {
        QStringList out;
        auto *h = static_cast<QTableView *>(v.tableWidget())->horizontalHeader();
        for (int visual = 0; visual < h->count(); ++visual) {
            const int logical = h->logicalIndex(visual);
            out << v.column(logical).field + QLatin1Char('@') + QString::number(v.columnBand(logical));
        }
        return out;
    }
};

class Banded : public Views
{
protected:
    vyn::fb::FbQuery query{tr, QStringLiteral("SELECT ID, NAZWA, ILE, DATA FROM T_NAMES ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridBandedTableView view;

    void SetUp() override
    {
        ASSERT_TRUE(query.open());
        view.addBand({QStringLiteral("Osoba")});
        view.addBand({QStringLiteral("Liczby")});
        // Added out of band order: the view keeps each band's columns together.
        view.addColumn(columnSpec(QStringLiteral("ID")), 0);
        view.addColumn(columnSpec(QStringLiteral("ILE")), 1);
        view.addColumn(columnSpec(QStringLiteral("NAZWA"), 120), 0);
        view.addColumn(columnSpec(QStringLiteral("DATA"), 140), 1);
        view.setModel(&model);
        view.resize(600, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QHeaderView *header() { return static_cast<QTableView *>(view.tableWidget())->horizontalHeader(); }
};

TEST_F(Banded, ColumnsStayInTheirBands)
{
    EXPECT_EQ(bandsInOrder(view), (QStringList{"ID@0", "NAZWA@0", "ILE@1", "DATA@1"}));
    EXPECT_EQ(view.bandColumns(1), (QList<int>{1, 3}));
    // Dragged across the boundary (what a header drag does): back to the band's nearest place.
    header()->moveSection(0, 3);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"NAZWA@0", "ID@0", "ILE@1", "DATA@1"}));
    header()->moveSection(3, 0);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"NAZWA@0", "ID@0", "DATA@1", "ILE@1"}));
    // Inside a band a move stays.
    header()->moveSection(0, 1);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"ID@0", "NAZWA@0", "DATA@1", "ILE@1"}));
    // Moving a band carries its columns.
    view.moveBand(1, 0);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"DATA@1", "ILE@1", "ID@0", "NAZWA@0"}));
    // The table view's behaviour is kept: rows and values.
    EXPECT_EQ(view.rowCount(), 6);
    EXPECT_EQ(view.value(1, QStringLiteral("NAZWA")).toString(), QStringLiteral("Łódź"));
}

TEST_F(Banded, BandsSpanTheirColumnsAndAreDrawn)
{
    QCoreApplication::processEvents();
    const QRect osoba = view.bandRect(0);
    const QRect liczby = view.bandRect(1);
    EXPECT_EQ(osoba.width(), 70 + 120);
    EXPECT_EQ(liczby.width(), 70 + 140);
    EXPECT_EQ(liczby.left(), osoba.right() + 1);
    // A band header above the column headers, with text painted in each band.
    QWidget *bands = view.bandHeaderWidget();
    ASSERT_TRUE(bands->isVisible());
    EXPECT_LT(bands->mapTo(&view, QPoint(0, 0)).y(), header()->mapTo(&view, QPoint(0, 0)).y());
    const QImage image = bands->grab().toImage();
    const auto inkIn = [&](const QRect &band) {
        const QRect r = band.translated(bands->width() - header()->width(), 0).adjusted(4, 3, -4, -3);
        const QRgb base = image.pixel(r.left(), r.center().y());
        int ink = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            ink += image.pixel(x, r.center().y()) != base;
        return ink;
    };
    EXPECT_GT(inkIn(osoba), 3);
    EXPECT_GT(inkIn(liczby), 3);

    // Hiding a band hides its columns; showing it brings back their own visibility.
    view.setColumnVisible(3, false);
    view.setBandVisible(1, false);
    EXPECT_FALSE(view.isColumnVisible(1));
    EXPECT_TRUE(view.bandRect(1).isEmpty());
    view.setBandVisible(1, true);
    EXPECT_TRUE(view.isColumnVisible(1));
    EXPECT_FALSE(view.isColumnVisible(3));
    // A band added hidden hides the columns put into it, and a column taken out shows again.
    const int ukryta = view.addBand({QStringLiteral("Ukryta"), false});
    view.addColumn(columnSpec(QStringLiteral("NAZWA")), ukryta);
    view.setColumnBand(0, ukryta);
    EXPECT_FALSE(view.isColumnVisible(4));
    EXPECT_FALSE(view.isColumnVisible(0));
    EXPECT_TRUE(view.isColumnOwnVisible(0));
    view.setColumnBand(0, 0);
    EXPECT_TRUE(view.isColumnVisible(0));
    view.setBandVisible(ukryta, true);
    EXPECT_TRUE(view.isColumnVisible(4));
    view.showBandCustomization();
    ASSERT_TRUE(view.bandCustomizationPopup());
    EXPECT_EQ(view.bandCustomizationPopup()->findChildren<QAction *>().size() >= 2, true);
}

TEST_F(Banded, FooterAndGroupingAreTheTableViews)
{
    view.setFooterVisible(true);
    SummaryItem total;
    total.column = QStringLiteral("B_ILE");
    total.kind = SummaryKind::Sum;
    view.setFooterSummaries({total});
    view.recalculateSummaries();
    EXPECT_EQ(view.footerValue(0).toInt(), 10 + 2 + 7 + 7 + 1);
    // Grouped by ILE: group rows, and the bands still span their columns.
    view.setColumnGroupIndex(1, 0);
    QTRY_VERIFY(view.rowKind(0) != GridRowKind::Data);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"ID@0", "NAZWA@0", "ILE@1", "DATA@1"}));
    EXPECT_FALSE(view.bandRect(1).isEmpty());
}

// A fixed band stands first and keeps its place: the others scroll past it a column at a time on
// the view's own bar, their columns staying visible with their widths; the table never scrolls.
TEST_F(Banded, FixedBandStaysWhileTheOthersScroll)
{
    view.setBandFixed(1, true);
    EXPECT_EQ(bandsInOrder(view), (QStringList{"ILE@1", "DATA@1", "ID@0", "NAZWA@0"}));
    EXPECT_TRUE(view.isColumnFixed(3));
    EXPECT_FALSE(view.isColumnFixed(0));
    view.moveBand(0, 1);   // the fixed band stays first
    EXPECT_EQ(bandsInOrder(view), (QStringList{"ILE@1", "DATA@1", "ID@0", "NAZWA@0"}));
    view.resize(330, 300);
    QCoreApplication::processEvents();
    QScrollBar *bar = view.fixedColumnsScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(bar->maximum(), 1);   // NAZWA, wider than the room left, shows alone at the end
    auto *table = static_cast<QTableView *>(view.tableWidget());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const QRect fixed = view.bandRect(1);

    bar->setValue(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.bandRect(1), fixed);
    EXPECT_EQ(header()->sectionViewportPosition(1), 0);
    EXPECT_TRUE(header()->isSectionHidden(0));   // ID scrolled past
    EXPECT_TRUE(view.isColumnVisible(0));
    EXPECT_EQ(view.column(0).width, 70);
    EXPECT_EQ(view.bandRect(0).left(), fixed.right() + 1);
    EXPECT_EQ(view.bandRect(0).width(), 120);   // NAZWA alone
    vyn::test::saveScreenshot(&view, QStringLiteral("grid_fixed_band.png"));

    // The focus on a column scrolled past brings it back; on one out of view at the right, it
    // scrolls on to show it.
    view.setFocusedColumn(3);   // a fixed one: no scrolling
    EXPECT_EQ(bar->value(), 1);
    view.setFocusedColumn(0);
    EXPECT_EQ(bar->value(), 0);
    view.setFocusedColumn(2);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_TRUE(header()->isSectionHidden(0));

    // A column hidden while scrolled keeps its own state; the way back shows every column.
    view.setColumnVisible(2, false);
    bar->setValue(0);
    EXPECT_FALSE(header()->isSectionHidden(0));
    EXPECT_EQ(header()->sectionSize(0), 70);
    EXPECT_FALSE(view.isColumnVisible(2));
    view.setColumnVisible(2, true);
    view.setBandFixed(1, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_GT(table->horizontalScrollBar()->maximum(), 0);   // the table scrolls by itself again
}

// As with frozen columns in a spreadsheet: Left from the first column in view steps back to the
// column scrolled past before it, and reaches the fixed band only from the scroll's start; a
// horizontal wheel, or Shift with the wheel, moves the bar a column a notch.
TEST_F(Banded, FixedBandKeysAndWheel)
{
    view.setBandFixed(1, true);   // ILE, DATA fixed; ID, NAZWA scroll
    view.resize(330, 300);
    view.show();
    QCoreApplication::processEvents();
    QScrollBar *bar = view.fixedColumnsScrollBar();
    ASSERT_EQ(bar->maximum(), 1);
    auto *table = static_cast<QTableView *>(view.tableWidget());
    view.setFocusedRow(1);
    view.setFocusedColumn(2);   // NAZWA, ID scrolled past
    ASSERT_EQ(bar->value(), 1);
    ASSERT_TRUE(header()->isSectionHidden(0));

    const struct
    {
        int bar, column;
    } kroki[] = {{0, 0}, {0, 3}, {0, 1}, {0, 1}};   // ID back in view, then DATA and ILE of the band
    for (const auto &k : kroki) {
        QTest::keyClick(table, Qt::Key_Left);
        EXPECT_EQ(view.focusedColumn(), k.column);
        EXPECT_EQ(bar->value(), k.bar);
        EXPECT_EQ(view.focusedRow(), 1);
        if (k.column == 0)
            vyn::test::saveScreenshot(&view, QStringLiteral("grid_fixed_band_left.png"));
    }
    EXPECT_FALSE(header()->isSectionHidden(0));

    const auto krec = [&](QPoint delta, Qt::KeyboardModifiers klawisze) {
        QWheelEvent e(QPointF(50, 50), table->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), delta, Qt::NoButton,
                      klawisze, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table->viewport(), &e);
        QCoreApplication::processEvents();
        return bar->value();
    };
    EXPECT_EQ(krec({-120, 0}, Qt::NoModifier), 1);
    EXPECT_TRUE(header()->isSectionHidden(0));
    EXPECT_EQ(krec({-120, 0}, Qt::NoModifier), 1);   // at the end it stays
    EXPECT_EQ(krec({120, 0}, Qt::NoModifier), 0);
    EXPECT_EQ(krec({0, -120}, Qt::ShiftModifier), 1);
    EXPECT_EQ(krec({0, 120}, Qt::ShiftModifier), 0);
    EXPECT_EQ(krec({0, -120}, Qt::NoModifier), 0);   // the plain wheel scrolls the rows only
}

TEST_F(Banded, LayoutWithBandsIsStoredAndRestored)
{
    QTemporaryDir dir;
    vyn::rtl::IniFile ini(dir.filePath(QStringLiteral("layout_B.ini")));
    view.moveBand(1, 0);
    header()->moveSection(header()->visualIndex(3), 0);   // DATA first within its band
    view.setColumnWidth(3, 150);
    view.setColumnVisible(0, false);   // ID hidden on its own, then with its band
    view.setBandVisible(0, false);
    view.setColumnGroupIndex(1, 0);   // the table view's part of the layout comes along
    storeBandedLayout(view, ini);
    ASSERT_TRUE(ini.UpdateFile());

    GridBandedTableView other;
    other.addBand({QStringLiteral("Osoba")});
    other.addBand({QStringLiteral("Liczby")});
    for (const char *f : {"ID", "NAZWA", "ILE", "DATA"})
        other.addColumn(columnSpec(QString::fromLatin1(f)), QByteArray(f) == "ID" || QByteArray(f) == "NAZWA" ? 0 : 1);
    other.addColumn(columnSpec(QStringLiteral("EXTRA")), 0);   // not in the file: stays
    other.setModel(&model);
    vyn::rtl::IniFile read(dir.filePath(QStringLiteral("layout_B.ini")));
    restoreBandedLayout(other, read);
    EXPECT_EQ(other.columnGroupIndex(2), 0);
    EXPECT_EQ(bandsInOrder(other), (QStringList{"DATA@1", "ILE@1", "ID@0", "NAZWA@0", "EXTRA@0"}));
    EXPECT_EQ(other.columnWidth(3), 150);
    EXPECT_FALSE(other.isBandVisible(0));
    EXPECT_TRUE(other.isBandVisible(1));
    other.setBandVisible(0, true);
    EXPECT_FALSE(other.isColumnVisible(0));
    EXPECT_TRUE(other.isColumnVisible(1));
}

// ---------------------------------------------------------------------------------------------

class Cards : public Views
{
protected:
    vyn::fb::FbQuery query{tr, QStringLiteral("SELECT ID, NAZWA, ILE, DATA FROM T_NAMES ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridCardView view;

    void SetUp() override
    {
        ASSERT_TRUE(query.open());
        view.beginUpdate();
        GridCardRow caption;
        caption.kind = CardRowKind::Caption;
        caption.field = QStringLiteral("NAZWA");
        caption.captionVisible = false;
        view.addRow(caption);
        GridCardRow category;
        category.kind = CardRowKind::Category;
        category.caption = QStringLiteral("Dane");
        const int c = view.addRow(category);
        for (const char *f : {"ID", "ILE", "DATA"}) {
            GridCardRow row;
            row.field = QString::fromLatin1(f);
            row.caption = row.field;
            row.category = c;
            view.addRow(row);
        }
        view.setCardWidth(180);
        view.setModel(&model);
        view.endUpdate();
        view.resize(640, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

TEST_F(Cards, LayoutDirectionsAndCategories)
{
    EXPECT_EQ(view.cardCount(), 6);
    const int h = view.cardHeight();
    EXPECT_GT(h, 0);
    // Horizontal: cards fill a column, then the next.
    const QRect first = view.cardRect(0);
    const QRect second = view.cardRect(1);
    EXPECT_EQ(first.width(), 180);
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GT(second.top(), first.bottom());
    const int perColumn = (view.viewport()->height() - 8) / (h + 8);
    EXPECT_GT(view.cardRect(perColumn).left(), first.right());
    // Vertical: side by side.
    view.setCardLayoutDirection(CardLayoutDirection::Vertical);
    EXPECT_EQ(view.cardRect(1).top(), view.cardRect(0).top());
    EXPECT_GT(view.cardRect(1).left(), view.cardRect(0).right());
    // A collapsed category hides its rows.
    view.setRowExpanded(1, false);
    EXPECT_LT(view.cardHeight(), h);
    view.setRowExpanded(1, true);
    EXPECT_EQ(view.cardHeight(), h);
    EXPECT_EQ(view.rowText(1, 0), QStringLiteral("Łódź"));
    EXPECT_EQ(view.rowText(1, 1), QStringLiteral("Dane"));
    EXPECT_EQ(view.rowText(0, 3), QStringLiteral("10"));
}

TEST_F(Cards, FocusFollowsTheDataSet)
{
    view.setCardLayoutDirection(CardLayoutDirection::Vertical);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cardRect(2).center());
    EXPECT_EQ(view.focusedCard(), 2);
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(query.currentRow(), 2);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.focusedCard(), 3);
    query.moveTo(5);
    EXPECT_EQ(view.focusedCard(), 5);
    // Painting a card through the row's text works without a repository item as with one.
    const QImage image = view.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

// A card's figures show as the lists show them, by the field's name and decimals, also where the
// row's item gives a format of its own (a price through an amount's item shows every stored
// decimal, a quantity through a four-decimal item no trailing zeros); a whole count as it is.
TEST_F(Views, CardFiguresShowAsTheirKind)
{
    FigureRows figures;
    vyn::fb::FbQuery &query = figures.query;
    ASSERT_TRUE(query.open()) << qPrintable(query.errorText());
    DataSetModel model{&figures.source};
    const auto numberItem = [](const char *format) {
        auto item = std::make_shared<EditItem>(QStringLiteral("item"), EditKind::Calc);
        item->changeProperties([&](EditProperties &p) { p.displayFormat = QString::fromLatin1(format); });
        return item;
    };
    const struct
    {
        const char *field;
        EditItemPtr item;
        QStringList texts;   // the three cards
    } rows[] = {
        {"NAZWA", nullptr, {"Wyroby", "Śruby", "Nakrętki"}},
        {"ILOSC", numberItem("0.0000"), {"1\u00a0234,5", "3", "0,25"}},
        {"WARTOSC_NETTO", nullptr, {"1\u00a0000,00", "24,59", "0,10"}},
        {"CENA_NETTO", numberItem("# ##0.00"), {"12,40", "24,5877", "1\u00a0234,56"}},
        {"LICZBA_POZYCJI", nullptr, {"1200", "3", "0"}},
    };
    GridCardView view;
    view.beginUpdate();
    for (const auto &r : rows) {
        GridCardRow row;
        row.field = row.caption = QString::fromLatin1(r.field);
        row.item = r.item;
        view.addRow(row);
    }
    view.setModel(&model);
    view.endUpdate();
    ASSERT_EQ(view.cardCount(), 3);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].field);
        QStringList texts;
        for (int card = 0; card < 3; ++card)
            texts << view.rowText(card, i);
        EXPECT_EQ(texts, rows[i].texts);
    }
    // Decided again when the data set reopens with a field of more decimals under the same name.
    query.setSql(QStringLiteral("SELECT NAZWA, ILOSC, WARTOSC_NETTO, CAST(CENA_NETTO + 0.00001 AS NUMERIC(18,6)) "
                                "AS CENA_NETTO, LICZBA_POZYCJI FROM T_FIGURY ORDER BY ID"));
    ASSERT_TRUE(query.open()) << qPrintable(query.errorText());
    EXPECT_EQ(view.rowText(1, 3), QStringLiteral("24,58771"));
}

// ---------------------------------------------------------------------------------------------

class Chart : public Views
{
protected:
    // 100,000 rows: months of DATA, amounts with NULLs.
    vyn::fb::FbQuery query{
        tr, QStringLiteral("SELECT ID, EXTRACT(MONTH FROM DATA) AS MIESIAC, ILOSC FROM T_GRID ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
    DataSetModel model{&source};
    GridChartView view;

    void SetUp() override
    {
        ASSERT_TRUE(query.open());
        GridChartDataGroup month;
        month.field = QStringLiteral("MIESIAC");
        view.addDataGroup(month);
        GridChartSeries sum;
        sum.field = QStringLiteral("ILOSC");
        view.addSeries(sum);
        view.setModel(&model);
    }

    std::map<int, double> sqlSums()
    {
        vyn::fb::FbQuery q(tr, QStringLiteral("SELECT EXTRACT(MONTH FROM DATA), SUM(ILOSC) FROM T_GRID GROUP BY 1"));
        EXPECT_TRUE(q.open());
        std::map<int, double> out;
        for (int r = 0; r < q.totalCount(); ++r)
            out[q.value(r, 0).toInt()] = q.value(r, 1).toDouble();
        return out;
    }
};

TEST_F(Chart, MonthlySumsOfEveryRowMatchTheSqlGroupBy)
{
    // A table view over the same model in grid mode has fetched only its first block.
    GridTableView table;
    table.setGridMode(true);
    table.setModel(&model);
    ASSERT_FALSE(query.isFullyFetched());

    const std::map<int, double> expected = sqlSums();
    ASSERT_EQ(expected.size(), 12u);
    ASSERT_EQ(view.categoryCount(), 12);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(view.categoryText(c), QString::number(c + 1));
        EXPECT_NEAR(view.value(0, c), expected.at(c + 1), 1e-6 * expected.at(c + 1)) << c;
    }
    EXPECT_EQ(model.rowCount(), 100000);
}

// A chart never shown draws nothing (most lists never show their chart level); shown, it draws its
// model's series.
TEST_F(Chart, AChartIsDrawnWhenFirstShown)
{
    QCoreApplication::processEvents();   // the model's queued redraw, skipped while hidden
    const auto *chart = view.findChild<QChartView *>(QStringLiteral("chart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->chart()->series().isEmpty());
    view.show();
    ASSERT_EQ(chart->chart()->series().size(), 1);
    const auto *bars = qobject_cast<const QBarSeries *>(chart->chart()->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets().first()->count(), 12);
}

TEST_F(Chart, DiagramsSortOrdersAndHiddenItems)
{
    GridChartSeries count;
    count.field = QStringLiteral("ILOSC");
    count.summaryKind = SummaryKind::Count;
    count.sortOrder = ChartSortOrder::Descending;
    count.displayText = QStringLiteral("Liczba");
    view.addSeries(count);
    // Categories by the count, descending; months with 31 days first.
    const ChartData data = view.chartData();
    ASSERT_EQ(data.values.size(), 2u);
    for (size_t c = 1; c < data.values[1].size(); ++c)
        EXPECT_GE(data.values[1][c - 1], data.values[1][c]);

    // Each diagram draws its kind of series.
    view.resize(500, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *chartView = qobject_cast<QChartView *>(view.chartWidget());
    ASSERT_TRUE(chartView);
    const struct
    {
        ChartDiagram diagram;
        QAbstractSeries::SeriesType type;
        int series;
    } diagrams[] = {{ChartDiagram::Bar, QAbstractSeries::SeriesTypeHorizontalBar, 1},
                    {ChartDiagram::Line, QAbstractSeries::SeriesTypeLine, 2},
                    {ChartDiagram::Area, QAbstractSeries::SeriesTypeArea, 2},
                    {ChartDiagram::Pie, QAbstractSeries::SeriesTypePie, 2},
                    {ChartDiagram::Column, QAbstractSeries::SeriesTypeBar, 1}};
    for (const auto &c : diagrams) {
        view.setActiveDiagram(c.diagram);
        const QList<QAbstractSeries *> series = chartView->chart()->series();
        ASSERT_EQ(series.size(), c.series) << int(c.diagram);
        EXPECT_EQ(series.front()->type(), c.type);
    }
    auto *bars = static_cast<QBarSeries *>(chartView->chart()->series().front());
    EXPECT_EQ(bars->barSets().size(), 2);
    EXPECT_EQ(bars->barSets().at(1)->label(), QStringLiteral("Liczba"));

    // A hidden series is not drawn; without a visible group every row is a category.
    count.visible = false;
    view.setSeries(1, count);
    EXPECT_TRUE(std::isnan(view.value(1, 0)));
    GridChartDataGroup month = view.dataGroup(0);
    month.visible = false;
    view.setDataGroup(0, month);
    EXPECT_EQ(view.categoryCount(), 100000);
}

TEST_F(Chart, LayoutStoresGroupsSeriesAndDiagram)
{
    GridChartDataGroup id;
    id.field = QStringLiteral("ID");
    view.addDataGroup(id);
    GridChartSeries max;
    max.field = QStringLiteral("ID");
    max.summaryKind = SummaryKind::Max;
    view.addSeries(max);
    view.moveDataGroup(1, 0);
    GridChartSeries hidden = view.series(0);
    hidden.visible = false;
    hidden.sortOrder = ChartSortOrder::Ascending;
    view.setSeries(0, hidden);
    view.setActiveDiagram(ChartDiagram::Area);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("layout_C.ini"));
    ASSERT_TRUE(view.saveLayoutToFile(file));

    GridChartView other;
    GridChartDataGroup month;
    month.field = QStringLiteral("MIESIAC");
    other.addDataGroup(month);
    other.addDataGroup(id);
    GridChartSeries sum;
    sum.field = QStringLiteral("ILOSC");
    other.addSeries(sum);
    GridChartSeries extra;
    extra.field = QStringLiteral("ID");
    other.addSeries(extra);
    other.restoreLayoutFromFile(file);
    EXPECT_EQ(other.activeDiagram(), ChartDiagram::Area);
    EXPECT_EQ(other.dataGroup(0).field, QStringLiteral("ID"));
    EXPECT_EQ(other.dataGroup(1).field, QStringLiteral("MIESIAC"));
    EXPECT_FALSE(other.series(0).visible);
    EXPECT_EQ(other.series(0).sortOrder, ChartSortOrder::Ascending);
    EXPECT_EQ(other.series(1).summaryKind, SummaryKind::Max);
}

// The value axis writes its figures as the program does, whatever the machine's locale: a decimal
// comma, no thousands comma.
TEST(ChartAxis, FiguresReadAsTheProgramWritesThem)
{
    QStandardItemModel items(3, 2);
    items.setHorizontalHeaderLabels({QStringLiteral("GRUPA"), QStringLiteral("WARTOSC")});
    const double values[] = {0.25, 1.5, 2.75};
    for (int r = 0; r < 3; ++r) {
        items.setData(items.index(r, 0), QStringLiteral("G%1").arg(r));
        items.setData(items.index(r, 1), values[r]);
    }
    GridChartView view;
    GridChartDataGroup group;
    group.field = QStringLiteral("GRUPA");
    view.addDataGroup(group);
    GridChartSeries sum;
    sum.field = QStringLiteral("WARTOSC");
    view.addSeries(sum);
    view.setModel(&items);
    view.resize(500, 400);
    view.show();
    QCoreApplication::processEvents();
    const auto *chart = view.findChild<QChartView *>(QStringLiteral("chart"));
    ASSERT_NE(chart, nullptr);
    QStringList labels;
    for (const QGraphicsItem *i : chart->scene()->items())
        if (const auto *t = dynamic_cast<const QGraphicsTextItem *>(i))
            labels << t->toPlainText();
    EXPECT_TRUE(labels.contains(QStringLiteral("1,00"))) << labels.join(u' ').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("1.00")));
}

TEST_F(Chart, ToolboxShowsSelectorAndCustomizeButton)
{
    view.resize(500, 400);
    view.setCustomizeButtonVisible(true);
    view.setDiagramSelectorVisible(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.toolbox()->isVisible());
    auto *selector = view.toolbox()->findChild<QComboBox *>(QStringLiteral("chartDiagramSelector"));
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->count(), 5);
    selector->setCurrentIndex(4);
    EXPECT_EQ(view.activeDiagram(), ChartDiagram::Pie);

    // The customisation lists the items offered for it; unticking hides them.
    GridChartSeries count = view.series(0);
    count.summaryKind = SummaryKind::Count;
    count.visibleForCustomization = true;
    view.addSeries(count);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto *series = dialog->findChild<QListWidget *>(QStringLiteral("seriesList"));
        ASSERT_EQ(series->count(), 1);
        EXPECT_EQ(dialog->findChild<QListWidget *>(QStringLiteral("dataGroupList"))->count(), 0);
        series->item(0)->setCheckState(Qt::Unchecked);
        dialog->accept();
    });
    EXPECT_TRUE(view.customize());
    EXPECT_TRUE(view.series(0).visible);
    EXPECT_FALSE(view.series(1).visible);
}

}   // namespace
