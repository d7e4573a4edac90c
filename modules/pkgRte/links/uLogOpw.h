// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOpw: the predecessor links of stages (OPERACJE_POWIAZANIA, MI_OPW). A link names both its
// stages directly (the stage chart, a drop on the stage list) or its predecessor is chosen among the
// stages the database offers for the stage; the database refuses a link that would close a cycle.

#include "uLog.h"

class LogOpw : public TLog
{
public:
    LogOpw();

    QString NewPKValue() override;
    // params "ID_TOP" and "ID_TOP_POPRZEDNIK" both above 0: that link; else the predecessor chosen
    // in the stage choice list. The new key, 0 when nothing was chosen, or the save's refusal.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
