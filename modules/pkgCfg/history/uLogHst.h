// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogHst: the logic of the change history (MI_HST). Its rows are written by every logic object and
// only read here; new keys from P_HST_ID. Rights: UPR_QVR_HST (viewing the history) for every command.

#include "uLog.h"

class LogHst : public TLog
{
public:
    LogHst();

    QString NewPKValue() override;
};
