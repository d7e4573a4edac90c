// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSpc: the staff of service orders (SERWIS_PRACOWNICY, MI_SPC): one employee for one activity
// of one order. A row is added by choosing an active employee, then one of the order's own
// activities.

#include "uLog.h"

class LogSpc : public TLog
{
public:
    LogSpc();

    QString NewPKValue() override;
    // The values carry the order (FK_SPC_SRW); the chosen employee and activity complete them and the
    // row is inserted: its key, or 0 without an order or when a choice is cancelled.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
