// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPwp: the positions of a document pattern (PISMA_WZORY_POZYCJE, MI_PWP). A position is made
// from a template item chosen in its list: the item's title and a copy of its current content (an
// item without content makes none); the database numbers it last. Operation 0 moves a position one
// place up (PI_DELTA -1) or down (1); -105 for a position that is gone.

#include "uLog.h"

class LogPwp : public TLog
{
public:
    LogPwp();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int ZmienLp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
