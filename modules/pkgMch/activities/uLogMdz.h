// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMdz: the activities assigned to objects (MASZYNY_DZIALANIA, MI_MDZ). Adding opens no form: the
// dependent list gives one side of the pair in the values map, the user ticks the other side in a
// multi-select chooser (objects for an activity, activities for an object), and each new pair is
// inserted; pairs that exist are skipped.

#include "uLog.h"

class LogMdz : public TLog
{
public:
    LogMdz();

    QString NewPKValue() override;
    // The first chosen key when at least one pair was inserted; 0 when nothing was (no window opens
    // unless exactly one of FK_MDZ_MSZ and FK_MDZ_DZL is positive).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
