// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLms: the logic of object locations (LOKALIZACJE_MASZYN, MI_LMS). A location's code is unique.
// Locations and production lines draw their keys from one generator.

#include "uLogSlownikMsz.h"

class LogLms : public LogSlownikMsz
{
public:
    LogLms();
};
