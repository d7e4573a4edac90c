// SPDX-License-Identifier: GPL-3.0-or-later
// The generated grid's construction: levels, table and banded views from presentation sets, widths,
// footers, editing, the initial sort order and filter, grid mode.
#include "DataSetModel.h"
#include "DevGridTest.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace vyn::widgets;

namespace {

class DevGridEntity : public DevGridTest
{
protected:
    // Gives null when the level is not a table view, as with a card level, so callers that
    // dereference the result must ask for a table or banded level.
    static GridTableView *view(TvynDevGridEntity &e, int level = 0)
    {
        return qobject_cast<GridTableView *>(e.getGrid()->levelView(level));
    }
    // Column names are built from the level's letter, the table and the field: field ID of
    // T_GE_TOWAR is T_T_GE_TOWAR_ID in a table view and B_T_GE_TOWAR_ID in a banded one.
    static int column(GridTableView &v, const char *name) { return v.columnIndex(QString::fromLatin1(name)); }
};

// Each letter of POZIOMY asks for one level, in either case: t for a table, b for a banded table,
// k for a card. An unknown letter gives no level, yet "TX" still shows the tabs although a single
// level is left. Leaving the key out gives one table without tabs, while an empty value gives no
// level at all.
TEST_F(DevGridEntity, LevelsFollowTheLettersOfPoziomy)
{
    struct Case
    {
        const char *poziomy;   // null: not given
        QStringList captions;
        bool tabs;
    } cases[] = {
        {nullptr, {QStringLiteral("Tabela")}, false},
        {"tbk", {QStringLiteral("Tabela"), QStringLiteral("Tabela"), QStringLiteral("Karta")}, true},
        {"TX", {QStringLiteral("Tabela")}, true},
        {"", {}, false},
    };
    for (const Case &c : cases) {
        Klucze klucze;
        // Null and "" are different cases: null keeps the key out of the map, "" passes it with an
        // empty value.
        if (c.poziomy)
            klucze.push_back({"POZIOMY", c.poziomy});
        auto e = entity({{"ID"}, {"KOD"}}, klucze);
        GridControl *grid = e->getGrid();
        SCOPED_TRACE(c.poziomy ? c.poziomy : "(none)");
        EXPECT_EQ(grid->objectName(), e->getFrameName());
        // Has to stop the test on a mismatch, since the loop below indexes the expected captions
        // by level number.
        ASSERT_EQ(grid->levelCount(), c.captions.size());
        for (int i = 0; i < grid->levelCount(); ++i) {
            EXPECT_EQ(grid->levelName(i), QStringLiteral("level") + QString::number(i));
            EXPECT_EQ(grid->levelCaption(i), c.captions[i]);
        }
        EXPECT_EQ(grid->tabsVisible(), c.tabs);
    }
    auto tbk = entity({{"ID"}}, {{"POZIOMY", "tbk"}});
    GridControl *grid = tbk->getGrid();
    // A banded view also passes the cast to GridTableView, so the plain table is told apart by
    // failing the cast to the banded type.
    EXPECT_FALSE(qobject_cast<GridBandedTableView *>(grid->levelView(0)));
    EXPECT_TRUE(qobject_cast<GridBandedTableView *>(grid->levelView(1)));
    EXPECT_TRUE(qobject_cast<GridCardView *>(grid->levelView(2)));
    EXPECT_TRUE(grid->levelView(0)->objectName().endsWith(QStringLiteral("_T")));
    EXPECT_TRUE(grid->levelView(1)->objectName().endsWith(QStringLiteral("_B")));
}

// Checks both sides of the limit: the four rows of T_GE_CZTERY leave the filter row hidden, the
// five of T_GE_TOWAR show it.
TEST_F(DevGridEntity, FilterRowOverMoreThanFourRowsAndMultiSelection)
{
    auto cztery = entity({{"ID", {}, {}, "T_GE_CZTERY"}, {"KOD", {}, {}, "T_GE_CZTERY"}}, {}, "T_GE_CZTERY");
    EXPECT_FALSE(view(*cztery)->isFilterRowVisible());
    auto piec = entity({{"ID"}, {"KOD"}});
    EXPECT_TRUE(view(*piec)->isFilterRowVisible());

    // Multi-selection needs the exact value "1"; "2" is not taken as true. The setting must reach
    // both levels, the table and the banded one.
    for (const auto &[wartosc, multi] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"2", false}}) {
        auto e = entity({{"ID"}}, {{"MULTI_SELECT", wartosc}, {"POZIOMY", "TB"}});
        EXPECT_EQ(view(*e, 0)->multiSelect(), multi) << wartosc;
        EXPECT_EQ(view(*e, 1)->multiSelect(), multi) << wartosc;
    }
}

// Takes the column settings from their different sources: the presentation set (WIDTH, OPIS,
// ALIAS, UKRYTE), the table's field description (the caption Nazwa, the NIEDOSTEPNE attribute) and
// the field's domain (the width of NAZWA).
TEST_F(DevGridEntity, ColumnsTakeNamesCaptionsWidthsAndVisibility)
{
    auto e = entity({{"ID", {{"WIDTH", "abc"}}},
                     {"KOD", {{"WIDTH", "10"}, {"OPIS", "Symbol"}}},
                     {"NAZWA"},
                     {"CENA", {}, {"UKRYTE"}},
                     {"GRUPA"},
                     {"NUMER", {{"ALIAS", "NR"}}}});
    GridTableView &v = *view(*e);
    ASSERT_EQ(v.columnCount(), 6);
    EXPECT_EQ(v.column(0).name, QStringLiteral("T_T_GE_TOWAR_ID"));
    // A WIDTH that is not a number ends in a width of 100. The numeric 10 of KOD comes out as 40,
    // the same as the 25 that NAZWA has from its domain.
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_ID")).width, 100);
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_KOD")).width, 40);
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_NAZWA")).width, 40);   // domain width 25
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_KOD")).caption, QStringLiteral("Symbol"));
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_NAZWA")).caption, QStringLiteral("Nazwa"));
    EXPECT_FALSE(v.column(column(v, "T_T_GE_TOWAR_CENA")).visible);
    const GridColumnSpec grupa = v.column(column(v, "T_T_GE_TOWAR_GRUPA"));   // NIEDOSTEPNE
    EXPECT_FALSE(grupa.visible);
    EXPECT_FALSE(grupa.customizable);
    // ALIAS changes the data field the column reads, not the column's name, so the value below is
    // still fetched under the name built from NUMER.
    EXPECT_EQ(v.column(column(v, "T_T_GE_TOWAR_NUMER")).field, QStringLiteral("NR"));
    EXPECT_EQ(v.value(0, QStringLiteral("T_T_GE_TOWAR_NUMER")).toInt(), 1);
}

TEST_F(DevGridEntity, SumFooterCarriesTheLabelBeforeEverySectionOfTheDisplayFormat)
{
    auto e =
        entity({{"ID", {}, {"COUNT"}}, {"CENA", {{"REPOSITORY", "WALUTA"}}, {"COUNT", "SUM"}}, {"NUMER", {}, {"AVG"}}});
    GridTableView &v = *view(*e);
    EXPECT_TRUE(v.isFooterVisible());
    // Keyed by column, so the size checked below is the number of different columns that have a
    // footer.
    std::map<QString, SummaryItem> stopki;
    for (const SummaryItem &s : v.footerSummaries())
        stopki[s.column] = s;
    ASSERT_EQ(stopki.size(), 3u);
    EXPECT_EQ(stopki[QStringLiteral("T_T_GE_TOWAR_CENA")].kind, SummaryKind::Sum);
    EXPECT_EQ(stopki[QStringLiteral("T_T_GE_TOWAR_CENA")].format, QStringLiteral("Suma: ,0.00 zł;Suma: -,0.00 zł"));
    EXPECT_EQ(stopki[QStringLiteral("T_T_GE_TOWAR_ID")].format, QStringLiteral("# ##0 pozycji"));
    // NUMER has no display format, so the label stands alone.
    EXPECT_EQ(stopki[QStringLiteral("T_T_GE_TOWAR_NUMER")].format, QStringLiteral("Średnia: "));
    EXPECT_EQ(e->getDisplayFormat(v, column(v, "T_T_GE_TOWAR_CENA")), QStringLiteral(",0.00 zł;-,0.00 zł"));
    EXPECT_EQ(e->getDisplayFormat(v, column(v, "T_T_GE_TOWAR_ID")), QString());
}

// A single EDYCJA column switches the whole view from selecting rows to selecting cells, while the
// other columns still refuse the editor. The second entity, without the attribute, shows the
// opposite state.
TEST_F(DevGridEntity, EdycjaMakesOneColumnEditableAndKeepsTheEditInTheView)
{
    auto e = entity({{"ID"}, {"NAZWA", {}, {"EDYCJA"}}});
    GridTableView &v = *view(*e);
    auto *tabela = qobject_cast<QTableView *>(v.tableWidget());
    EXPECT_EQ(tabela->selectionBehavior(), QAbstractItemView::SelectItems);
    owner.show();
    // The spy is more than an observer: being connected to the signal, it counts as the writer.
    // Without a receiver the edit would be dropped, as the next test shows.
    QSignalSpy zmiany(e.get(), &TvynDevGridEntity::komorkaZmieniona);   // the writer of the form showing it
    EXPECT_FALSE(editCell(v, 0, column(v, "T_T_GE_TOWAR_ID")));
    ASSERT_TRUE(editCell(v, 0, column(v, "T_T_GE_TOWAR_NAZWA")));
    auto *edytor = tabela->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(edytor, nullptr);
    edytor->setText(QStringLiteral("Śruba M8"));
    // Return commits the editor's text; the signal and the new value are checked after that.
    QTest::keyClick(edytor, Qt::Key_Return);
    ASSERT_EQ(zmiany.count(), 1);
    // The signal names the database field, not the view's column T_T_GE_TOWAR_NAZWA.
    EXPECT_EQ(zmiany[0][0].toString(), QStringLiteral("NAZWA"));
    EXPECT_EQ(v.value(0, column(v, "T_T_GE_TOWAR_NAZWA")).toString(), QStringLiteral("Śruba M8"));

    auto bez = entity({{"ID"}, {"NAZWA"}});
    EXPECT_EQ(qobject_cast<QTableView *>(view(*bez)->tableWidget())->selectionBehavior(),
              QAbstractItemView::SelectRows);
    EXPECT_FALSE(editCell(*view(*bez), 0, 1));
}

// An EDYCJA column whose edit nothing writes does not edit: a double click opens no editor and a
// value posted anyway is not kept.
TEST_F(DevGridEntity, EdycjaWithoutAWriterDoesNotEdit)
{
    // Set up as in the test above but with nothing connected to komorkaZmieniona, which is the
    // difference that matters here.
    auto e = entity({{"ID"}, {"NAZWA", {}, {"EDYCJA"}}});
    GridTableView &v = *view(*e);
    auto *tabela = qobject_cast<QTableView *>(v.tableWidget());
    owner.show();
    const int k = column(v, "T_T_GE_TOWAR_NAZWA");
    const QString przed = v.value(0, k).toString();
    const QModelIndex indeks = tabela->model()->index(0, k);
    // Emitting the signal by hand runs the slots connected to it, without the view's own mouse
    // handling.
    Q_EMIT tabela->doubleClicked(indeks);
    EXPECT_EQ(tabela->indexWidget(indeks), nullptr);
    // editCell opens the editor even without a writer, which makes it possible to post a value and
    // see that the old one stays.
    ASSERT_TRUE(editCell(v, 0, k));
    auto *edytor = tabela->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(edytor, nullptr);
    edytor->setText(QStringLiteral("Nikt nie zapisze"));
    QTest::keyClick(edytor, Qt::Key_Return);
    EXPECT_EQ(v.value(0, k).toString(), przed);
}

// Items are parted by colons and each must be FIELD=DIRECTION with exactly one equals sign. "KOD"
// and "KOD=A=B" are dropped, and so is a field that has no column. The direction is case
// sensitive: "desc" is not DESC and sorts ascending.
TEST_F(DevGridEntity, GridOrderBySortsByValidItemsOnly)
{
    struct Case
    {
        const char *order;
        std::vector<std::pair<const char *, Qt::SortOrder>> keys;
    } cases[] = {
        {"KOD=DESC:NAZWA=ASC", {{"T_T_GE_TOWAR_KOD", Qt::DescendingOrder}, {"T_T_GE_TOWAR_NAZWA", Qt::AscendingOrder}}},
        {"KOD=desc", {{"T_T_GE_TOWAR_KOD", Qt::AscendingOrder}}},
        {"KOD", {}},
        {"KOD=A=B", {}},
        {"BRAK=DESC", {}},
    };
    for (const Case &c : cases) {
        auto e = entity({{"ID"}, {"KOD"}, {"NAZWA"}}, {{"GRID_ORDER_BY", c.order}});
        GridTableView &v = *view(*e);
        const std::vector<SortKey> klucze = v.sortKeys();
        // Sizes must agree before the loop, which uses the same index for both lists.
        ASSERT_EQ(klucze.size(), c.keys.size()) << c.order;
        for (size_t i = 0; i < klucze.size(); ++i) {
            EXPECT_EQ(v.column(klucze[i].column).name, QString::fromLatin1(c.keys[i].first)) << c.order;
            EXPECT_EQ(klucze[i].order, c.keys[i].second) << c.order;
        }
    }
    // Two rows share the code X1, so the first two positions depend on the second key, NAZWA
    // ascending. The last position shows that KOD runs downwards.
    auto e = entity({{"ID"}, {"KOD"}, {"NAZWA"}}, {{"GRID_ORDER_BY", "KOD=DESC:NAZWA=ASC"}});
    EXPECT_EQ(view(*e)->value(0, 0).toInt(), 12);   // X1 Śruba before X1 Wkręt
    EXPECT_EQ(view(*e)->value(1, 0).toInt(), 21);
    EXPECT_EQ(view(*e)->value(4, 0).toInt(), 18);   // A3 last
}

// The three keys make up one condition: GRID_FILTER names the field, GRID_FILTER_VALUE the value
// to compare and GRID_FILTER_OPIS the text shown for it.
TEST_F(DevGridEntity, GridFilterSetsOneActiveEqualityCondition)
{
    auto e = entity({{"ID"}, {"KOD"}},
                    {{"GRID_FILTER", "KOD"}, {"GRID_FILTER_VALUE", "X1"}, {"GRID_FILTER_OPIS", "Kod X1"}});
    GridTableView &v = *view(*e);
    const FilterItemList filtr = v.filter();
    ASSERT_EQ(filtr.items.size(), 1u);
    EXPECT_EQ(filtr.items[0].condition.op, FilterOperator::Equal);
    EXPECT_EQ(filtr.items[0].condition.value.toString(), QStringLiteral("X1"));
    EXPECT_EQ(filtr.items[0].condition.displayText, QStringLiteral("Kod X1"));
    EXPECT_TRUE(v.isFilterActive());
    EXPECT_EQ(v.filterBoxMode(), FilterBoxMode::Always);
    // Retries while events are processed, because the filtered row count need not be there as soon
    // as the entity is built. The two rows left are those with code X1.
    QTRY_COMPARE(v.rowCount(), 2);
}

// Three sets give two columns. The later KOD set does not add a column but replaces the caption
// and data field of the first, and its COUNT gives the one footer item.
TEST_F(DevGridEntity, TheSameFieldTwiceGivesOneColumnWithTheSecondSetsSettings)
{
    auto e = entity(
        {{"KOD", {{"OPIS", "Pierwszy"}}}, {"NUMER"}, {"KOD", {{"OPIS", "Drugi"}, {"ALIAS", "KOD2"}}, {"COUNT"}}});
    GridTableView &v = *view(*e);
    ASSERT_EQ(v.columnCount(), 2);
    const GridColumnSpec kod = v.column(column(v, "T_T_GE_TOWAR_KOD"));
    EXPECT_EQ(kod.caption, QStringLiteral("Drugi"));
    EXPECT_EQ(kod.field, QStringLiteral("KOD2"));
    ASSERT_EQ(v.footerSummaries().size(), 1u);
    EXPECT_EQ(v.footerSummaries()[0].kind, SummaryKind::Count);
}

// GRUPA here is a parameter of the set, not the table field of that name. ID opens band A as 0,
// KOD opens B as 1, and NAZWA goes back to the existing A. NUMER names no band and lands in band
// 0.
TEST_F(DevGridEntity, BandsComeFromGrupaInOrderOfFirstUse)
{
    auto e = entity({{"ID", {{"GRUPA", "A"}}}, {"KOD", {{"GRUPA", "B"}}}, {"NAZWA", {{"GRUPA", "A"}}}, {"NUMER"}},
                    {{"POZIOMY", "B"}});
    auto *v = qobject_cast<GridBandedTableView *>(e->getGrid()->levelView(0));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->bandCount(), 2);
    EXPECT_EQ(v->band(0).caption, QStringLiteral("A"));
    EXPECT_EQ(v->band(1).caption, QStringLiteral("B"));
    EXPECT_EQ(v->columnBand(v->columnIndex(QStringLiteral("B_T_GE_TOWAR_ID"))), 0);
    EXPECT_EQ(v->columnBand(v->columnIndex(QStringLiteral("B_T_GE_TOWAR_KOD"))), 1);
    EXPECT_EQ(v->columnBand(v->columnIndex(QStringLiteral("B_T_GE_TOWAR_NAZWA"))), 0);
    EXPECT_EQ(v->columnBand(v->columnIndex(QStringLiteral("B_T_GE_TOWAR_NUMER"))), 0);
}

// The presence of GRID_MODE decides, not its value: "0" still turns the mode on, and leaving the
// key out is what keeps it off.
TEST_F(DevGridEntity, GridModeIsOnWhateverTheValue)
{
    auto e = entity({{"ID"}, {"KOD"}}, {{"GRID_MODE", "0"}});
    EXPECT_TRUE(e->isGridMode());
    GridTableView &v = *view(*e);
    EXPECT_TRUE(v.gridMode());
    EXPECT_FALSE(v.isFooterVisible());
    EXPECT_FALSE(v.groupingAllowed());
    EXPECT_EQ(v.filterBoxMode(), FilterBoxMode::Always);
    auto bez = entity({{"ID"}});
    EXPECT_FALSE(bez->isGridMode());
}

}   // namespace
