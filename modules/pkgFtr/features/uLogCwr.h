// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCwr: the feature values (CECHY_WARTOSCI, MI_CWR), keys from P_CWR_ID. A value's code must be
// unique within its group (-301); other groups may hold it. A value added through its form is
// brought to the products of its group by the database (their variants of it). Rights: the
// catalogue's.

#include "uLog.h"

class LogCwr : public TLog
{
public:
    static constexpr int iKOD_ISTNIEJE = -301;

    LogCwr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The form of a new value (its group preset from FK_CGR of the values); after a save, the
    // variants of the value. The new key, or the form's result below 1.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
