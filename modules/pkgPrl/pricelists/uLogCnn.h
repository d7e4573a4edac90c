// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCnn: the logic of price lists (CENNIKI, MI_CNN), the base operations with keys from G_CNN_ID.
// Rights: UPR_SPR_CNN.

#include "uLog.h"

class LogCnn : public TLog
{
public:
    LogCnn();

    QString NewPKValue() override;
};
