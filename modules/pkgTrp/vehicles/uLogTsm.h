// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTsm: the logic of vehicles (TABOR_SAMOCHODOWY, MI_TSM), the base operations with keys from
// G_TSM_ID. Rights: UPR_LGS.

#include "uLog.h"

class LogTsm : public TLog
{
public:
    LogTsm();

    QString NewPKValue() override;
};
