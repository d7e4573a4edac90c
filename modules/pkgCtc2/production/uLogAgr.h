// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAgr: piece-work groups (AKORDY_GRUPY, MI_AGR), edited in TfrAgrEdc. Adding and deleting need
// the production right UPR_PRD, as the board's lists do; editing a group needs no right: the
// inherited Edytuj opens its form on the default connection, without a transaction of its own.

#include "uLog.h"

class LogAgr : public TLog
{
public:
    LogAgr();

    QString NewPKValue() override;
};
