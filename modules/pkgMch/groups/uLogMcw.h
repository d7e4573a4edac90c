// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMcw: the logic of an object's feature values (MASZYNY_CECHY_WARTOSCI, MI_MCW). The program edits
// the values only: the database creates and deletes the rows as the object's group changes. Any
// value is valid, an empty one too.

#include "uLog.h"

class LogMcw : public TLog
{
public:
    LogMcw();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
};
