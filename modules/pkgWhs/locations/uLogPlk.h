// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPlk: the logic of products in storage locations (PRODUKTY_LOKALIZACJE, MI_PLK). Both ways
// of adding pick the location from the location list of the warehouse in "FK_LKL_MGZ"; picking
// none ends with 0 and no change. Published operations, called by position:
//     0 DodajWiele   the picked location for every product of "_@PK_LIST", one statement in a
//                    transaction of its own; no history rows

#include "uLog.h"

class LogPlk : public TLog
{
public:
    LogPlk();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int DodajWiele(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The key of the location the user picks in the warehouse of params; 0 or less for none.
    static int wybierzLokalizacje(TAppMapa *params, QWidget *owner);
};
