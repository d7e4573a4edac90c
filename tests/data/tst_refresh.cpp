// SPDX-License-Identifier: GPL-3.0-or-later
// Grid refresh over the test view: the statements it builds, positioning, counts and aggregates.
#include "DataFixture.h"

#include "uvynRefreshData.h"
#include "vynStringList.h"

#include "FbQuery.h"

using namespace vynSqlGlobal;

namespace {

// Wires a refresh object to the back-end, the query and the view that it needs before DoRefresh
// can build and open a statement. The tests change its public settings, refresh, and look at the
// statement and the cursor.
class Refresh : public DataFixture
{
protected:
    Refresh()
    {
        refresh.MainDb = &tech;
        refresh.MainQuery = &query;
        refresh.SetView(&goodsView);
    }

    vyn::fb::FbTransaction reading{connection, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QString()};
    TvynRefreshData refresh;
};

// One row of the table below: the settings to apply to a fresh object, the exact statement
// expected and how many rows it must return from the 20 of the view.
struct SqlCase
{
    const char *name;
    std::function<void(TvynRefreshData &)> setUp;
    QString sql;
    int rows;
};

TEST_F(Refresh, BuildsTheStatement)
{
    const TvynConditions inGroup1{{"GRUPA", TvynDbWhereConditions(woEqual, "1", "", false, false)}};
    const QList<SqlCase> cases{
        {"all", [](TvynRefreshData &) {}, "SELECT * FROM V_DT_TOWAR", 20},
        {"fields",
         [](TvynRefreshData &r) {
             r.SetSelectFields({"ID", "NAZWA"});
             // Forced fields are added after the chosen ones. With no chosen fields the list stays
             // *, which already holds them.
             r.ForceSelectFields = "KOD";
         },
         "SELECT ID,NAZWA,KOD FROM V_DT_TOWAR", 20},
        {"force only without fields", [](TvynRefreshData &r) { r.ForceSelectFields = "KOD"; },
         "SELECT * FROM V_DT_TOWAR", 20},
        {"order",
         [](TvynRefreshData &r) {
             r.ForceOrder = "GRUPA";
             r.GridOrderFields = "KOD DESC";
             // The order is forced field, grid's choice, second field. The second one breaks ties
             // in the grid's order, so it is dropped when the grid has none.
             r.SecondOrderField = "ID";
         },
         "SELECT * FROM V_DT_TOWAR ORDER BY GRUPA, KOD DESC, ID", 20},
        {"second order only with grid order",
         [](TvynRefreshData &r) {
             r.ForceOrder = "GRUPA";
             r.SecondOrderField = "ID";
         },
         "SELECT * FROM V_DT_TOWAR ORDER BY GRUPA", 20},
        {"no sorting",
         [](TvynRefreshData &r) {
             r.GridOrderFields = "KOD";
             // Turns off the whole ORDER BY, whatever the order fields hold.
             r.SortData = false;
         },
         "SELECT * FROM V_DT_TOWAR", 20},
        {"grid filter before the conditions",
         [&](TvynRefreshData &r) {
             r.Conditions = inGroup1;
             // The prefix "_@" makes this a filter instead of an order field: the text after it
             // goes in as it stands, the conditions follow with AND, and ORDER BY keeps only the
             // grid's field.
             r.SecondOrderField = "_@ WHERE ID > 10";
             r.GridOrderFields = "ID";
         },
         "SELECT * FROM V_DT_TOWAR WHERE ID > 10 AND GRUPA=1 ORDER BY ID", 3},
        {"grid filter alone", [](TvynRefreshData &r) { r.SecondOrderField = "_@ WHERE ID > 10"; },
         "SELECT * FROM V_DT_TOWAR WHERE ID > 10", 10},
        {"conditions and filters",
         [&](TvynRefreshData &r) {
             r.Conditions = inGroup1;
             // The same condition in both maps is written twice, not merged: the maps are joined
             // one after the other, conditions first.
             r.FilterConditions.emplace("GRUPA", TvynDbWhereConditions(woEqual, "1", "", false, false));
             r.FilterConditions.emplace("ID", TvynDbWhereConditions(woLess, "10", "", false, false));
         },
         "SELECT * FROM V_DT_TOWAR WHERE GRUPA=1 AND GRUPA=1 AND ID<10", 3},
        {"filters off",
         [&](TvynRefreshData &r) {
             r.Conditions = inGroup1;
             // Leaves out the conditions as well as the filters, so all 20 rows return.
             r.UseFilters = false;
         },
         "SELECT * FROM V_DT_TOWAR", 20},
        {"grouped",
         [](TvynRefreshData &r) {
             r.GroupBy = "GRUPA";
             r.SelectAggs = "SUM(ILOSC)";
             r.Having = "SUM(ILOSC) > 80";
             r.GridOrderFields = "GRUPA";
         },
         "SELECT GRUPA, SUM(ILOSC) FROM V_DT_TOWAR GROUP BY GRUPA HAVING SUM(ILOSC) > 80 ORDER BY GRUPA", 2},
        {"grouped by the key, the other columns read after",
         [](TvynRefreshData &r) {
             r.GroupBy = "GRUPA, ID, KOD";
             // With keys given, the inner select groups by these alone. KOD is not a key, so it is
             // read afterwards by a join on ID, the first key.
             r.GroupKeys = "ID, GRUPA";
             r.GroupNames = "V_DT_TOWAR";
             r.SelectAggs = "SUM(ILOSC) AS ILOSC, COUNT(*) AS ILE";
             r.Having = "SUM(ILOSC) > 20";
             // Sorting goes to the outermost select, since KOD exists only after the join. The
             // NAZWA filter goes to the innermost one, where it acts before the sums are made.
             r.GridOrderFields = "KOD DESC";
             r.FilterConditions.emplace("NAZWA", TvynDbWhereConditions(woNotEqual, "ćwiek", "", false, false));
         },
         "SELECT * FROM (SELECT G.GRUPA, G.ID, N.KOD, G.ILOSC, G.ILE FROM (SELECT ID, GRUPA, SUM(ILOSC) AS ILOSC, "
         "COUNT(*) AS ILE FROM V_DT_TOWAR WHERE NAZWA<>'ćwiek' GROUP BY ID, GRUPA HAVING SUM(ILOSC) > 20) G JOIN "
         "V_DT_TOWAR N ON N.ID = G.ID) ORDER BY KOD DESC",
         2},
        {"injected filter value",
         [](TvynRefreshData &r) {
             // The column is numeric and the value is no number, so NULL is written in its place.
             // A comparison with NULL is never true, hence 0 rows.
             r.FilterConditions.emplace("GRUPA", TvynDbWhereConditions(woEqual, "0)OR(1=1", "", false, false));
         },
         "SELECT * FROM V_DT_TOWAR WHERE GRUPA=NULL", 0},
    };
    for (const SqlCase &c : cases) {
        // A new object for each case, so that no setting carries over; only the query is shared,
        // and each refresh gives it a new statement.
        TvynRefreshData r;
        r.MainDb = &tech;
        r.MainQuery = &query;
        r.SetView(&goodsView);
        c.setUp(r);
        r.DoRefresh(-1);
        EXPECT_EQ(r.ShowSql(), c.sql) << c.name;
        EXPECT_EQ(r.xIleRekordow(), c.rows) << c.name;
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

TEST_F(Refresh, PutsTheCursorBack)
{
    // Before the first refresh the count is -1, which tells "not opened" from the 0 of an empty
    // result.
    EXPECT_EQ(refresh.xIleRekordow(), -1);
    EXPECT_EQ(refresh.xIdRekordu(), -1);
    refresh.GridOrderFields = "ID";
    refresh.DoRefresh(17);
    EXPECT_EQ(refresh.xIdRekordu(), 17);
    refresh.GridOrderFields = "ID DESC";
    // An int argument names the row to find; a bool says whether to stay on the current one. True
    // finds 17 again though the order is reversed, false leaves the cursor on the first row, 20.
    refresh.DoRefresh(true);
    EXPECT_EQ(refresh.xIdRekordu(), 17);
    refresh.DoRefresh(false);
    EXPECT_EQ(refresh.xIdRekordu(), 20);
    refresh.DoRefresh(99);   // no such row: where opening left it
    EXPECT_EQ(refresh.xIdRekordu(), 20);

    TvynRecord record;
    refresh.DoRefresh(5);
    EXPECT_EQ(refresh.GetCurrentRecord(record), 1);
    EXPECT_EQ(record["NAZWA"], "Łożysko");

    refresh.Conditions.emplace("ID", TvynDbWhereConditions(woLess, "0", "", false, false));
    refresh.DoRefresh(0);
    EXPECT_EQ(refresh.xIleRekordow(), 0);
    EXPECT_FALSE(refresh.xSaRekordy());
    EXPECT_EQ(refresh.xIdRekordu(), -1);
    EXPECT_EQ(refresh.GetCurrentRecord(record), -1);

    // Inactive: nothing changes.
    const QString sql = refresh.ShowSql();
    // The conditions are cleared next, which would give another statement. The unchanged text
    // therefore proves that an inactive object builds nothing.
    refresh.Active = false;
    refresh.Conditions.clear();
    refresh.DoRefresh(0);
    EXPECT_EQ(refresh.ShowSql(), sql);
    EXPECT_EQ(refresh.xIleRekordow(), 0);
    vyn::data::StringList list;
    EXPECT_EQ(refresh.GetDistinctList(&list, "NAZWA", false), 0);
}

// A detail list's condition names its master's column, bound by its own query: new conditions keep
// its current row without a statement the bare back-end cannot run (and without a box).
TEST_F(Refresh, ADetailListKeepsItsRowUnderNewConditions)
{
    // The value is a parameter name, and the master-detail mark makes it go into the statement as
    // such instead of as a literal.
    refresh.Conditions.emplace("GRUPA",
                               TvynDbWhereConditions(woEqual, ":GRUPA", vynMasterDetailCondition, false, false));
    query.setParam("GRUPA", 2);
    refresh.GridOrderFields = "ID";
    refresh.DoRefresh(10);
    ASSERT_EQ(refresh.xIdRekordu(), 10);
    EXPECT_EQ(refresh.xIleRekordow(), 7);
    refresh.FilterConditions.emplace("ID", TvynDbWhereConditions(woLess, "12", "", false, false));
    // The new filter cuts the 7 rows to 4. Row 10 is still among them, so the cursor has to stay
    // there although 0 was passed.
    refresh.DoRefresh(0);
    EXPECT_EQ(refresh.xIleRekordow(), 4);
    EXPECT_EQ(refresh.xIdRekordu(), 10);
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

TEST_F(Refresh, NothingWithoutABackEnd)
{
    // The statement depends on the back-end, so without one none is built and the query stays
    // closed.
    refresh.MainDb = nullptr;
    refresh.DoRefresh(-1);
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(refresh.ShowSql(), "");
}

TEST_F(Refresh, AggregatesAndDistinctValuesFollowTheFilter)
{
    refresh.CalculateAggs = true;
    // Results are keyed by position in this list: AG0 is the sum, AG1 the count.
    refresh.SetAggregates({"SUM(ILOSC)", "COUNT(*)"});
    refresh.DoRefresh(-1);
    QString sum;
    // The expected sum is read straight from the table, formatted by the same back-end, so both
    // sides carry a decimal comma.
    tech.SelField("SELECT SUM(ILOSC) FROM T_DT_TOWAR", sum, false);
    EXPECT_EQ(refresh.AggValues, (TvynRecord{{"AG0", sum}, {"AG1", "20"}}));
    EXPECT_EQ(sum, "262,5");

    refresh.FilterConditions.emplace("GRUPA", TvynDbWhereConditions(woEqual, "2", "", false, false));
    refresh.DoRefresh(-1);
    // Aggregates cover only the filtered rows, 7 in group 2; the distinct names below are limited
    // the same way.
    EXPECT_EQ(refresh.AggValues["AG1"], "7");
    vyn::data::StringList list;
    EXPECT_EQ(refresh.GetDistinctList(&list, "NAZWA", false), 4);
    EXPECT_EQ(messages.count(), 0);
}

// Only 1 has no ending. A last digit of 2 to 4 gives "y" unless the number ends in 12 to 14, so 22
// takes "y" but 12 and 112 take "ów"; 21 follows the rest and not 1.
TEST(RefreshText, PolishEndings)
{
    const QList<QPair<int, QString>> cases{{0, "ów"},  {1, ""},    {2, "y"},   {4, "y"},  {5, "ów"},
                                           {11, "ów"}, {12, "ów"}, {21, "ów"}, {22, "y"}, {112, "ów"}};
    for (const auto &[count, ending] : cases)
        EXPECT_EQ(TvynRefreshData::Odmien(count), ending) << count;
}

}   // namespace
