// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stages (PROJEKTY_ETAPY, MI_PET) and tasks (PROJEKTY_ZADANIA, MI_PZD) of projects: only their
// keys are their own; checks and texts are the record layer's and the database's.

#include "uLog.h"

class LogPet : public TLog
{
public:
    LogPet();
    QString NewPKValue() override;
};

class LogPzd : public TLog
{
public:
    LogPzd();
    QString NewPKValue() override;
};
