// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umrp.h"

#include <cstdlib>

// Runs one planning pass as a chain in which a step result of zero or less ends the run at once.
// The schedule has to exist before the period tables, since those copy its length and demand, and
// the parameter setters run before the calculation, which reads the tables as they stand.
int TMRP::Process()
{
    if (SetParameters() <= 0)
        return ParametersFailed;
    PeriodCount();
    if (CreateMPS() <= 0)
        return ScheduleFailed;
    if (PrepareProductTables() <= 0)
        return TablesFailed;
    if (SetAdditionalParameters() <= 0)
        return AdditionalParametersFailed;
    if (CalculateProducts() <= 0)
        return CalculationFailed;
    if (SaveResults() <= 0)
        return SaveFailed;
    const int shown = ShowResults();
    return shown <= 0 ? ShowFailed : shown;
}

void TMRP::PeriodCount()
{
    // With either date invalid the difference counts as 0, so Periods becomes 1; 1 to 7 March
    // gives 6 + 1 = 7.
    const qint64 days = DateFrom.isValid() && DateTo.isValid() ? DateFrom.daysTo(DateTo) : 0;
    Periods = static_cast<int>(std::llabs(days)) + 1;
}

int TMRP::PrepareProductTables()
{
    const int length = MPS.GetLength();
    ProductTables.reserve(ProductTables.size() + static_cast<std::size_t>(std::distance(MPS.Begin(), MPS.End())));
    for (auto entry = MPS.Begin(); entry != MPS.End(); ++entry) {
        TMRPProductTable &table = ProductTables.emplace_back(entry->first, true, length, 0.0, 0.0, 0.0, 0.0, 0);
        // The row is accepted because table and schedule row share the same length.
        table.SetPB(entry->second);
    }
    return 1;
}

int TMRP::CalculateProducts()
{
    for (TMRPProductTable &table : ProductTables)
        table.Process();
    return 1;
}

int TMRP::SetAdditionalParameters()
{
    using Step = int (TMRP::*)();
    const struct
    {
        bool on;
        Step step;
    } steps[] = {
        {UseSZ, &TMRP::SetSZ},   {UseZZ, &TMRP::SetZZ}, {UseMOQ, &TMRP::SetMOQ},
        {UseFOQ, &TMRP::SetFOQ}, {UseLT, &TMRP::SetLT}, {UsePD, &TMRP::SetPD},
    };
    // Stays 1 when each switch is off, which Process takes as success.
    int result = 1;
    for (const auto &s : steps) {
        if (!s.on)
            continue;
        result = (this->*s.step)();
        if (result <= 0)
            return result;
    }
    return result;
}
