// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abstract MRP run: its schedule, one period table per scheduled item and the planning steps
// in a fixed order. Reading parameters, demand and stock and storing and showing the results are
// a subclass's. Every item is planned on its own: no bill of materials is exploded.

#include "Umrpmps.h"
#include "Umrpproducttable.h"

#include <QDate>

#include <vector>

class TMRP
{
public:
    // Step codes of Process: the failing step's code replaces its own result.
    enum StepCode {
        ParametersFailed = -100,
        ScheduleFailed = -200,
        TablesFailed = -300,
        AdditionalParametersFailed = -400,
        CalculationFailed = -500,
        SaveFailed = -600,
        ShowFailed = -700,
    };

    TMRP() = default;
    virtual ~TMRP() = default;
    TMRP(const TMRP &) = delete;
    TMRP &operator=(const TMRP &) = delete;

    // The whole run: positive on success (the result of ShowResults), else a step code.
    int Process();
    // Periods = the whole days between the two dates, without sign, plus one.
    void PeriodCount();
    int PrepareProductTables();
    int CalculateProducts();

    virtual int SetAdditionalParameters();

    const std::vector<TMRPProductTable> &GetProductTables() const { return ProductTables; }
    const TMRPMPS &GetMPS() const { return MPS; }
    int GetPeriods() const { return Periods; }
    QDate GetDateFrom() const { return DateFrom; }
    QDate GetDateTo() const { return DateTo; }

protected:
    virtual int SetParameters() = 0;
    virtual int CreateMPS() = 0;
    virtual int SetSZ() = 0;
    virtual int SetZZ() = 0;
    virtual int SetMOQ() = 0;
    virtual int SetFOQ() = 0;
    virtual int SetLT() = 0;
    virtual int SetPD() = 0;
    virtual int SaveResults() = 0;
    virtual int ShowResults() = 0;

    TMRPMPS MPS;
    std::vector<TMRPProductTable> ProductTables;
    QDate DateFrom;
    QDate DateTo;
    int Periods = 0;
    bool UseSZ = true;
    bool UseZZ = true;
    bool UseMOQ = true;
    bool UseFOQ = true;
    bool UseLT = true;
    bool UsePD = true;
};
