// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKdn: the logic of employees' calendar days (KALENDARZ_DNI, MI_KDN), keys from P_KDN_ID; the
// right to edit employee records guards adding, editing and deleting.

#include "uLog.h"

class LogKdn : public TLog
{
public:
    LogKdn();

    QString NewPKValue() override;
};
