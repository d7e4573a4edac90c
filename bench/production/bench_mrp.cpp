// SPDX-License-Identifier: GPL-3.0-or-later
// The MRP engine alone: 10,000 items over 365 daily periods with lead times of 0 to 30 days,
// safety stock, order sizes and random demand; the period tables built from the schedule, the
// parameters applied and every item planned.
#include "Umrp.h"

#include <benchmark/benchmark.h>

#include <random>
#include "BenchCalibration.h"

namespace {

constexpr int kItems = 10000;
constexpr int kDays = 365;

// A run whose schedule and parameters are made here instead of read.
class BenchRun : public TMRP
{
public:
    explicit BenchRun(const TMRPMPS &schedule) { MPS = schedule; }

    // The per-item parameters as the loaders would set them.
    void applyParameters()
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> lead(0, 30);
        std::uniform_int_distribution<int> size(0, 3);
        for (TMRPProductTable &table : ProductTables) {
            table.SetSZInitial(size(random) * 40.0);
            table.SetZZ(size(random) * 5.0);
            table.SetMOQ(size(random) * 25.0);
            table.SetFOQ(size(random) * 12.0);
            table.SetLT(lead(random));
        }
    }

protected:
    int SetParameters() override { return 1; }
    int CreateMPS() override { return 1; }
    int SetSZ() override { return 1; }
    int SetZZ() override { return 1; }
    int SetMOQ() override { return 1; }
    int SetFOQ() override { return 1; }
    int SetLT() override { return 1; }
    int SetPD() override { return 1; }
    int SaveResults() override { return 1; }
    int ShowResults() override { return 1; }
};

TMRPMPS randomSchedule()
{
    TMRPMPS mps(kDays);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> day(0, kDays - 1);
    std::uniform_int_distribution<int> quantity(1, 400);
    for (int item = 1; item <= kItems; ++item)
        for (int demand = 0; demand < 40; ++demand)
            mps.UpdateProductDemand(TMRPProductId(item, 0), day(random), quantity(random) / 4.0);
    return mps;
}

void BM_MrpEngineTenThousandItems(benchmark::State &state)
{
    const TMRPMPS schedule = randomSchedule();
    double released = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchRun run(schedule);
        state.ResumeTiming();
        run.PrepareProductTables();
        run.applyParameters();
        run.CalculateProducts();
        state.PauseTiming();
        released = 0;
        for (const TMRPProductTable &table : run.GetProductTables())
            for (const double release : table.GetResults())
                released += release;
        benchmark::DoNotOptimize(released);
        if (run.GetProductTables().size() != static_cast<std::size_t>(kItems) || released <= 0)
            state.SkipWithError("the run planned nothing");
        state.ResumeTiming();
    }
    state.counters["released"] = released;
}
BENCHMARK(BM_MrpEngineTenThousandItems)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}   // namespace

BENCHMARK_MAIN();
