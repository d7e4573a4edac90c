// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogNcz: the time norms of a recipe's stages (NORMY_CZASOWE, MI_NCZ). The database makes one row
// per recipe and stage; the program only edits them, with the recipe's right. Hours, minutes and
// seconds must be whole numbers not below 0 (no upper bound: 90 seconds are 90 seconds).

#include "uLog.h"

class LogNcz : public TLog
{
public:
    LogNcz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // -201, -202, -203 for the first of hours, minutes, seconds missing, not whole or below 0;
    // always 1 for a deletion.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
