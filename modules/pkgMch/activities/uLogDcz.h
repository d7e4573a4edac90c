// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDcz: the parts an activity needs (DZIALANIA_CZESCI, MI_DCZ). Parts are added several at a time
// from the product chooser of parts, never through the form, which edits the quantity of one row.

#include "uLog.h"

class LogDcz : public TLog
{
public:
    LogDcz();

    QString NewPKValue() override;
    // The activity's key (FK_DCZ_DZL of the values) when at least one new product was linked; 0
    // otherwise. The chooser runs in the transaction the records currently use.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
