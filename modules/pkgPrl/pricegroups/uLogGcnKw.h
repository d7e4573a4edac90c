// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGcnKw: the amounts of the price groups by assortment (GRUPY_CENOWE_KWOTY, MI_GCNKW), one per
// group and currency. Deleting an amount row deletes its whole group (the database removes its
// other amounts); a built-in group (SYSTEMOWY 1) is not deleted, as no system row is. Rights:
// UPR_SPR_CNN.

#include "uLog.h"

class LogGcnKw : public TLog
{
public:
    LogGcnKw();

    QString NewPKValue() override;
    // The group's delete result; 0 when the amount row cannot be read or its group is a built-in one.
    int Usun(const QString &pk, TAppMapa *params) override;
};
