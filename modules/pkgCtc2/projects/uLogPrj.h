// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrj: CRM projects (PROJEKTY, MI_PRJ). Only the key is its own; checks, saving and deleting are
// the record layer's (the database takes a project's stages and links with it and leaves its
// tasks and activities without project).

#include "uLog.h"

class LogPrj : public TLog
{
public:
    LogPrj();
    QString NewPKValue() override;
};
