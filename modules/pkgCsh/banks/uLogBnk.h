// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogBnk: the logic of banks (BANKI, MI_BNK), the base operations with keys from G_BNK_ID; no checks
// of its own (the table layer refuses an empty code). Rights: UPR_FNN_EWD.

#include "uLog.h"

class LogBnk : public TLog
{
public:
    LogBnk();

    QString NewPKValue() override;
};
