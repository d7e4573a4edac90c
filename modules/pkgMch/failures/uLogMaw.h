// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMaw: the failure types of objects (MASZYNY_AWARIE, MI_MAW). Adding opens no form: the object
// comes in the values map under FK_MAW_MSZ, the user ticks failure types in the chooser, and each
// pair the object does not have yet is inserted (the database gives it its key).

#include "uLog.h"

class LogMaw : public TLog
{
public:
    LogMaw();

    QString NewPKValue() override;
    // The chooser's result when at least one pair was inserted; 0 without an object, when the
    // chooser was cancelled or every chosen type was there already.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
