// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAdr: the addresses of contractors (ADRESY, MI_ADR). Every address passes; new keys come from
// G_ADR_ID. An address without an owner keeps FK_ADR_KNT 0.

#include "uLog.h"

class LogAdr : public TLog
{
public:
    LogAdr();

    QString NewPKValue() override;
};
