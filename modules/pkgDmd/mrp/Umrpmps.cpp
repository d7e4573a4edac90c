// SPDX-License-Identifier: GPL-3.0-or-later
#include "Umrpmps.h"

#include "Convert.h"
#include "Umrpproducttable.h"

#include <QStringList>

#include <algorithm>

namespace {

// Keeps a map from item to a row of per-period demand, where each row is exactly Length long. The
// adding methods refuse a row of another size and SetLength resizes the rows already there, so a
// valid period can index a row without a further check. Additions are rounded with mrpDecimal,
// while values that are set or inserted are stored as given. Lookups of an absent item give zero
// or an empty range and do not create it.
const TMRPMPS::Demand &mrpNoDemand()
{
    static const TMRPMPS::Demand none;
    return none;
}

}   // namespace

TMRPMPS::TMRPMPS(int length)
{
    SetLength(length);
}

void TMRPMPS::SetLength(int length)
{
    Length = length < 0 ? 0 : length;
    // Resizing keeps the figures of the periods that remain, so the clearing afterwards is what
    // leaves the whole schedule at zero.
    for (auto &entry : Products)
        entry.second.resize(static_cast<std::size_t>(Length));
    ClearAllProducts();
}

bool TMRPMPS::AddProduct(const TMRPProductId &key)
{
    // An item already present keeps its demand and the result is false; a new one starts with
    // Length zeros.
    return Products.try_emplace(key, static_cast<std::size_t>(Length), 0.0).second;
}

bool TMRPMPS::AddProduct(const TMRPProductId &key, const Demand &demand)
{
    if (demand.size() != static_cast<std::size_t>(Length))
        return false;
    return Products.try_emplace(key, demand).second;
}

bool TMRPMPS::UpdateProduct(const TMRPProductId &key, const Demand &demand)
{
    const auto found = Products.find(key);
    // An absent item takes the demand as its first row; a present one has it added period by
    // period, so 5 and 3 make 8.
    if (found == Products.end())
        return AddProduct(key, demand);
    if (demand.size() != static_cast<std::size_t>(Length))
        return false;
    for (std::size_t i = 0; i < demand.size(); ++i)
        found->second[i] = mrpDecimal(found->second[i] + demand[i]);
    return true;
}

bool TMRPMPS::DeleteProduct(const TMRPProductId &key)
{
    return Products.erase(key) > 0;
}

double TMRPMPS::GetProductDemand(const TMRPProductId &key, int period) const
{
    const auto found = Products.find(key);
    // Zero stands both for a missing item or period and for a stored zero, so the result can't
    // tell them apart.
    if (found == Products.end() || !validPeriod(period))
        return 0.0;
    return found->second[static_cast<std::size_t>(period)];
}

bool TMRPMPS::SetProductDemand(const TMRPProductId &key, int period, double value)
{
    const auto found = Products.find(key);
    if (found == Products.end() || !validPeriod(period))
        return false;
    found->second[static_cast<std::size_t>(period)] = value;
    return true;
}

bool TMRPMPS::UpdateProductDemand(const TMRPProductId &key, int period, double value)
{
    // Gives the existing row or a new zero row; the reference stays valid because nothing is
    // inserted after it.
    auto &demand = Products.try_emplace(key, static_cast<std::size_t>(Length), 0.0).first->second;
    if (!validPeriod(period))
        return false;
    double &cell = demand[static_cast<std::size_t>(period)];
    cell = mrpDecimal(cell + value);
    return true;
}

// For an absent item both Begin and End come from the same shared empty vector, so the pair forms
// a valid range that loops zero times.
const TMRPMPS::Demand &TMRPMPS::demandOf(const TMRPProductId &key) const
{
    const auto found = Products.find(key);
    return found == Products.end() ? mrpNoDemand() : found->second;
}

TMRPMPS::Demand::const_iterator TMRPMPS::Begin(const TMRPProductId &key) const
{
    return demandOf(key).begin();
}

TMRPMPS::Demand::const_iterator TMRPMPS::End(const TMRPProductId &key) const
{
    return demandOf(key).end();
}

void TMRPMPS::ClearProduct(const TMRPProductId &key)
{
    const auto found = Products.find(key);
    if (found != Products.end())
        std::fill(found->second.begin(), found->second.end(), 0.0);
}

void TMRPMPS::ClearAllProducts()
{
    for (auto &entry : Products)
        std::fill(entry.second.begin(), entry.second.end(), 0.0);
}

void TMRPMPS::DebugPrint(QStringList *lines) const
{
    if (!lines)
        return;
    lines->clear();
    for (const auto &[key, demand] : Products) {
        lines->append(QStringLiteral("PRD: -- ") + QString::number(key.ProductId) + QStringLiteral(" -- BOM: -- ")
                      + QString::number(key.BomId) + QStringLiteral(" --"));
        QString values;
        for (const double value : demand)
            values += vyn::rtl::FloatToStr(value) + QLatin1Char('\t');
        lines->append(values);
    }
}
