// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSaw: the effects of failures (SKUTKI_AWARII, MI_SAW). An effect's name is unique among the
// effects: a second one is refused with -301.

#include "uLogSlownikMsz.h"

class LogSaw : public LogSlownikMsz
{
public:
    LogSaw();
};
