// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDkl: the logic of the rows imported from data collectors (MI_DKL), which the collector import
// stores through TLog::Zapisz; it gives them their keys.

#include "uLog.h"

class LogDkl : public TLog
{
public:
    LogDkl();

    // The next key of the collector rows' generator.
    QString NewPKValue() override;
};
