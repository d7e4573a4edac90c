// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGcnGr: the price groups of a product group, rows of GRUPY_CENOWE_ASORTYMENTU registered at
// MI_GCNGR: its add and edit open the form of MI_GCNGR (not that of its table's identifier MI_GCNAS),
// which saves through this object; what AKTUALIZUJ carries to the products is the database's work.
// Rights: UPR_SPR_CNN.

#include "uLog.h"

class LogGcnGr : public TLog
{
public:
    LogGcnGr();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
