// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRdz and LogRel: the logic of a product group's families (RODZINA, MI_RDZ, keys from P_RDZ_ID)
// and family elements (RODZINA_ELEMENTY, MI_REL, keys from P_REL_ID). Every command is the base
// one; inside a group's form they write through the group's transaction.

#include "uLog.h"

class LogRdz : public TLog
{
public:
    LogRdz();
    QString NewPKValue() override;
};

class LogRel : public TLog
{
public:
    LogRel();
    QString NewPKValue() override;
};
