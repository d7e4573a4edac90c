// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTrs: the logic of routes (TRASY, MI_TRS), keys from G_TRS_ID. Adding runs in a transaction of
// its own: an empty route (without a code, so that two workstations may add at once) is inserted,
// its form opened on it, and the route with the stops entered meanwhile is committed only when the
// form returns a positive id; otherwise nothing stays. Slot 0 (PrzydzielajTrasy) answers 0.
// Rights: UPR_LGS.

#include "uLog.h"

class LogTrs : public TLog
{
public:
    static constexpr int sPrzydzielajTrasy = 0;

    LogTrs();

    QString NewPKValue() override;
    // The values (none: an empty route) saved as a new route without checks; its key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The route and stop tables, the stop view and the two ordering procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    int PrzydzielajTrasy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
