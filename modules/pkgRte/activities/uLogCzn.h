// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCzn: activities (CZYNNOSCI, MI_CZN), each optionally tied to an operation. Saved as the base
// saves them; codes need not be unique.

#include "uLog.h"

class LogCzn : public TLog
{
public:
    LogCzn();

    QString NewPKValue() override;
};
