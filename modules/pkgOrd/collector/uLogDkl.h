// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDkl: the logic of the rows imported from data collectors (MI_DKL), which the collector import
// stores through TLog::Zapisz; it gives them their keys.

#include "uLog.h"

class LogDkl : public TLog
{
public:
    LogDkl();

    // The next key of the collector rows' generator.
    QString NewPKValue() override;
    // A row asks the right of its operation's type (kolektor::PrawoOperacji): a new row the values'
    // type, a stored one its own.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;
};
