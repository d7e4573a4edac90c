// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWlt: the logic of currencies (WALUTY, MI_WLT), keys from G_WLT_ID; validation, messages and
// the protection of system rows are the base's. Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

class LogWlt : public TLog
{
public:
    LogWlt();

    QString NewPKValue() override;
};
