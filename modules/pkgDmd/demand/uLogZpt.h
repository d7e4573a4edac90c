// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the material demand (MI_ZPT), without a record: hook 0 puts a demanded product on a
// new supplier order, hook 1 deletes the current login's demand.

#include "uLog.h"

class LogZpt : public TLog
{
public:
    LogZpt();
    QString NewPKValue() override;
    // The document register's and the receipt lines' records and the two procedures of the order,
    // nothing else; the base is not called.
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    // The order dialog, then in a transaction of a back-end of its own the header form of a supplier
    // order and the ordering procedure, committed only on its positive result; then the order's lines
    // for confirmation, kept (P_DEW_0TO1) or deleted (P_DEW_USUN). The order's key; 0 when the dialog
    // was cancelled, the form's answer when it was.
    int Zamowienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UsunZapotrzebowanie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};

// The ordering procedure's inputs from the dialog's values, the order, the product and the login.
TAppMapa WejscieZamowienia(const TAppMapa &dialog, int dokument, int produkt, int login);
