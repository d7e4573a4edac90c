// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPccWr: a second logic class of the features of products (MI_PCC) with keys from P_PCCWR_ID and
// nothing else of its own. No registration creates it: it serves no window.

#include "uLog.h"

class LogPccWr : public TLog
{
public:
    LogPccWr();

    QString NewPKValue() override;
};
