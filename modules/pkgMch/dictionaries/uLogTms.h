// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTms: the logic of object types (TYPY_MASZYN, MI_TMS). A type's name is unique; an empty name
// is left to the table's required check.

#include "uLogSlownikMsz.h"

class LogTms : public LogSlownikMsz
{
public:
    LogTms();
};
