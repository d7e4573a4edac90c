// SPDX-License-Identifier: GPL-3.0-or-later
// The MRP run on the database: worked cases of one structure over a week, each changing one thing,
// read back from a second connection; the dialog's settings; failing steps that store nothing.
#include "MrpRunSupport.h"

#include <functional>
#include <string>

namespace {

using namespace mrp_test;

// Runs the MRP calculation against the test database with a scripted dialog and checks the rows it
// stores. Each test logs in under a login id of its own, builds a World, puts answers into the
// shared dialog script and runs a TestRun. The stored rows are then read back through storedRows
// and compared day by day. The dialog script and the login id are process-wide state, so they must
// be set before the run that depends on them.
class MrpDatabaseRun : public ::testing::Test
{
protected:
    // The application has to exist before SetUp, because login writes into its data. A second call
    // finds it already built and does nothing.
    static void SetUpTestSuite() { application(); }
    void SetUp() override
    {
        // The counter is static, so the first test gets 7001 and each later one the next number.
        // Rows stored by one test therefore stay out of the reads of another, which filter by
        // login.
        static int logins = 7000;
        loginId = ++logins;
        login(loginId);
    }
    // Returns the result code of Process, where 1 is the success the tests expect. Both dialog
    // fields are set on each call because the script is static and would otherwise keep what an
    // earlier run left there.
    int run(World &w, const TAppMapa &answers)
    {
        (void)w;
        dialog().values = answers;
        dialog().result = 1;
        TestRun r;
        return r.Process();
    }
    int loginId = 0;
};

// Expected figures of one product's stored rows, from its first row on.
struct Figures
{
    const char *product;
    // An exact count: seven for the horizon alone, plus one for each day of lead time, so lead
    // time 3 gives 10.
    int rows;
    // Offset from kToday of the first stored row; it is negative when lead time puts rows before
    // the horizon.
    int firstDay;
    // Values are compared from the first row on and may stop early. Columns left out are not
    // checked, and an empty list still checks the row count and the days.
    std::vector<std::pair<const char *, std::vector<double>>> columns;
};

// Finds the field through a table of member pointers, comparing names by content, so the cases can
// name columns as text.
double storedValue(const StoredRow &r, const std::string &column)
{
    const std::pair<const char *, double StoredRow::*> fields[] = {
        {"ILOSC", &StoredRow::ILOSC}, {"PB", &StoredRow::PB}, {"PD", &StoredRow::PD},
        {"SZ", &StoredRow::SZ},       {"PP", &StoredRow::PP}, {"PN", &StoredRow::PN}};
    for (const auto &[name, field] : fields)
        if (column == name)
            return r.*field;
    // The failure has to be recorded here: the 0 returned next would match an expected 0, and a
    // misspelt column would pass unnoticed.
    ADD_FAILURE() << "no column " << column;
    return 0;
}

// The assertions leave only this function, so the caller goes on with the other products of the
// case. The row count is asserted first because the loops index the rows by it.
void expectFigures(int loginId, const World &w, const Figures &f)
{
    SCOPED_TRACE(f.product);
    const std::vector<StoredRow> rows = storedRows(loginId, w.id(f.product));
    ASSERT_EQ(static_cast<int>(rows.size()), f.rows);
    // Stored days must follow one another without gaps, including days on which nothing happens.
    for (int i = 0; i < f.rows; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].day, kToday.addDays(f.firstDay + i)) << "row " << i;
    for (const auto &[column, values] : f.columns) {
        // Keeps the loop below inside the stored rows when a case lists more values than there
        // are.
        ASSERT_LE(values.size(), rows.size()) << column;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(storedValue(rows[i], column), values[i]) << column << " row " << i;
    }
}

// Seven zeros, one for each day from today to today + 6.
const std::vector<double> kNothing(7, 0.0);

struct WorkedCase
{
    const char *name;
    // Called before the run with the new world and its default answers; it may alter either.
    std::function<void(World &, TAppMapa &)> change;
    std::vector<Figures> expected;
    // Products that must have no stored row at all, which differs from a planned product whose
    // figures are zero.
    std::vector<const char *> unplanned;
};

TEST_F(MrpDatabaseRun, WorkedCasesOfOneStructure)
{
    const auto none = [](World &, TAppMapa &) {};
    // The first case is the base for the others. R1 has stock 4 and a demand of 10 on day 4, the
    // planned end of P's order, so SZ stays 4 through day 3, drops to 0, and 6 are missing. R2 has
    // 100 and loses 60 on day 1, leaving 40 and needing nothing.
    const WorkedCase cases[] = {
        {"levels: every item planned on its own, P not (nothing consumes it)",
         none,
         {{"R1",
           7,
           0,
           {{"PB", {0, 0, 0, 0, 10, 0, 0}},
            {"PD", kNothing},
            {"SZ", {4, 4, 4, 4, 0, 0, 0}},
            {"PN", {0, 0, 0, 0, 6, 0, 0}},
            {"PP", {0, 0, 0, 0, 6, 0, 0}},
            {"ILOSC", {0, 0, 0, 0, 6, 0, 0}}}},
          {"R2",
           7,
           0,
           {{"PB", {0, 60, 0, 0, 0, 0, 0}},
            {"PD", kNothing},
            {"SZ", {100, 40, 40, 40, 40, 40, 40}},
            {"PN", kNothing},
            {"PP", kNothing},
            {"ILOSC", kNothing}}},
          {"S",
           7,
           0,
           {{"PB", {0, 0, 0, 0, 20, 0, 0}},
            {"SZ", kNothing},
            {"PN", {0, 0, 0, 0, 20, 0, 0}},
            {"PP", {0, 0, 0, 0, 20, 0, 0}},
            {"ILOSC", {0, 0, 0, 0, 20, 0, 0}}}}},
         {"P"}},
        {"planned production of S due on day 1 is a receipt; one due before today is not",
         [](World &w, TAppMapa &a) {
             // The default answers have this switch at 0. The expected receipt is 20 and not 40,
             // so the world's own order for S at status 0, also ending on day 1, is not counted.
             a[QStringLiteral("USE_PP")] = QStringLiteral("1");
             w.item(w.order(1, 0, 1), w.recipeS, 1, 20);
             // Ends two days before today. Counted, its 5 would show in PD or SZ, which starts at
             // 0.
             w.item(w.order(1, -5, -2), w.recipeS, 1, 5);
         },
         {{"S",
           7,
           0,
           {{"PD", {0, 20, 0, 0, 0, 0, 0}},
            {"SZ", {0, 20, 20, 20, 0, 0, 0}},
            {"PN", kNothing},
            {"PP", kNothing},
            {"ILOSC", kNothing}}}},
         {"P"}},
        {"start dates place the demand",
         [](World &, TAppMapa &a) { a[QStringLiteral("END_DATE_TYPE")] = QStringLiteral("0"); },
         {{"R1", 7, 0, {{"PB", {0, 0, 10, 0, 0, 0, 0}}, {"ILOSC", {0, 0, 6, 0, 0, 0, 0}}}},
          {"R2", 7, 0, {{"PB", {60, 0, 0, 0, 0, 0, 0}}}}},
         {}},
        {"an unknown date type counts as planned ends",
         [](World &, TAppMapa &a) { a[QStringLiteral("END_DATE_TYPE")] = QStringLiteral("7"); },
         {{"R1", 7, 0, {{"PB", {0, 0, 0, 0, 10, 0, 0}}}}},
         {}},
        {"lead time 3: ten rows from three days before today",
         [](World &w, TAppMapa &) { w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 3")); },
         {{"R1",
           10,
           -3,
           {{"ILOSC", {0, 0, 0, 0, 6, 0, 0, 0, 0, 0}},
            {"PP", {0, 0, 0, 0, 0, 0, 0, 6, 0, 0}},
            {"SZ", {4, 4, 4, 4, 4, 4, 4, 0, 0, 0}}}},
          {"R2", 7, 0, {}}},
         {}},
        {"lead time 5: the release before the horizon",
         [](World &w, TAppMapa &) { w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 5")); },
         {{"R1", 12, -5, {{"ILOSC", {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}}, {"PP", {0, 0, 0, 0, 0, 0, 0, 0, 0, 6}}}}},
         {}},
        {"lead times off: no lead rows",
         [](World &w, TAppMapa &a) {
             // The lead time is set to the value that gives ten rows in an earlier case, so the
             // seven expected here come from the switch alone.
             w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 3"));
             a[QStringLiteral("USE_LT")] = QStringLiteral("0");
         },
         {{"R1", 7, 0, {{"ILOSC", {0, 0, 0, 0, 6, 0, 0}}}}},
         {}},
        {"safety stock and order sizes: the first day below the safety level orders 24",
         [](World &w, TAppMapa &) {
             // Day 0 opens with 4 against a minimum of 5, so 1 is needed. That is raised to the
             // smallest delivery of 20 and then to the next multiple of 12, which is 24. Stock
             // becomes 28, and 18 after the 10 of day 4, still above the minimum.
             w.setProduct("R1", QStringLiteral("STAN_MIN = 5, MINIMALNA_WIELKOSC_DOSTAWY = 20, ZAMAWIAC_PO = 12"));
         },
         {{"R1",
           7,
           0,
           {{"PN", {1, 0, 0, 0, 0, 0, 0}},
            {"PP", {24, 0, 0, 0, 0, 0, 0}},
            {"ILOSC", {24, 0, 0, 0, 0, 0, 0}},
            {"SZ", {28, 28, 28, 28, 18, 18, 18}}}}},
         {}},
        {"open supplier orders: what is still to come, overdue on day 0, drafts not",
         [](World &w, TAppMapa &) {
             // Of 10 ordered 4 have arrived, so 6 come on day 3. With the overdue 2 on day 0,
             // stock goes 6, then 12, and the demand of 10 leaves 2.
             w.supplierOrder(2, "R1", 10, 4, 3);
             w.supplierOrder(2, "R1", 2, 0, -1);
             w.supplierOrder(1, "R1", 50, 0, 2);
         },
         {{"R1",
           7,
           0,
           {{"PD", {2, 0, 0, 6, 0, 0, 0}},
            {"SZ", {6, 6, 6, 12, 2, 2, 2}},
            {"PN", kNothing},
            {"PP", kNothing},
            {"ILOSC", kNothing}}}},
         {}},
        {"deliveries off: none counted",
         [](World &w, TAppMapa &a) {
             // The 6 still to come would bring stock to exactly the 10 demanded; with deliveries
             // off the need of 6 stays.
             w.supplierOrder(2, "R1", 10, 4, 3);
             a[QStringLiteral("USE_PD")] = QStringLiteral("0");
         },
         {{"R1", 7, 0, {{"PD", kNothing}, {"ILOSC", {0, 0, 0, 0, 6, 0, 0}}}}},
         {}},
        {"reserved stock is stock: R2's demand counted once",
         [](World &w, TAppMapa &) {
             // The reservation equals the 60 that S's order consumes. Taking it off the stock as
             // well would start R2 at 40 and leave it 20 short on day 1.
             exec(QStringLiteral("UPDATE STANY SET ILOSC_REZ = 60 WHERE FK_PRD = %1").arg(w.id("R2")));
         },
         {{"R2", 7, 0, {{"PB", {0, 60, 0, 0, 0, 0, 0}}, {"SZ", {100, 40, 40, 40, 40, 40, 40}}, {"PP", kNothing}}}},
         {}},
        {"stock of W1 unticked: R1 starts empty",
         [](World &w, TAppMapa &a) { a[QStringLiteral("MGZ_ID_LIST_STN")] = w.w2; },
         {{"R1", 7, 0, {{"SZ", kNothing}, {"PN", {0, 0, 0, 0, 10, 0, 0}}}},
          {"R2", 7, 0, {{"SZ", {100, 40, 40, 40, 40, 40, 40}}}}},
         {}},
        {"stock off: every item starts empty",
         [](World &, TAppMapa &a) { a[QStringLiteral("USE_SZ")] = QStringLiteral("0"); },
         {{"R2", 7, 0, {{"PN", {0, 60, 0, 0, 0, 0, 0}}}}},
         {}},
        {"unplanned orders unticked: S's item dropped, R2 not planned",
         [](World &, TAppMapa &a) { a[QStringLiteral("ZPRPZ_STATUS_NIEZAPLANOWANE")] = QStringLiteral("0"); },
         {{"R1", 7, 0, {{"PB", {0, 0, 0, 0, 10, 0, 0}}}}, {"S", 7, 0, {{"PB", {0, 0, 0, 0, 20, 0, 0}}}}},
         {"R2", "P"}},
        {"an item without a production order (state -1) passes whatever states are ticked",
         [](World &w, TAppMapa &a) {
             for (const char *key :
                  {"ZPRPZ_STATUS_NIEZAPLANOWANE", "ZPRPZ_STATUS_ZAPLANOWANE", "ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA"})
                 a[QLatin1String(key)] = QStringLiteral("0");
             // This item has no production order to take a start or end from, so the demand is
             // dated by the customer order, due on day 3. There 7 meet a stock of 4 and 3 are
             // missing.
             a[QStringLiteral("END_DATE_TYPE")] = QStringLiteral("2");
             w.consume(w.item(QStringLiteral("NULL"), w.recipeP, 0, 7, w.customerOrder(true, 3)), w.recipeP, "R1", 7);
         },
         {{"R1", 7, 0, {{"PB", {0, 0, 0, 7, 0, 0, 0}}, {"PN", {0, 0, 0, 3, 0, 0, 0}}}}},
         {"S", "R2", "P"}},
        {"only approved customer orders: an item made for a draft is no demand",
         [](World &w, TAppMapa &) {
             // The item belongs to P's order and has a ticked status, so only the draft customer
             // order keeps its 30 out; counted, day 4 would show 40.
             w.consume(w.item(w.orderP, w.recipeP, 1, 5, w.customerOrder(false, 3)), w.recipeP, "R1", 30);
         },
         {{"R1", 7, 0, {{"PB", {0, 0, 0, 0, 10, 0, 0}}, {"PP", {0, 0, 0, 0, 6, 0, 0}}}}},
         {"P"}},
        {"two consumption rows of one product on one day add up",
         [](World &w, TAppMapa &) { w.consume(w.itemP, w.recipeP, "R1", 2.5); },
         {{"R1", 7, 0, {{"PB", {0, 0, 0, 0, 12.5, 0, 0}}, {"PN", {0, 0, 0, 0, 8.5, 0, 0}}}}},
         {}},
        {"demand after the horizon is not read; demand before it counts on day 0",
         [](World &w, TAppMapa &) {
             // Ends on day 9, past the last day of the horizon, so its 3 appear nowhere. The next
             // order ended three days before today, and its 1 lowers stock from 4 to 3 on day 0.
             w.consume(w.item(w.order(1, 8, 9), w.recipeP, 1, 1), w.recipeP, "R1", 3);
             w.consume(w.item(w.order(1, -4, -3), w.recipeP, 1, 1), w.recipeP, "R1", 1);
         },
         {{"R1", 7, 0, {{"PB", {1, 0, 0, 0, 10, 0, 0}}, {"SZ", {3, 3, 3, 3, 0, 0, 0}}}}},
         {}},
    };
    for (const WorkedCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since the changes are written to the database. The cases
        // share one login, but the answers name only this world's warehouses and the reads ask for
        // its products.
        World w;
        TAppMapa answers = w.answers();
        c.change(w, answers);
        // Without a successful run the figures would mean nothing, so a failure here ends the
        // whole test and the remaining cases do not run.
        ASSERT_EQ(run(w, answers), 1);
        for (const Figures &f : c.expected)
            expectFigures(loginId, w, f);
        for (const char *product : c.unplanned)
            EXPECT_TRUE(storedRows(loginId, w.id(product)).empty()) << product;
    }
}

// Calls SetParameters alone, without planning, and reads the settings back through the getters.
// The cases pin the fallbacks: a missing date type gives 0 while an unknown one gives 1, a missing
// list gives -1, and a switch is on only for the text 1, so "true" leaves it off.
TEST_F(MrpDatabaseRun, DialogSettingsReachTheRun)
{
    World w;
    const struct
    {
        const char *name;
        TAppMapa answers;
        int endDateType;
        bool usePP, debug;
        const char *demandWarehouses;
    } cases[] = {
        {"nothing but the dates",
         {{QStringLiteral("DATE_FROM"), QStringLiteral("2027-03-01")},
          {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-07")}},
         0,
         false,
         false,
         "-1"},
        {"type 2, switches exactly on 1",
         {{QStringLiteral("DATE_FROM"), QStringLiteral("2027-03-01")},
          {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-07")},
          {QStringLiteral("END_DATE_TYPE"), QStringLiteral("2")},
          {QStringLiteral("USE_PP"), QStringLiteral("1")},
          {QStringLiteral("DEBUG"), QStringLiteral("true")},
          {QStringLiteral("MGZ_ID_LIST_ZPT"), QStringLiteral("3,4")}},
         2,
         true,
         false,
         "3,4"},
        {"type -1",
         {{QStringLiteral("DATE_FROM"), QStringLiteral("2027-03-01")},
          {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-07")},
          {QStringLiteral("END_DATE_TYPE"), QStringLiteral("-1")},
          {QStringLiteral("DEBUG"), QStringLiteral("1")}},
         1,
         false,
         true,
         "-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialog().values = c.answers;
        dialog().result = 1;
        TestRun r;
        ASSERT_EQ(r.SetParameters(), 1);
        EXPECT_EQ(r.GetEndDateType(), c.endDateType);
        EXPECT_EQ(r.GetUsePP(), c.usePP);
        EXPECT_EQ(r.GetDebug(), c.debug);
        EXPECT_EQ(r.GetMgzIdListZpt(), QLatin1String(c.demandWarehouses));
        // No case supplies a stock warehouse list, so this is the fallback in each of them.
        EXPECT_EQ(r.GetMgzIdListStn(), QStringLiteral("-1"));
        EXPECT_EQ(r.GetDateFrom(), QDate(2027, 3, 1));
        EXPECT_EQ(r.GetDateTo(), QDate(2027, 3, 7));
    }
}

// A good run first stores rows for the login; each failing run under the same login must then
// leave them as they were.
TEST_F(MrpDatabaseRun, FailingStepsStoreNothingAndKeepTheEarlierResults)
{
    World w;
    const TAppMapa good = w.answers();
    ASSERT_EQ(run(w, good), 1);
    const std::size_t stored = storedRows(loginId, w.id("R1")).size();
    ASSERT_EQ(stored, 7u);

    // A cancelled dialog or an unreadable date ends with -100. Answers that leave no demand end
    // with -200: the orders are all in W1, and under date type 2 P's customer order is due on day
    // 10, after the horizon's end on day 6.
    const struct
    {
        const char *name;
        std::function<void(TAppMapa &)> change;
        int dialogResult;
        int result;
    } cases[] = {
        {"cancelled dialog", [](TAppMapa &) {}, 0, -100},
        {"unreadable date", [](TAppMapa &a) { a[QStringLiteral("DATE_TO")] = QStringLiteral("31.02.x"); }, 1, -100},
        {"demand warehouse unticked", [&](TAppMapa &a) { a[QStringLiteral("MGZ_ID_LIST_ZPT")] = w.w2; }, 1, -200},
        {"no warehouse ticked", [](TAppMapa &a) { a.erase(QStringLiteral("MGZ_ID_LIST_ZPT")); }, 1, -200},
        // Text that is no list of warehouse numbers changes nothing of what the statement does.
        {"a warehouse list carrying a condition",
         [&](TAppMapa &a) { a[QStringLiteral("MGZ_ID_LIST_ZPT")] = w.w2 + QStringLiteral(") OR (1 = 1"); }, 1, -200},
        {"no demand in the horizon", [](TAppMapa &a) { a[QStringLiteral("END_DATE_TYPE")] = QStringLiteral("2"); }, 1,
         -200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TAppMapa answers = good;
        answers[QStringLiteral("SETTLED")] = QStringLiteral("x");
        c.change(answers);
        // A different stock warehouse would change the stored figures if anything were stored.
        answers[QStringLiteral("MGZ_ID_LIST_STN")] = w.w2;
        dialog().values = answers;
        dialog().result = c.dialogResult;
        TestRun r;
        EXPECT_EQ(r.Process(), c.result);
        const std::vector<StoredRow> rows = storedRows(loginId, w.id("R1"));
        ASSERT_EQ(rows.size(), stored);
        // The count alone could not reveal a rewrite, as a new run would also store seven rows. R1
        // has stock only in W1, so with W2 alone it would start at 0 instead of 4.
        EXPECT_EQ(rows[0].SZ, 4);
    }
}

TEST_F(MrpDatabaseRun, ARunReplacesOnlyItsLoginsRows)
{
    World w;
    ASSERT_EQ(run(w, w.answers()), 1);
    const int first = loginId;
    // The same run again under the same login must leave 7 rows and not 14, so the earlier ones
    // have to be deleted before the new ones are stored.
    ASSERT_EQ(run(w, w.answers()), 1);
    EXPECT_EQ(storedRows(first, w.id("R1")).size(), 7u);

    // Far enough from the counter in SetUp not to meet an id given to another test here.
    const int other = loginId + 500;
    login(other);
    // Two days of lead time make the second login's result 9 rows, which tells it apart from the
    // first login's 7 for the same product.
    w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 2"));
    ASSERT_EQ(run(w, w.answers()), 1);
    EXPECT_EQ(storedRows(other, w.id("R1")).size(), 9u);
    EXPECT_EQ(storedRows(first, w.id("R1")).size(), 7u);
    login(first);
}

}   // namespace
