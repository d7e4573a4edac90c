// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLkl: the logic of storage locations (LOKALIZACJE, MI_LKL). A location's code stands once in
// its warehouse (-101, the failing column "KOD"); the database's unique key gives the same message
// when two workstations both passed the check with one code.

#include "uLog.h"

class LogLkl : public TLog
{
public:
    static constexpr int iKOD_ZAJETY = -101;

    LogLkl();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
