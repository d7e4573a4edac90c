// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRjs: the logic of registering devices (REJESTRATORY, MI_RJS), time recorders and data
// collectors alike, keys from P_RJS_ID; the shared base's rules otherwise. Adding, editing and
// deleting need the recorders' right.

#include "uLog.h"

class LogRjs : public TLog
{
public:
    LogRjs();

    QString NewPKValue() override;
};
