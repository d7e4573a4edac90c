// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPaw: the causes of failures (PRZYCZYNY_AWARII, MI_PAW). Adding, editing, cloning and
// deleting are the base's; a name may be empty or repeat.

#include "uLog.h"

class LogPaw : public TLog
{
public:
    LogPaw();

    QString NewPKValue() override;
};
