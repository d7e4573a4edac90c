// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMpw: the related objects of an object (MASZYNY_POWIAZANIA, MI_MPW).

#include "uLogPowiazanieMsz.h"

class LogMpw : public LogPowiazanieMsz
{
public:
    LogMpw();
};
