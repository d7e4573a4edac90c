// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLgw: the logic of login records (LOGOWANIA, MI_LGW). The main window drives it through the
// operation slots: 0 CzyMoznaLogowac opens this run's login record when the window is first shown,
// 1 Wyloguj stamps its logout with the server's time when the window closes, 2 SprawdzDaty
// compares the server's, the local and the last login's dates while the window is being created.

#include "uLog.h"

class LogLgw : public TLog
{
public:
    LogLgw();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;

    int CzyMoznaLogowac(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Wyloguj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SprawdzDaty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
