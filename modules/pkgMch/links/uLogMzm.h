// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMzm: the substitute objects of an object (MASZYNY_ZAMIENNIKI, MI_MZM).

#include "uLogPowiazanieMsz.h"

class LogMzm : public LogPowiazanieMsz
{
public:
    LogMzm();
};
