// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKrt: the logic of identity cards (KARTY, MI_KRT), keys from P_KRT_ID; the shared base's rules
// otherwise. The cards' rights guard adding, editing and deleting.

#include "uLog.h"

class LogKrt : public TLog
{
public:
    LogKrt();

    QString NewPKValue() override;
};
