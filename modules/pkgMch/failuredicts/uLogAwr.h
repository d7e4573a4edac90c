// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAwr: the failure types (AWARIE, MI_AWR). Adding, editing, cloning and deleting are
// the base's; code and name may repeat.

#include "uLog.h"

class LogAwr : public TLog
{
public:
    LogAwr();

    QString NewPKValue() override;
};
