// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZln: production orders of products made on objects (ZLECENIA, MI_ZLN). Adding an order asks
// for its product first. The named function Zln_Planuj plans an order of status 0: the database's
// P_ZLN_PLANUJ tests the status, generates the order's time slots and sets status 1 in one
// transaction, so that a failed generation leaves the order unplanned and two workstations cannot
// both generate.

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogZln : public TLog
{
public:
    // Enters Zln_Planuj into the registry's named functions (a function of that name stays).
    LogZln();
    ~LogZln() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The product list in choose mode; a chosen product presets FK_ZLN_WRB of the new order's form
    // (its result), a cancelled choice gives 0 and opens nothing.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Plans the order "ZLECENIE::ID": 0 (also for no key); -301, shown, when the order is missing or
    // its status is not 0, and the procedure does not run. A refusal of the procedure is shown by
    // the procedure call.
    QVariant Zln_Planuj(TvynParametry *parametry);

private:
    bool m_funkcja = false;
};
