// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogApr: the members of piece-work groups (AKORDY_PRACOWNICY, MI_APR; an employee once per group).
// Adding and deleting a member need the production right UPR_PRD, as the board's lists do.

#include "uLog.h"

class LogApr : public TLog
{
public:
    LogApr();

    QString NewPKValue() override;
};
