// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMcc: the logic of the features of an object group (MASZYNY_CECHY, MI_MCC). Every object of the
// group has one value per feature; the database keeps those value rows in step with the group.

#include "uLog.h"

class LogMcc : public TLog
{
public:
    LogMcc();

    QString NewPKValue() override;
};
