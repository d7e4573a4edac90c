// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWkg: the logic of defect groups, the quality-control groups (WYNIKI_KONTROLI_GRUPY, MI_WKG); the
// base's save and delete, keys from G_WKG_ID. Rights: UPR_MGZ_KJK.

#include "uLog.h"

class LogWkg : public TLog
{
public:
    LogWkg();

    QString NewPKValue() override;
};
