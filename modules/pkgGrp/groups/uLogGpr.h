// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGpr: the logic of product groups (GRUPA_PRODUKTOWA, MI_GPR), keys from P_GPR_ID. Adding inserts
// an empty group (the database makes it a new one) and opens its form on it; adding and editing run
// in a transaction of their own, so the group with everything entered in the form's dependent tabs
// is committed only when the form returns a positive result. Slot 0 generates the descriptions of
// the group's product instances, slot 1 switches the group's batch-consistency check off for good.

#include "uGrpLogTransakcji.h"

class LogGpr : public TGrpLogTransakcji
{
public:
    static constexpr int sGenerujOpisy = 0;
    static constexpr int sWylaczKontroleZgodnosciPartii = 1;

    LogGpr();

    QString NewPKValue() override;

private:
    int GenerujOpisy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int WylaczKontroleZgodnosciPartii(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
