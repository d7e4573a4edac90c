// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEtk: the logic of the labels of the registers (MI_ETK, ETYKIETY); saves are TLog's, new keys
// from P_ETK_ID. Rights: UPR_ADM_KNF (the system's configuration) for every command.

#include "uLog.h"

class LogEtk : public TLog
{
public:
    LogEtk();

    QString NewPKValue() override;
};
