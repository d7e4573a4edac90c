// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGdz: the groups of activities (GRUPY_DZIALAN, MI_GDZ). Adding, editing, cloning and deleting
// are the base's; a name may be empty or repeat.

#include "uLog.h"

class LogGdz : public TLog
{
public:
    LogGdz();

    QString NewPKValue() override;
};
