// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogUst: the logic of the optional feature switches, the one row 1 of USTAWIENIA (MI_UST). Saves
// are TLog's; new keys from P_UST_ID. Rights: UPR_ADM_KNF (the configuration's) for every command.

#include "uLog.h"

class LogUst : public TLog
{
public:
    LogUst();

    QString NewPKValue() override;
};
