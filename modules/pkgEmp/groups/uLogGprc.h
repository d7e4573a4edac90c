// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGprc: the logic of employee groups (GRUPY_PRACOWNIKOW, MI_GPRC): the shared rules with keys
// from G_GPRC_ID. Rights: those of the employees' records.

#include "uLog.h"

class LogGprc : public TLog
{
public:
    LogGprc();
    QString NewPKValue() override;
};
