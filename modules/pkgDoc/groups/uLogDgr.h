// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDgr: the logic of document groups (MI_DGR, table DOKUMENTY_GRUPY), the two contractor roles
// of the kinds of a group. Groups are fixed data: no checks of their own, only the key generator.

#include "uLog.h"

class LogDgr : public TLog
{
public:
    LogDgr();

    QString NewPKValue() override;
};
