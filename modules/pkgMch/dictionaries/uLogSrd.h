// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSrd: the logic of service-order kinds (SERWIS_RODZAJE, MI_SRD). A kind's code is unique within
// its order type, so one code may stand once under each type.

#include "uLogSlownikMsz.h"

class LogSrd : public LogSlownikMsz
{
public:
    LogSrd();
};
