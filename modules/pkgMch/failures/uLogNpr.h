// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogNpr: the repair log (NAPRAWY, MI_NPR): repairs of objects done by outside firms.
// Adding, editing, cloning and deleting are the base's; the database refuses a repair that names no
// object, employee or firm.

#include "uLog.h"

class LogNpr : public TLog
{
public:
    LogNpr();

    QString NewPKValue() override;
};
