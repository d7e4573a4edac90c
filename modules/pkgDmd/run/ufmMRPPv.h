// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMRPPv (PV_MRP over V_MRP_WYNIKI, MI_MWN), " · MRP · ": the stored MRP results of the current
// login by product and day, the gross requirement and the demand in the data area, the deliveries,
// receipts and stock and the product's data as filters. The period comes only from the parameters
// DATE_FROM and DATE_TO; "Parametry" starts a new run.

#include "uxfmPivot.h"

class TfmMRPPv : public TxfmPivot
{
    Q_OBJECT

public:
    TfmMRPPv(int sqlIndex, int unused, TAppMapa *params, QWidget *owner);
    TfmMRPPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMRPPv() override;

    void AfterCreate() override;
    // Hook 0 of the MRP logic: the whole run, which shows its own results.
    void sbEdytujParametryClick();

    QToolButton *sbEdytujParametry = nullptr;

private:
    void zbudujPrzycisk();
};
