// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogJm: the logic of units of measure (JM, MI_JM), keys from G_JM_ID; validation, messages and the
// protection of system rows are the base's. Rights: UPR_MGZ (the warehouse).

#include "uLog.h"

class LogJm : public TLog
{
public:
    LogJm();

    QString NewPKValue() override;
};
