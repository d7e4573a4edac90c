// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The master production schedule of one run: per planned item one gross requirement for each
// period 0 .. GetLength() - 1, the items in key order.

#include "Umrpproductid.h"

#include <map>
#include <vector>

#include <QStringList>

class TMRPMPS
{
public:
    using Demand = std::vector<double>;
    using Entries = std::map<TMRPProductId, Demand>;

    explicit TMRPMPS(int length = 0);

    // Resizes every entry to the length and clears every demand, also for the same length.
    void SetLength(int length);
    int GetLength() const { return Length; }

    bool AddProduct(const TMRPProductId &key);
    bool AddProduct(const TMRPProductId &key, const Demand &demand);
    bool UpdateProduct(const TMRPProductId &key, const Demand &demand);
    bool DeleteProduct(const TMRPProductId &key);

    double GetProductDemand(const TMRPProductId &key, int period) const;
    bool SetProductDemand(const TMRPProductId &key, int period, double value);
    // Adds to the period, making the key's row first when it is absent (kept even when the period
    // is not valid).
    bool UpdateProductDemand(const TMRPProductId &key, int period, double value);

    Entries::const_iterator Begin() const { return Products.begin(); }
    Entries::const_iterator End() const { return Products.end(); }
    Demand::const_iterator Begin(const TMRPProductId &key) const;
    Demand::const_iterator End(const TMRPProductId &key) const;

    void ClearProduct(const TMRPProductId &key);
    void ClearAllProducts();
    void DebugPrint(QStringList *lines) const;

private:
    bool validPeriod(int period) const { return period >= 0 && period < Length; }
    const Demand &demandOf(const TMRPProductId &key) const;

    int Length = 0;
    Entries Products;
};
