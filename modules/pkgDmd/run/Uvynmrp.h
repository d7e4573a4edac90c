// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MRP run bound to the database: the run's parameters from the dialog DI_MRPINPUT, the schedule
// from the demand view, the per-item parameters, deliveries and planned production read in one
// grouped statement each, the results stored for the login in one transaction and shown in the
// result pivot.

#include "Umrp.h"

#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

class TvynDbTech;

// Set by the plug-in's list and pivot creators while they build a frame: no result pivot is opened
// meanwhile.
extern bool FrameCreationInProgress;

// One stored row of MRP_WYNIKI as it is handed to the insert.
struct TMrpResultRow
{
    int ProductId = 0;
    QDate Day;
    double ILOSC = 0;
    double PB = 0;
    double PD = 0;
    double SZ = 0;
    double PP = 0;
    double PN = 0;
};

// The rows of one planned item: one per day from dateFrom - LT to the horizon's last day; the planned
// release unchanged, the other figures 0 below one ten-millionth, every number as its 15-digit text
// reads back.
std::vector<TMrpResultRow> MrpResultRows(const TMRPProductTable &table, const QDate &dateFrom);
// The same of the lead columns and the horizon's in one sequence.
std::vector<TMrpResultRow> MrpResultRows(int productId, int leadTime,
                                         const std::vector<TMRPProductTableColumn> &columns, const QDate &dateFrom);

class TvynMRP : public TMRP
{
public:
    TvynMRP() = default;

    int SetAdditionalParameters() override;

    int GetEndDateType() const { return EndDateType; }
    bool GetUsePP() const { return UsePP; }
    bool GetDebug() const { return Debug; }
    QString GetMgzIdListZpt() const { return MgzIdListZpt; }
    QString GetMgzIdListStn() const { return MgzIdListStn; }
    // The folder of the debug files.
    static QString DebugFolder();

protected:
    int SetParameters() override;
    int CreateMPS() override;
    int SetSZ() override;
    int SetZZ() override;
    int SetMOQ() override;
    int SetFOQ() override;
    int SetLT() override;
    int SetPD() override;
    int SaveResults() override;
    int ShowResults() override;
    virtual int SetPP();

    int EndDateType = 1;
    bool StatusUnplanned = true;
    bool StatusPlanned = true;
    bool StatusStarted = true;
    bool OrderDraft = true;
    bool OrderApproved = true;
    bool UsePP = false;
    QString MgzIdListZpt;
    QString MgzIdListStn;
    bool Debug = false;

private:
    // The table of a planned product, null for a product not planned.
    TMRPProductTable *tableOf(int productId);
    // One column of PRODUKTY for every planned product; -1 when the read failed.
    int loadProductColumn(const QString &column, const std::function<void(TMRPProductTable &, double)> &apply);
    // Receipts of the view (MI_MPLDS or MI_MPLPR) dated within the conditions, added to the tables.
    int loadReceipts(int identifier, bool fromDateFrom);
    int storeRows(TvynDbTech *tech);
    void writeDebugFiles() const;

    std::unordered_map<int, std::size_t> m_tableIndex;
};
