// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOkr: the billing periods (OKRESY, MI_OKR), every LICZBA units of time FK_OJD: the key generator
// and the validation of name, number and unit, naming the column that failed.

#include "uLog.h"

class LogOkr : public TLog
{
public:
    LogOkr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
};
