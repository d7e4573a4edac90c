// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrd2Jm: the logic of a product's auxiliary units (PRD_2_JM, MI_PRD2JM). A conversion has no
// zero numerator or denominator (-201), a product one row per unit (-202) and every unit is used on
// receipts, on issues or both (-203). A deletion is never refused here.

#include "uLog.h"

class LogPrd2Jm : public TLog
{
public:
    LogPrd2Jm();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
