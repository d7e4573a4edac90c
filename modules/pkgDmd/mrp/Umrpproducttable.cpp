// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umrpproducttable.h"

#include "Convert.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Plans one item period by period: the projected stock is carried forward, and where it would fall
// below the safety stock an order is sized, received in that period and released the lead time
// earlier. Releases that fall before the horizon go to the lead columns, which the results put in
// front of the horizon's. Negative parameters are raised to zero on entry, and requirements and
// receipts must be set before Process, which reads them from the columns.
double mrpNonNegative(double value)
{
    return value < 0.0 ? 0.0 : value;
}

// Counts are clamped before they become vector sizes; a negative one cast to size_t would ask for
// an enormous vector.
int mrpNonNegative(int value)
{
    return value < 0 ? 0 : value;
}

// The member pointer picks which figure of the column is printed, so one loop serves all the rows
// of DebugPrint.
QString mrpValueCells(const std::vector<TMRPProductTableColumn> &columns, double TMRPProductTableColumn::*field)
{
    QString text;
    for (const TMRPProductTableColumn &column : columns)
        text += vyn::rtl::FloatToStr(column.*field) + QLatin1Char('\t');
    return text;
}

}   // namespace

double mrpDecimal(double value)
{
    // Beyond a million the ninth decimal is past a double's precision: nothing to mend there.
    if (!(std::fabs(value) < 1e6))
        return value;
    // 0.1 + 0.2 gives 0.30000000000000004, which scales to about 300000000, rounds to that whole
    // number and divides back to 0.3. Without this, such residue could tip the comparison with the
    // safety stock.
    return std::nearbyint(value * 1e9) / 1e9;
}

TMRPProductTable::TMRPProductTable(int productId, int bomId, bool rawMaterial, int periods, double initialStock,
                                   double safetyStock, double minimumOrder, double orderMultiple, int leadTime)
    : TMRPProductTable(TMRPProductId(productId, bomId), rawMaterial, periods, initialStock, safetyStock, minimumOrder,
                       orderMultiple, leadTime)
{}

// Members are initialised in the order the class declares them, so LT must stay declared ahead of
// LeadColumns, whose size is taken from it.
TMRPProductTable::TMRPProductTable(const TMRPProductId &id, bool rawMaterial, int periods, double initialStock,
                                   double safetyStock, double minimumOrder, double orderMultiple, int leadTime)
    : Id(id),
      RawMaterial(rawMaterial),
      SZInit(mrpNonNegative(initialStock)),
      ZZ(mrpNonNegative(safetyStock)),
      MOQ(mrpNonNegative(minimumOrder)),
      FOQ(mrpNonNegative(orderMultiple)),
      LT(mrpNonNegative(leadTime)),
      Columns(static_cast<std::size_t>(mrpNonNegative(periods))),
      LeadColumns(static_cast<std::size_t>(LT))
{}

void TMRPProductTable::SetSZInitial(double value)
{
    SZInit = mrpNonNegative(value);
}

void TMRPProductTable::SetZZ(double value)
{
    ZZ = mrpNonNegative(value);
}

void TMRPProductTable::SetMOQ(double value)
{
    MOQ = mrpNonNegative(value);
}

void TMRPProductTable::SetFOQ(double value)
{
    FOQ = mrpNonNegative(value);
}

void TMRPProductTable::SetLT(int leadTime)
{
    LT = mrpNonNegative(leadTime);
    // The lead columns must number exactly LT for Process to place early releases; old contents
    // are dropped, and Process has to run again to fill them.
    LeadColumns.assign(static_cast<std::size_t>(LT), TMRPProductTableColumn());
}

double TMRPProductTable::SZ(int period) const
{
    // Lets Process ask for period i - 1 in the first period too, where the answer is the initial
    // stock.
    return period < 0 ? SZInit : Columns[static_cast<std::size_t>(period)].SZ;
}

bool TMRPProductTable::SetPB(double value, int period)
{
    if (!validPeriod(period))
        return false;
    Columns[static_cast<std::size_t>(period)].PB = value;
    return true;
}

bool TMRPProductTable::SetPB(const std::vector<double> &values)
{
    // A list of the wrong length is refused before anything is written, so the table is never half
    // updated.
    if (!fitsHorizon(values))
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        Columns[i].PB = values[i];
    return true;
}

bool TMRPProductTable::SetPD(double value, int period)
{
    if (!validPeriod(period))
        return false;
    Columns[static_cast<std::size_t>(period)].PD = value;
    return true;
}

bool TMRPProductTable::SetPD(const std::vector<double> &values)
{
    if (!fitsHorizon(values))
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        Columns[i].PD = values[i];
    return true;
}

bool TMRPProductTable::UpdatePD(double value, int period)
{
    if (!validPeriod(period))
        return false;
    TMRPProductTableColumn &column = Columns[static_cast<std::size_t>(period)];
    // Adds to the receipts already there, where SetPD replaces them.
    column.PD = mrpDecimal(column.PD + value);
    return true;
}

bool TMRPProductTable::UpdatePD(const std::vector<double> &values)
{
    if (!fitsHorizon(values))
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        Columns[i].PD = mrpDecimal(Columns[i].PD + values[i]);
    return true;
}

void TMRPProductTable::ClearTable()
{
    // Wipes the inputs PB and PD together with the results, so both must be set again before the
    // next Process.
    std::fill(Columns.begin(), Columns.end(), TMRPProductTableColumn());
}

void TMRPProductTable::ClearAll()
{
    SZInit = ZZ = MOQ = FOQ = 0.0;
    LT = 0;
    ClearTable();
}

double TMRPProductTable::CalculateOrderQuantity(double quantity) const
{
    // The minimum is applied first and the multiple second: for quantity 7, MOQ 10 and FOQ 4 the
    // order is 10, then 2.5 rounds up to 3 lots, giving 12.
    double order = quantity > MOQ ? quantity : MOQ;
    if (FOQ > 0.0)
        order = mrpDecimal(std::ceil(mrpDecimal(order / FOQ)) * FOQ);
    return order;
}

void TMRPProductTable::Process()
{
    for (TMRPProductTableColumn &lead : LeadColumns) {
        lead = TMRPProductTableColumn();
        // Nothing moves before the horizon, so each lead column shows the initial stock.
        lead.SZ = SZInit;
    }
    const int leadCount = static_cast<int>(LeadColumns.size());
    // Periods must go in ascending order, as each starts from the final stock of the one before,
    // planned receipt included.
    for (int i = 0; i < PeriodCount(); ++i) {
        TMRPProductTableColumn &column = Columns[static_cast<std::size_t>(i)];
        const double before = SZ(i - 1);
        const double stock = mrpDecimal(before + column.PD - column.PB);
        column.SZ = stock;
        // Stock exactly equal to the safety stock needs no order.
        if (!(stock < ZZ))
            continue;
        // With 5 in stock, PB 8, PD 0 and ZZ 2 the stock would be -3, so PN = 8 - 5 - 0 + 2 = 5.
        // At FOQ 4 and no minimum the order is 8 and the period closes at 5 + 0 + 8 - 8 = 5.
        column.PN = mrpDecimal(column.PB - before - column.PD + ZZ);
        const double order = CalculateOrderQuantity(column.PN);
        // With LT 2, period 3 releases in period 1, while period 0 gives -2 and lands in lead
        // column 2 - 2 = 0. Each period has its own release slot, so no order overwrites another
        // of the same run.
        const int release = i - LT;
        if (release >= 0)
            Columns[static_cast<std::size_t>(release)].PU = order;
        else if (leadCount + release >= 0)
            LeadColumns[static_cast<std::size_t>(leadCount + release)].PU = order;
        column.PP = order;
        column.SZ = mrpDecimal(before + column.PD + column.PP - column.PB);
    }
}

std::vector<double> TMRPProductTable::GetResults() const
{
    // Entry k belongs to period k minus the number of lead columns.
    std::vector<double> releases;
    releases.reserve(LeadColumns.size() + Columns.size());
    for (const TMRPProductTableColumn &column : LeadColumns)
        releases.push_back(column.PU);
    for (const TMRPProductTableColumn &column : Columns)
        releases.push_back(column.PU);
    return releases;
}

std::vector<TMRPProductTableColumn> TMRPProductTable::GetResults2() const
{
    std::vector<TMRPProductTableColumn> all(LeadColumns);
    all.insert(all.end(), Columns.begin(), Columns.end());
    return all;
}

void TMRPProductTable::DebugPrint(QStringList *lines) const
{
    if (!lines)
        return;
    using vyn::rtl::FloatToStr;
    lines->clear();
    const QString sep = QStringLiteral(" -- ");
    lines->append(QStringLiteral("PRD: -- ") + QString::number(Id.ProductId) + sep + QStringLiteral("BOM: -- ")
                  + QString::number(Id.BomId) + sep + QStringLiteral("RawMaterial: -- ")
                  + (RawMaterial ? QStringLiteral("true") : QStringLiteral("false")) + sep
                  + QStringLiteral("LEVEL: -- ") + QString::number(Level) + sep + QStringLiteral("SZInit: -- ")
                  + FloatToStr(SZInit) + sep + QStringLiteral("ZZ: -- ") + FloatToStr(ZZ) + sep
                  + QStringLiteral("MOQ: -- ") + FloatToStr(MOQ) + sep + QStringLiteral("FOQ: -- ") + FloatToStr(FOQ)
                  + sep + QStringLiteral("LT: -- ") + QString::number(LT) + sep);
    static const struct
    {
        const char *label;
        double TMRPProductTableColumn::*field;
    } fields[] = {
        {"PB:\t", &TMRPProductTableColumn::PB}, {"PD:\t", &TMRPProductTableColumn::PD},
        {"SZ:\t", &TMRPProductTableColumn::SZ}, {"PN:\t", &TMRPProductTableColumn::PN},
        {"PP:\t", &TMRPProductTableColumn::PP}, {"PU:\t", &TMRPProductTableColumn::PU},
    };
    // The bar in each line separates the lead columns from the horizon.
    for (const auto &f : fields)
        lines->append(QLatin1String(f.label) + mrpValueCells(LeadColumns, f.field) + QStringLiteral("|\t")
                      + mrpValueCells(Columns, f.field));
}
