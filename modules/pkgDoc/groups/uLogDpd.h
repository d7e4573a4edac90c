// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpd: the logic of document parties (MI_DPD, table DOKUMENTY_PODMIOTY), the roles a group
// names. Fixed data: no checks of their own, only the key generator.

#include "uLog.h"

class LogDpd : public TLog
{
public:
    LogDpd();

    QString NewPKValue() override;
};
