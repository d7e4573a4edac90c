// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPwd: notifications (POWIADOMIENIA, MI_PWD). The database makes them (P_PWD_GENERUJ,
// P_PWD_GENERUJ_MSZ); a service order made from them or the to-do tree closes them (STATUS 1).
// Deleting one is TLog's.

#include "uLog.h"

class LogPwd : public TLog
{
public:
    LogPwd();

    QString NewPKValue() override;
};
