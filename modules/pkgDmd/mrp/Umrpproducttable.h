// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The period table of one planned item: its parameters, one column per period of the horizon and
// as many lead columns before it as its lead time. Process nets the gross requirements against
// stock, receipts and safety stock, sizes the orders and offsets them by the lead time.

#include "Umrpproductid.h"
#include "Umrpproducttablecolumn.h"

#include <vector>

#include <QStringList>

// Quantities are rounded to nine decimal places after each computation, so sums of the
// database's four-decimal figures come out exact instead of carrying binary residue.
double mrpDecimal(double value);

class TMRPProductTable
{
public:
    TMRPProductTable(int productId, int bomId, bool rawMaterial, int periods, double initialStock, double safetyStock,
                     double minimumOrder, double orderMultiple, int leadTime);
    TMRPProductTable(const TMRPProductId &id, bool rawMaterial, int periods, double initialStock, double safetyStock,
                     double minimumOrder, double orderMultiple, int leadTime);

    int GetProductId() const { return Id.ProductId; }
    const TMRPProductId &GetId() const { return Id; }
    void SetSZInitial(double value);
    void SetZZ(double value);
    void SetMOQ(double value);
    void SetFOQ(double value);
    void SetLT(int leadTime);
    int GetLT() const { return LT; }
    double GetSZInitial() const { return SZInit; }
    double GetZZ() const { return ZZ; }
    double GetMOQ() const { return MOQ; }
    double GetFOQ() const { return FOQ; }
    bool IsRawMaterial() const { return RawMaterial; }
    int PeriodCount() const { return static_cast<int>(Columns.size()); }
    // Period -1 is the initial stock; otherwise 0 .. PeriodCount() - 1.
    double SZ(int period) const;

    bool SetPB(double value, int period);
    bool SetPB(const std::vector<double> &values);
    bool SetPD(double value, int period);
    bool SetPD(const std::vector<double> &values);
    bool UpdatePD(double value, int period);
    bool UpdatePD(const std::vector<double> &values);

    void ClearTable();
    void ClearAll();

    double CalculateOrderQuantity(double quantity) const;
    void Process();

    // The planned releases (or whole columns) of the lead columns followed by the horizon's.
    std::vector<double> GetResults() const;
    std::vector<TMRPProductTableColumn> GetResults2() const;
    void DebugPrint(QStringList *lines) const;

private:
    bool validPeriod(int period) const { return period >= 0 && period < PeriodCount(); }
    bool fitsHorizon(const std::vector<double> &values) const { return values.size() == Columns.size(); }

    TMRPProductId Id;
    bool RawMaterial = false;
    int Level = 0;
    double SZInit = 0.0;
    double ZZ = 0.0;
    double MOQ = 0.0;
    double FOQ = 0.0;
    int LT = 0;
    std::vector<TMRPProductTableColumn> Columns;
    std::vector<TMRPProductTableColumn> LeadColumns;
};
