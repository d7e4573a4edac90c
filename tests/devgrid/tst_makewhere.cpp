// SPDX-License-Identifier: GPL-3.0-or-later
// The grid filter as SQL (the grid's converter and the base list's action), the refresh of grid
// mode, the keys, the mouse wheel and the panels of the generated grid.
#include "DataSet.h"
#include "DevGridTest.h"
#include "FilterCriteriaObject.h"
#include "GridBandedTableView.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridLayoutFile.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "TestDatabase.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynView.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace vyn::widgets;

namespace {

// Builds the condition a grid column would give. The column name must match the generated one,
// since the views look columns up by it: KOD of T_GE_TOWAR becomes "T_T_GE_TOWAR_KOD", with a "T_"
// in front of the table's own.
FilterCondition warunek(const char *pole, FilterOperator op, const QVariant &wartosc, const char *tabela = "T_GE_TOWAR")
{
    FilterCondition c;
    c.field = QString::fromLatin1(pole);
    c.column = QStringLiteral("T_") + QString::fromLatin1(tabela) + u'_' + c.field;
    c.op = op;
    c.value = wartosc;
    return c;
}

// The list keeps its default operator, which joins with AND; with one condition it does not show
// in the SQL.
FilterItemList jeden(const FilterCondition &c)
{
    FilterItemList l;
    l.addCondition(c);
    return l;
}

// The outer parentheses belong to the list, the inner ones to its single condition. The tests
// compare whole strings, so the spaces count: " ID = 1 " becomes " (  (  ID = 1  )  ) ".
QString otocz(const QString &warunekSql)
{
    return QStringLiteral(" (  ( ") + warunekSql + QStringLiteral(" )  ) ");
}

// Runs the same criteria through two converters: MakeWhereFromFilter() of the grid entity, and the
// registered action, which reads its input from parameters and leaves the SQL under "_WHERE". The
// entity is built anew for each test.
class MakeWhere : public DevGridTest
{
protected:
    void SetUp() override
    {
        // NUMER goes under the alias NR, which the alias test needs; the other columns keep their
        // own names.
        grid = entity({{"ID"}, {"KOD"}, {"NAZWA"}, {"CENA"}, {"DODANO"}, {"NUMER", {{"ALIAS", "NR"}}}});
    }

    GridTableView &view() const { return *qobject_cast<GridTableView *>(grid->getGrid()->levelView(0)); }

    // Runs the action; its result, and the condition under "_WHERE" when given.
    int action(const FilterItemList &criteria, const char *tabela, TvynParametry &p)
    {
        // The parameters hold a bare pointer to this local object, which lives until the return
        // and so covers the Exe() call.
        FilterCriteriaObject kryteria(criteria);
        p.Obiekty.Ins(QStringLiteral("FILTER_CRITERIA_ITEM_LIST"), &kryteria);
        p.Obiekty.Ins(QStringLiteral("GRID"), grid->getGrid());
        // A null table leaves the entry out altogether, which is not the same input as an empty
        // name.
        if (tabela)
            p.Ins(QStringLiteral("TABELA"), QString::fromLatin1(tabela));
        return registry().Exe(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"), &p).toInt();
    }
    QString actionWhere(const FilterItemList &criteria, const char *tabela = "T_GE_TOWAR")
    {
        TvynParametry p;
        // A failed check is reported, but the text is still returned, so the caller's comparison
        // also shows what came out.
        EXPECT_EQ(action(criteria, tabela, p), 1);
        return vyn::rtl::VarToStr(p.Val(QStringLiteral("_WHERE")));
    }

    std::unique_ptr<TvynDevGridEntity> grid;
};

TEST_F(MakeWhere, EmptyFilterIsTheMarkerAndAddsNoCondition)
{
    // With no conditions only the list's own parentheses remain. That text is the marker for "no
    // filter", and the statement run below must carry no WHERE for it.
    EXPECT_EQ(grid->MakeWhereFromFilter({}), QStringLiteral(" (  ) "));
    EXPECT_EQ(actionWhere({}), QStringLiteral(" (  ) "));
    grid->DataControllerFilterBeforeChange({});
    // This has to be an ASSERT: last() on an empty list is not allowed.
    ASSERT_EQ(statements().size(), 1);
    EXPECT_FALSE(statements().last().contains(QStringLiteral("WHERE"))) << statements().last().toStdString();
}

TEST_F(MakeWhere, ConditionsRenderAsThePartSays)
{
    // Each case gives both renderings of one filter. The grid's converter keeps text as typed; the
    // action puts a text column in UPPER() and its values in upper case, and leaves numbers and
    // dates alone. A value given with IsNull ("zz") is ignored, and an empty entry of InList is
    // dropped, so three values give two. In "*a?%" the star becomes "%", the question mark "_" and
    // the typed percent sign "\%", which is why ESCAPE follows.
    struct Case
    {
        FilterItemList criteria;
        QString grid;     // the grid's converter
        QString action;   // the action over TABELA T_GE_TOWAR
    } cases[] = {
        {jeden(warunek("NAZWA", FilterOperator::Equal, QStringLiteral("x"))), otocz(QStringLiteral(" NAZWA = 'x' ")),
         otocz(QStringLiteral(" UPPER(NAZWA) = 'X' "))},
        {jeden(warunek("DODANO", FilterOperator::IsNull, QStringLiteral("zz"))),
         otocz(QStringLiteral(" DODANO IS NULL ")), otocz(QStringLiteral(" DODANO IS NULL "))},
        {jeden(warunek("KOD", FilterOperator::IsNotNull, {})), otocz(QStringLiteral(" KOD IS NOT NULL ")),
         otocz(QStringLiteral(" UPPER(KOD) IS NOT NULL "))},
        {jeden(warunek("KOD", FilterOperator::InList,
                       QVariantList{QStringLiteral("a"), QString(), QStringLiteral("b c")})),
         otocz(QStringLiteral(" KOD IN (  'a', 'b c' ) ")), otocz(QStringLiteral(" UPPER(KOD) IN (  'A', 'B C' ) "))},
        // The filter row's wildcards are "*" and "?": a "%" typed means itself.
        {jeden(warunek("NAZWA", FilterOperator::Like, QStringLiteral("*a?%"))),
         otocz(QStringLiteral(" NAZWA LIKE '%a_\\%' ESCAPE '\\' ")),
         otocz(QStringLiteral(" UPPER(NAZWA) LIKE '%A_\\%' ESCAPE '\\' "))},
        {jeden(warunek("CENA", FilterOperator::Between, QVariantList{1, 2.5})),
         otocz(QStringLiteral(" CENA BETWEEN 1 AND 2.5 ")), otocz(QStringLiteral(" CENA BETWEEN 1 AND 2.5 "))},
        {jeden(warunek("CENA", FilterOperator::Between, QVariantList{1, QString()})),
         otocz(QStringLiteral(" CENA BETWEEN 1 ")), otocz(QStringLiteral(" CENA BETWEEN 1 "))},
        // Mends: text bounds in upper case, numbers compared as they are, negated forms valid.
        {jeden(warunek("NAZWA", FilterOperator::Between, QVariantList{QStringLiteral("a"), QStringLiteral("m")})),
         otocz(QStringLiteral(" NAZWA BETWEEN 'a' AND 'm' ")),
         otocz(QStringLiteral(" UPPER(NAZWA) BETWEEN 'A' AND 'M' "))},
        {jeden(warunek("ID", FilterOperator::NotBetween, QVariantList{1, 3})),
         otocz(QStringLiteral(" ID NOT BETWEEN 1 AND 3 ")), otocz(QStringLiteral(" ID NOT BETWEEN 1 AND 3 "))},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(grid->MakeWhereFromFilter(c.criteria), c.grid);
        EXPECT_EQ(actionWhere(c.criteria), c.action);
    }
}

TEST_F(MakeWhere, NestedAndNegatedLists)
{
    FilterItemList lista;
    lista.addCondition(warunek("KOD", FilterOperator::Equal, QStringLiteral("a")));
    // addList() returns a reference to the list stored inside the outer one, so changes made
    // through it later, such as the NotOr below, show when the outer list is rendered.
    FilterItemList &lub = lista.addList(FilterBoolOperator::Or);
    lub.addCondition(warunek("ID", FilterOperator::Equal, 1));
    lub.addCondition(warunek("ID", FilterOperator::Equal, 2));
    // Both converters share this part because ID is a number and gets no UPPER(); only the KOD
    // condition differs between them.
    const QString wewnetrzna = QStringLiteral(" (  (  ID = 1  )  OR  (  ID = 2  )  ) ");
    EXPECT_EQ(grid->MakeWhereFromFilter(lista),
              QStringLiteral(" (  (  KOD = 'a'  )  AND ") + wewnetrzna + QStringLiteral(" ) "));
    EXPECT_EQ(actionWhere(lista),
              QStringLiteral(" (  (  UPPER(KOD) = 'A'  )  AND ") + wewnetrzna + QStringLiteral(" ) "));

    // The negated operator still joins with AND; the NOT goes in front of the whole parenthesis,
    // not in front of the single conditions.
    lista.boolOperator = FilterBoolOperator::NotAnd;
    EXPECT_EQ(grid->MakeWhereFromFilter(lista),
              QStringLiteral(" NOT (  (  KOD = 'a'  )  AND ") + wewnetrzna + QStringLiteral(" ) "));
    lub.boolOperator = FilterBoolOperator::NotOr;
    // Only the inner part is looked for, as the outer list is still NotAnd and has a NOT of its
    // own.
    EXPECT_TRUE(
        grid->MakeWhereFromFilter(lista).contains(QStringLiteral(" NOT (  (  ID = 1  )  OR  (  ID = 2  )  ) ")));
}

TEST_F(MakeWhere, TypesOfTheActionAndTheAliasColumn)
{
    // A date is neither upper-cased nor quoted as text.
    const QString data = actionWhere(jeden(warunek("DODANO", FilterOperator::Greater, QDate(2024, 3, 2))));
    // Only the start is compared, which leaves the form of the date literal open.
    EXPECT_TRUE(data.startsWith(QStringLiteral(" (  (  DODANO > "))) << data.toStdString();
    EXPECT_FALSE(data.contains(QStringLiteral("UPPER")));

    // The alias column finds no type: its value is quoted text, compared on the column it stands for.
    FilterCondition alias = warunek("NUMER", FilterOperator::Equal, QStringLiteral("3"));
    // The column still names NUMER while the field now carries the alias. The converter has to
    // turn NR back into the expression GT.NUMER, since SQL does not know a select alias inside
    // WHERE.
    alias.field = QStringLiteral("NR");
    EXPECT_EQ(grid->MakeWhereFromFilter(jeden(alias)), otocz(QStringLiteral(" CAST(GT.NUMER AS VARCHAR(100)) = '3' ")));
    // The table is found behind a "T_" or "B_" prefix and also with no prefix at all; another
    // letter in front, as in "X_", gives an empty string.
    EXPECT_EQ(grid->getTableFromColumnName(QStringLiteral("T_T_GE_TOWAR_NUMER")), QStringLiteral("T_GE_TOWAR"));
    EXPECT_EQ(grid->getTableFromColumnName(QStringLiteral("B_T_GE_TOWAR_KOD")), QStringLiteral("T_GE_TOWAR"));
    EXPECT_EQ(grid->getTableFromColumnName(QStringLiteral("T_GE_TOWAR_KOD")), QStringLiteral("T_GE_TOWAR"));
    EXPECT_EQ(grid->getTableFromColumnName(QStringLiteral("X_T_GE_TOWAR_KOD")), QString());
}

TEST_F(MakeWhere, ViewKnownOnlyToTheDictionaryGivesItsFieldTypes)
{
    TAppInterface app;
    TAppInterface *poprzedni = AppIF;
    // The global interface is swapped for a local one, so the field types can only come from the
    // view registered here.
    AppIF = &app;
    TvynFieldMap pola;
    pola[QStringLiteral("ILOSC")] = TvynDbFieldDescription(vynSqlGlobal::dbfInteger, false, false, QString());
    pola[QStringLiteral("OPIS")] = TvynDbFieldDescription(vynSqlGlobal::dbfText, false, false, QString());
    // Only the field descriptions are asked for, so the last two arguments can stay null.
    TvynView widok(QStringLiteral("V_GE_SLOWNIK"), pola, QStringLiteral("ILOSC"), nullptr, nullptr);
    app.Views.InsOvr(7, &widok);

    using Akcja = TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter;
    EXPECT_EQ(Akcja::typPola(QStringLiteral("V_GE_SLOWNIK"), QStringLiteral("ILOSC")), QStringLiteral("FT_INT"));
    EXPECT_EQ(Akcja::typPola(QStringLiteral("V_GE_SLOWNIK"), QStringLiteral("OPIS")), QStringLiteral("FT_STR"));
    // Two kinds of "not found" are kept apart: a known view without the field gives FT_UNKNOWN, an
    // unknown view gives an empty string.
    EXPECT_EQ(Akcja::typPola(QStringLiteral("V_GE_SLOWNIK"), QStringLiteral("BRAK")), QStringLiteral("FT_UNKNOWN"));
    EXPECT_EQ(Akcja::typPola(QStringLiteral("V_GE_INNY"), QStringLiteral("ILOSC")), QString());
    EXPECT_EQ(actionWhere(jeden(warunek("ILOSC", FilterOperator::Equal, 5)), "V_GE_SLOWNIK"),
              otocz(QStringLiteral(" ILOSC = 5 ")));
    // A field of unknown type is treated as quoted text, so the number 5 becomes '5', yet without
    // the UPPER() a known text field gets.
    EXPECT_EQ(actionWhere(jeden(warunek("BRAK", FilterOperator::Equal, 5)), "V_GE_SLOWNIK"),
              otocz(QStringLiteral(" BRAK = '5' ")));
    // The view and the interface are locals: the view is taken out and the old pointer put back
    // before both are destroyed, or later tests would reach through a dangling AppIF.
    app.Views.Del(7);
    AppIF = poprzedni;
}

TEST_F(MakeWhere, ActionKeepsAnExistingWhereAndFailsWithItsLogLines)
{
    TvynParametry p;
    // A condition already there is left as it is, and the action still reports success with 1.
    p.Ins(QStringLiteral("_WHERE"), QStringLiteral("stary"));
    EXPECT_EQ(action(jeden(warunek("KOD", FilterOperator::Equal, QStringLiteral("a"))), "T_GE_TOWAR", p), 1);
    EXPECT_EQ(vyn::rtl::VarToStr(p.Val(QStringLiteral("_WHERE"))), QStringLiteral("stary"));

    const QString miejsce =
        QStringLiteral(" w funkcji TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::Action");
    FilterCriteriaObject kryteria;
    // Each case spoils one parameter, so the result tells which one was refused: -1 the criteria,
    // -2 the grid, -3 the table. An empty table name and a missing one give the same -3.
    struct Case
    {
        bool lista, siatka;
        const char *tabela;
        int wynik;
        QString linia;
    } cases[] = {
        {false, true, "T_GE_TOWAR", -1, QStringLiteral("Brak TcxFilterCriteriaItemList") + miejsce},
        {true, false, "T_GE_TOWAR", -2, QStringLiteral("Brak TcxGrid") + miejsce},
        {true, true, "", -3, QStringLiteral("Brak w params TABELA") + miejsce},
        {true, true, nullptr, -3, QStringLiteral("Brak w params TABELA") + miejsce},
    };
    for (const Case &c : cases) {
        TvynParametry q;
        if (c.lista)
            q.Obiekty.Ins(QStringLiteral("FILTER_CRITERIA_ITEM_LIST"), &kryteria);
        // In the case without a grid the entry is still present but holds an object of another
        // type, so -2 stands for a failed type check and not just for a missing key.
        q.Obiekty.Ins(QStringLiteral("GRID"), c.siatka ? static_cast<QObject *>(grid->getGrid()) : &kryteria);
        if (c.tabela)
            q.Ins(QStringLiteral("TABELA"), QString::fromLatin1(c.tabela));
        EXPECT_EQ(registry().Exe(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"), &q).toInt(), c.wynik);
        // A failed call must leave no condition behind that the caller could take for a result.
        EXPECT_FALSE(q.Exs(QStringLiteral("_WHERE")));
        EXPECT_TRUE(loggedError(c.linia)) << c.wynik;
    }
}

TEST_F(MakeWhere, F3ShowsFocusesAndHidesTheFilterRow)
{
    auto cztery = entity({{"ID", {}, {}, "T_GE_CZTERY"}, {"KOD", {}, {}, "T_GE_CZTERY"}}, {}, "T_GE_CZTERY");
    auto &v = *qobject_cast<GridTableView *>(cztery->getGrid()->levelView(0));
    owner.show();
    owner.activateWindow();
    // Keyboard focus needs an active window; without one focusWidget() could be null and the focus
    // checks below would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    ASSERT_FALSE(v.isFilterRowVisible());
    QWidget *tabela = v.tableWidget();
    QTest::keyClick(tabela, Qt::Key_F3);
    EXPECT_TRUE(v.isFilterRowVisible());
    EXPECT_TRUE(v.filterRowHasFocus());
    // The filter row has the focus now, so this key goes to the widget inside it: F3 has to work
    // from there and not only from the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_FALSE(v.isFilterRowVisible());
    QTest::keyClick(tabela, Qt::Key_F3);
    EXPECT_TRUE(v.isFilterRowVisible());
    EXPECT_TRUE(v.filterRowHasFocus());
}

TEST_F(MakeWhere, GroupByBoxFilterBoxAndWheel)
{
    GridTableView &v = view();
    owner.show();
    QWidget *tabela = v.tableWidget();
    // Ctrl+Shift+G shows the box and Ctrl+G hides it. The plain G in between must change nothing,
    // as it is an ordinary typed letter.
    QTest::keyClick(tabela, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(v.isGroupByBoxVisible());
    QTest::keyClick(tabela, Qt::Key_G);
    EXPECT_TRUE(v.isGroupByBoxVisible());
    QTest::keyClick(tabela, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(v.isGroupByBoxVisible());

    // F4 switches between Always and NonEmpty in both directions; a box set to Never is not
    // brought back by the key.
    v.setFilterBoxMode(FilterBoxMode::Always);
    QTest::keyClick(tabela, Qt::Key_F4);
    EXPECT_EQ(v.filterBoxMode(), FilterBoxMode::NonEmpty);
    QTest::keyClick(tabela, Qt::Key_F4);
    EXPECT_EQ(v.filterBoxMode(), FilterBoxMode::Always);
    v.setFilterBoxMode(FilterBoxMode::Never);
    QTest::keyClick(tabela, Qt::Key_F4);
    EXPECT_EQ(v.filterBoxMode(), FilterBoxMode::Never);

    // The focus steps below count on all five rows being there, so wait for them first.
    QTRY_COMPARE(v.rowCount(), 5);
    v.setFocusedRow(2);
    auto *widok = qobject_cast<QTableView *>(tabela);
    const int przewiniecie = widok->verticalScrollBar()->value();
    // Sends a wheel event straight to the viewport, where a scroll area receives its own. The
    // pixel delta stays empty and the movement is in the angle delta, where 120 is one notch of a
    // common mouse, positive away from the user.
    const auto kolko = [&](int delta) {
        const QPointF punkt(10, 10);
        QWheelEvent e(punkt, widok->viewport()->mapToGlobal(punkt), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widok->viewport(), &e);
    };
    // The wheel moves the focused row, not the view: one notch up goes from row 2 to 1, two
    // notches down to 3, and the scroll bar keeps its value.
    kolko(120);
    EXPECT_EQ(v.focusedRow(), 1);
    kolko(-120);
    kolko(-120);
    EXPECT_EQ(v.focusedRow(), 3);
    EXPECT_EQ(widok->verticalScrollBar()->value(), przewiniecie);
}

TEST_F(MakeWhere, SavedFilterLoadsIntoTheLastViewOfItsKind)
{
    // The kinds of the levels are T, B and T, so there are two candidates for a T filter and one
    // for B.
    auto e = entity({{"ID"}, {"KOD"}}, {{"POZIOMY", "TBT"}});
    const auto poziom = [&](int i) { return qobject_cast<GridTableView *>(e->getGrid()->levelView(i)); };
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("filtr.flt"));
    const FilterItemList kryteria = jeden(warunek("KOD", FilterOperator::Equal, QStringLiteral("X1")));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(saveFilterCriteria(kryteria).toUtf8());
    f.close();

    // Neither call may touch a filter: the grid has no level of kind C, and the second file does
    // not exist.
    e->wczytajFiltr(plik, u'C');
    e->wczytajFiltr(folder.filePath(QStringLiteral("brak.flt")), u'T');
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(poziom(i)->filter().isEmpty()) << i;
    // Of the two T levels the last one, 2, gets the filter; level 0 stays empty.
    e->wczytajFiltr(plik, u'T');
    EXPECT_TRUE(poziom(0)->filter().isEmpty());
    EXPECT_TRUE(poziom(1)->filter().isEmpty());
    EXPECT_EQ(poziom(2)->filter(), kryteria);
    EXPECT_TRUE(poziom(2)->isFilterActive());
    e->wczytajFiltr(plik, u'B');
    // For kind B the only match is level 1, although a T level comes after it.
    EXPECT_EQ(poziom(1)->filter(), kryteria);

    e->dostosujSzerokoscKolumn();
    EXPECT_TRUE(poziom(0)->columnAutoWidth());
}

TEST_F(MakeWhere, GridModeRunsOneStatementPerFilterChangeAndSortsOnTheServer)
{
    auto duza = entity({{"ID", {}, {}, "T_GE_DUZA"}, {"KOD", {}, {}, "T_GE_DUZA"}, {"ILOSC", {}, {}, "T_GE_DUZA"}},
                       {{"GRID_MODE", "1"}}, "T_GE_DUZA");
    auto &v = *qobject_cast<GridTableView *>(duza->getGrid()->levelView(0));
    vyn::rtl::DataSet *dane = duza->getDataSource()->dataSet();
    ASSERT_TRUE(dane->isActive());
    // Emptied after the grid has opened its data, so that the sizes below count only the
    // statements caused by the filter and the sort.
    statements().clear();
    v.setFilter(jeden(warunek("ILOSC", FilterOperator::Equal, 3, "T_GE_DUZA")));
    ASSERT_EQ(statements().size(), 1);
    EXPECT_TRUE(statements()[0].endsWith(QStringLiteral(" WHERE ") + otocz(QStringLiteral(" ILOSC = 3 "))))
        << statements()[0].toStdString();
    EXPECT_TRUE(dane->isActive());
    // One block has been fetched and more rows are waiting: the filter change must not read the
    // whole result.
    EXPECT_EQ(dane->recordCount(), dane->fetchBlockSize());
    EXPECT_FALSE(dane->isFullyFetched());

    // A sort by a header reaches the query behind the condition.
    v.setSortKeys({{v.columnIndex(QStringLiteral("T_T_GE_DUZA_KOD")), Qt::DescendingOrder}});
    ASSERT_EQ(statements().size(), 2);
    EXPECT_TRUE(statements()[1].endsWith(otocz(QStringLiteral(" ILOSC = 3 ")) + QStringLiteral(" ORDER BY 2 DESC")))
        << statements()[1].toStdString();
    // Equal neighbours are allowed, as different records may share a code.
    EXPECT_GE(dane->value(0, 1).toString(), dane->value(1, 1).toString());
}

TEST_F(MakeWhere, TypedInjectionStaysAQuotedLiteral)
{
    auto e = entity({{"KOD"}, {"NUMER"}, {"ID", {{"ALIAS", "NR"}}}}, {{"GRID_MODE", "1"}});
    auto &v = *qobject_cast<GridTableView *>(e->getGrid()->levelView(0));
    vyn::rtl::DataSet *dane = e->getDataSource()->dataSet();
    // The same text is tried on a column under its own name and on one that has an alias.
    for (const char *kolumna : {"T_T_GE_TOWAR_NUMER", "T_T_GE_TOWAR_ID"}) {
        SCOPED_TRACE(kolumna);
        statements().clear();
        const int k = v.columnIndex(QString::fromLatin1(kolumna));
        // Taken as SQL, this text would close the parenthesis and add a condition that is true for
        // every row. As one literal it equals no value, so the result is 0 records and not 5.
        v.setFilterRowText(k, QStringLiteral("1)OR(1=1"));
        ASSERT_FALSE(statements().isEmpty());
        EXPECT_TRUE(statements().last().contains(QStringLiteral("'1)OR(1=1'"))) << statements().last().toStdString();
        EXPECT_TRUE(dane->isActive());
        EXPECT_EQ(dane->recordCount(), 0);
        // Clearing the cell brings all five rows back, so the next column starts without a filter.
        v.setFilterRowText(k, QString());
        EXPECT_EQ(dane->totalCount(), 5);
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// GoogleTest skips tests with the DISABLED_ prefix unless told to run them too; this one checks no
// behaviour and only writes pictures into the folder named by the variable.
TEST_F(MakeWhere, DISABLED_Screenshots)
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_SCREENSHOTS names no folder";
    // The grid built by SetUp() goes first, so that the window shows only the one made next; the
    // same is done before the banded picture.
    delete grid->getGrid();
    auto tabela = entity({{"ID", {}, {"COUNT"}},
                          {"KOD"},
                          {"NAZWA"},
                          {"CENA", {{"REPOSITORY", "WALUTA"}}, {"SUM"}},
                          {"NUMER", {}, {"AVG"}}});
    owner.show();
    // Waiting runs the event loop, which lays out and paints the window before it is grabbed.
    QTest::qWait(200);
    owner.grab().save(folder + QStringLiteral("/devgrid_table.png"));
    delete tabela->getGrid();
    auto pasma = entity(
        {{"ID", {{"GRUPA", "A"}}}, {"KOD", {{"GRUPA", "B"}}}, {"NAZWA", {{"GRUPA", "A"}}}, {"CENA", {{"GRUPA", "B"}}}},
        {{"POZIOMY", "B"}});
    QTest::qWait(200);
    owner.grab().save(folder + QStringLiteral("/devgrid_banded.png"));
}

}   // namespace

namespace {

// The canary's generator and its row count, read through a connection of the test's own.
QString kanarek()
{
    // Each call opens a new transaction and so sees what others have committed meanwhile.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    // A step of 0 reads the generator without moving it. Generators stand outside transactions, so
    // even a statement that was rolled back would leave its mark here, which the two row counts
    // alone would not show.
    const QString v = db.selectValue(tr,
                                     QStringLiteral("SELECT GEN_ID(G_GE_KANAREK, 0) || '/' || (SELECT COUNT(*) FROM "
                                                    "T_GE_KANAREK) || '/' || (SELECT COUNT(*) FROM T_GE_TOWAR) "
                                                    "FROM RDB$DATABASE"))
                          .toString();
    tr.commit();
    return v;
}

// The criteria as a layout file stores them: on one line.
QString jednaLinia(const QString &json)
{
    // An INI value ends with its line, so indented JSON would be cut after the first one.
    return QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(QJsonDocument::Compact));
}

// The message handler is a plain function and cannot capture a local list, so the warnings are
// collected in this static one.
QStringList &ostrzezenia()
{
    static QStringList lista;
    return lista;
}

void zapamietajOstrzezenie(QtMsgType typ, const QMessageLogContext &, const QString &tekst)
{
    // Messages of other kinds are dropped while this handler is installed; they are not passed on
    // to the previous one.
    if (typ == QtWarningMsg)
        ostrzezenia() << tekst;
}

// Field names of hostile layout and filter files: expressions, statements, names the view lacks
// (those look like column names to the converter: only the file's reader drops them).
struct WrogiePole
{
    // Goes into the field of a condition. If it ran as SQL, the GEN_ID names would move the
    // generator and the DELETE would change the row count, and kanarek() reports both.
    const char *pole;
    // True for a name that has the form of a column, with or without a table in front; such a name
    // gets through the converter, so the comparison of the two WHERE texts is skipped for it.
    bool nazwaKolumny;
};
const WrogiePole kWrogiePola[] = {
    {"GEN_ID(G_GE_KANAREK, 1)", false},
    {"(SELECT GEN_ID(G_GE_KANAREK, 1) FROM RDB$DATABASE)", false},
    {"KOD = KOD) OR (1 = 1", false},
    {"KOD IS NOT NULL OR 1", false},
    {"KOD; DELETE FROM T_GE_KANAREK", false},
    {"KOD\n", false},
    {"\"KOD\"", false},
    {"KOD --", false},
    {"1", false},
    {"", false},
    {"NIE_MA_TAKIEJ", true},
    {"RDB$DATABASE.RDB$RELATION_ID", true},
};

}   // namespace

// A saved layout and a saved filter file with hostile field names: each such condition is dropped
// with a warning, the valid one stays and filters, and nothing in the database moves.
TEST_F(MakeWhere, HostileFieldNamesOfSavedFilesNeverReachTheStatement)
{
    auto e = entity({{"ID"}, {"KOD"}, {"NAZWA"}}, {{"GRID_MODE", "1"}});
    auto &v = *qobject_cast<GridTableView *>(e->getGrid()->levelView(0));
    vyn::rtl::DataSet *dane = e->getDataSource()->dataSet();
    // Taken before any hostile name is used; every later reading must give this same text.
    const QString przed = kanarek();
    QTemporaryDir folder;
    // From here to the end of the loop warnings go to the list, where they can be counted; the old
    // handler is put back afterwards.
    const QtMessageHandler stary = qInstallMessageHandler(zapamietajOstrzezenie);
    for (const auto &[pole, nazwaKolumny] : kWrogiePola) {
        SCOPED_TRACE(pole);
        FilterItemList kryteria;
        kryteria.boolOperator = FilterBoolOperator::Or;
        // The column stays a valid one and only the field is replaced, so a check of the column
        // name alone would let the condition through.
        FilterCondition wrogi = warunek("KOD", FilterOperator::Equal, QStringLiteral("A3"));
        wrogi.field = QString::fromUtf8(pole);
        kryteria.addCondition(wrogi);
        // The same condition goes in once more inside a nested list, so dropping must work at
        // depth too. This is why two warnings are expected per file.
        kryteria.addList(FilterBoolOperator::And).addCondition(wrogi);
        kryteria.addCondition(warunek("KOD", FilterOperator::Equal, QStringLiteral("X1")));
        // What should be left: only the X1 condition, with no trace of the nested list that lost
        // its single entry.
        FilterItemList zostaje;
        zostaje.boolOperator = FilterBoolOperator::Or;
        zostaje.addCondition(warunek("KOD", FilterOperator::Equal, QStringLiteral("X1")));

        // The grid's converter leaves out what is no column name, whatever its source.
        if (!nazwaKolumny) {
            EXPECT_EQ(e->MakeWhereFromFilter(kryteria), e->MakeWhereFromFilter(zostaje));
        }

        const QString uklad = folder.filePath(QStringLiteral("uklad.ini"));
        {
            // The file of the round before is removed, so the new one holds only this round's
            // keys. The block ends the life of the INI object before the file is read.
            QFile::remove(uklad);
            vyn::rtl::IniFile ini(uklad);
            ini.WriteString(QStringLiteral("Filter"), QStringLiteral("Criteria"),
                            jednaLinia(saveFilterCriteria(kryteria)));
            ini.WriteBool(QStringLiteral("Filter"), QStringLiteral("Active"), true);
            ASSERT_TRUE(ini.UpdateFile());
        }
        const QString filtr = folder.filePath(QStringLiteral("filtr.flt"));
        {
            QFile f(filtr);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file object is closed, and its buffer written out, at the end of this block,
            // before the grid opens the file.
            f.write(saveFilterCriteria(kryteria).toUtf8());
        }
        // The same criteria are loaded in two ways: round 0 restores them from a layout file,
        // round 1 from a filter file.
        for (int plik = 0; plik < 2; ++plik) {
            // Reset first, so that the single condition found below comes from this file and not
            // from the round before; the warnings are cleared after it for the same reason.
            v.setFilter({});
            ostrzezenia().clear();
            if (plik == 0)
                restoreGridLayoutFromFile(v, uklad, LayoutOption::Filter);
            else
                e->wczytajFiltr(filtr, u'T');
            EXPECT_EQ(filterConditionCount(v.filter()), 1) << plik;
            EXPECT_EQ(ostrzezenia().size(), 2) << plik;
            EXPECT_TRUE(dane->isActive());
            // Two records carry the code X1: the surviving condition really filters, and the
            // dropped ones neither widen the result nor empty it.
            EXPECT_EQ(dane->recordCount(), 2) << plik;
            EXPECT_EQ(kanarek(), przed);
        }
    }
    qInstallMessageHandler(stary);
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// A file of 25,000 OR'ed conditions is refused whole: the view keeps its filter.
TEST_F(MakeWhere, RestoredFilterOverTheLimitIsRefused)
{
    auto e = entity({{"ID"}, {"KOD"}}, {{"GRID_MODE", "1"}});
    auto &v = *qobject_cast<GridTableView *>(e->getGrid()->levelView(0));
    QTemporaryDir folder;
    // The limit itself must still be accepted; 25,000 lies above it.
    for (const int n : {kMaxRestoredFilterConditions, 25000}) {
        SCOPED_TRACE(n);
        FilterItemList kryteria;
        kryteria.boolOperator = FilterBoolOperator::Or;
        for (int i = 0; i < n; ++i)
            kryteria.addCondition(warunek("KOD", FilterOperator::Equal, QStringLiteral("K%1").arg(i)));
        // The count is part of the name, so the two rounds do not share a file.
        const QString uklad = folder.filePath(QStringLiteral("duzy%1.ini").arg(n));
        vyn::rtl::IniFile ini(uklad);
        ini.WriteString(QStringLiteral("Filter"), QStringLiteral("Criteria"), jednaLinia(saveFilterCriteria(kryteria)));
        ASSERT_TRUE(ini.UpdateFile());
        v.setFilter({});
        restoreGridLayoutFromFile(v, uklad, LayoutOption::Filter);
        // All or nothing: at the limit all n conditions arrive, above it none, and the list is not
        // cut down to the permitted length.
        EXPECT_EQ(filterConditionCount(v.filter()), n == 25000 ? 0 : n);
    }
}
