// SPDX-License-Identifier: GPL-3.0-or-later
// The run's steps in their order with their step codes, the period count, the tables built from
// the schedule and items planned each on its own.
#include "Umrp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A run whose steps answer what the test sets and record their calls.
class RecordingRun : public TMRP
{
public:
    // Answer per step name; a step without an entry answers 1, which counts as success.
    std::map<std::string, int> answers;
    std::vector<std::string> calls;
    // Demand per key: period and quantity; CreateMPS fills the schedule with it.
    std::vector<std::pair<TMRPProductId, std::pair<int, double>>> demand;
    // Both ends count as periods, so these defaults give 7 of them, numbered 0 to 6, across the
    // turn of the year.
    QDate from{2026, 12, 30};
    QDate to{2027, 1, 5};
    // Drives all six Use flags together.
    bool switches = true;
    // Reaches the tables only through SetLT, so it has no effect while the switches are off.
    int leadTime = 0;

    // Picks the calls that begin with "Set", leaving out SetParameters, which runs whatever the
    // switches say.
    std::vector<std::string> setterCalls() const
    {
        std::vector<std::string> setters;
        for (const std::string &c : calls)
            if (c.rfind("Set", 0) == 0 && c != "SetParameters")
                setters.push_back(c);
        return setters;
    }

protected:
    // The call is recorded before the answer is looked up, so a failing step is itself the last
    // entry in the record.
    int step(const std::string &name)
    {
        calls.push_back(name);
        const auto found = answers.find(name);
        return found == answers.end() ? 1 : found->second;
    }
    // The dates and switches have to be set here, in the first step: the period count comes from
    // the dates, and CreateMPS already reads it.
    int SetParameters() override
    {
        DateFrom = from;
        DateTo = to;
        UseSZ = UseZZ = UseMOQ = UseFOQ = UseLT = UsePD = switches;
        return step("SetParameters");
    }
    int CreateMPS() override
    {
        // The length comes first because SetLength wipes all demand and periods outside the
        // current length are refused. Entries with the same key and period add up.
        MPS.SetLength(Periods);
        for (const auto &[key, cell] : demand)
            MPS.UpdateProductDemand(key, cell.first, cell.second);
        return step("CreateMPS");
    }
    int SetSZ() override { return step("SetSZ"); }
    int SetZZ() override { return step("SetZZ"); }
    int SetMOQ() override { return step("SetMOQ"); }
    int SetFOQ() override { return step("SetFOQ"); }
    int SetLT() override
    {
        // The tables already exist when the setters run, having been built from the schedule after
        // CreateMPS. Setting the lead time also changes each table's number of lead columns.
        for (TMRPProductTable &table : ProductTables)
            table.SetLT(leadTime);
        return step("SetLT");
    }
    int SetPD() override { return step("SetPD"); }
    int SaveResults() override { return step("SaveResults"); }
    int ShowResults() override { return step("ShowResults"); }
};

// The expected order of a full run. Building and calculating the tables are not recorded, as the
// class overrides neither.
const std::vector<std::string> kAllSteps{"SetParameters", "CreateMPS", "SetSZ", "SetZZ",       "SetMOQ",
                                         "SetFOQ",        "SetLT",     "SetPD", "SaveResults", "ShowResults"};

// The list includes the named step, matching a record that ends with the step that failed.
std::vector<std::string> stepsUpTo(const std::string &last)
{
    std::vector<std::string> steps;
    for (const std::string &s : kAllSteps) {
        steps.push_back(s);
        if (s == last)
            break;
    }
    return steps;
}

TEST(MrpRun, AnswersTheFailingStepsCodeAndRunsNothingAfterIt)
{
    // Zero and negative answers both stop the run, and the result is the step's own code, not its
    // answer. The setters share -400. A positive answer of ShowResults is passed on unchanged, as
    // the 7 shows.
    const struct
    {
        const char *step;
        int answer;
        int result;
    } cases[] = {
        {"SetParameters", 0, -100}, {"CreateMPS", -1, -200},  {"SetSZ", 0, -400},       {"SetMOQ", -5, -400},
        {"SetPD", -2, -400},        {"SaveResults", 0, -600}, {"ShowResults", 0, -700}, {"ShowResults", -3, -700},
        {"ShowResults", 7, 7},      {"ShowResults", 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.step) + " answering " + std::to_string(c.answer));
        RecordingRun run;
        run.demand = {{TMRPProductId(1, 0), {0, 1.0}}};
        run.answers[c.step] = c.answer;
        EXPECT_EQ(run.Process(), c.result);
        EXPECT_EQ(run.calls, stepsUpTo(c.step));
    }
}

TEST(MrpRun, SwitchesOffCallNoSetterAndPlanWithZeroParameters)
{
    RecordingRun run;
    run.switches = false;
    // A lead time of 4 would add four lead columns and move the release. With the switches off the
    // result keeps 7 columns and the 3 is released in period 2, where it is needed.
    run.leadTime = 4;
    run.demand = {{TMRPProductId(1, 0), {2, 3.0}}};
    EXPECT_EQ(run.Process(), 1);
    EXPECT_TRUE(run.setterCalls().empty());
    ASSERT_EQ(run.GetProductTables().size(), 1u);
    const TMRPProductTable &table = run.GetProductTables().front();
    EXPECT_EQ(table.GetLT(), 0);
    EXPECT_TRUE(table.IsRawMaterial());
    EXPECT_EQ(table.GetResults(), (std::vector<double>{0, 0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(run.SetAdditionalParameters(), 1);
}

TEST(MrpRun, CountsWholeDaysWithoutSign)
{
    // The count is the distance in days without its sign, plus one: from the 30th back to the 27th
    // is 3 + 1 = 4. The last case crosses 29 February of a leap year.
    const struct
    {
        QDate from, to;
        int periods;
    } cases[] = {
        {{2026, 12, 30}, {2026, 12, 30}, 1},
        {{2026, 12, 30}, {2026, 12, 27}, 4},
        {{2026, 12, 30}, {2027, 1, 5}, 7},
        {{2024, 2, 28}, {2024, 3, 1}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " .. " + c.to.toString().toStdString());
        RecordingRun run;
        run.from = c.from;
        run.to = c.to;
        run.demand = {{TMRPProductId(1, 0), {0, 1.0}}};
        EXPECT_EQ(run.Process(), 1);
        EXPECT_EQ(run.GetPeriods(), c.periods);
        EXPECT_EQ(run.GetMPS().GetLength(), c.periods);
        EXPECT_EQ(run.GetProductTables().front().PeriodCount(), c.periods);
    }
}

TEST(MrpRun, BuildsOneTablePerKeyInKeyOrderWithTheScheduledDemand)
{
    RecordingRun run;
    // Keys arrive unsorted, and 5/1 comes twice for period 0, so its 2.0 and 0.5 must end up as
    // 2.5 in a single table.
    run.demand = {{TMRPProductId(5, 2), {1, 4.0}},
                  {TMRPProductId(5, 1), {0, 2.0}},
                  {TMRPProductId(3, 0), {6, 1.5}},
                  {TMRPProductId(5, 1), {0, 0.5}}};
    ASSERT_EQ(run.Process(), 1);
    const auto &tables = run.GetProductTables();
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].GetId(), TMRPProductId(3, 0));
    EXPECT_EQ(tables[1].GetId(), TMRPProductId(5, 1));
    EXPECT_EQ(tables[2].GetId(), TMRPProductId(5, 2));
    // The lead time is 0 here, so there are no lead columns and the index equals the period.
    EXPECT_EQ(tables[0].GetResults2()[6].PB, 1.5);
    EXPECT_EQ(tables[1].GetResults2()[0].PB, 2.5);
    EXPECT_EQ(tables[2].GetResults2()[1].PB, 4.0);
}

TEST(MrpRun, AnEmptyScheduleStillSavesAndShows)
{
    // With no demand there are no tables, but each step is still called and the result is still
    // success.
    RecordingRun run;
    EXPECT_EQ(run.Process(), 1);
    EXPECT_TRUE(run.GetProductTables().empty());
    EXPECT_EQ(run.CalculateProducts(), 1);
    EXPECT_EQ(run.calls, kAllSteps);
}

TEST(MrpRun, PlansTheItemsOfOneStructureEachOnItsOwn)
{
    // S is made of R; S's own release never becomes R's requirement.
    const TMRPProductId s(2, 0);
    const TMRPProductId r(3, 0);
    RecordingRun run;
    // Two lead columns precede the 7 periods, so period p is combined column p + 2. Demand of 20
    // in period 4 is released in column 4, and demand of 60 in period 1 in column 1, before the
    // horizon starts.
    run.leadTime = 2;
    run.demand = {{s, {4, 20.0}}, {r, {1, 60.0}}};
    ASSERT_EQ(run.Process(), 1);
    const auto &tables = run.GetProductTables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].GetResults(), (std::vector<double>{0, 0, 0, 0, 20, 0, 0, 0, 0}));
    EXPECT_EQ(tables[1].GetResults(), (std::vector<double>{0, 60, 0, 0, 0, 0, 0, 0, 0}));
    // The only requirement in R's table is its own 60 in column 3; the 20 released for S in column
    // 4 must not show up.
    const auto rColumns = tables[1].GetResults2();
    for (std::size_t i = 0; i < rColumns.size(); ++i)
        EXPECT_EQ(rColumns[i].PB, i == 3 ? 60.0 : 0.0) << "combined column " << i;
}

}   // namespace
