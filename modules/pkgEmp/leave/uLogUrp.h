// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogUrp: the logic of leave (URLOPY, MI_URP), keys from P_URP_ID. A leave needs at least one leave
// day, shares no day with another leave of the same employee (both ends included) and keeps the
// employee's leave of all years within the entitlement and the overdue days together. The right to
// edit employee records guards adding, editing and deleting (-304); deleting skips the rules.

#include "uLog.h"

class LogUrp : public TLog
{
public:
    static constexpr int iZERO_DNI = -301;
    static constexpr int iPONAD_LIMIT = -302;
    static constexpr int iNAKLADANIE = -303;
    static constexpr int iBRAK_PRAW = -304;

    LogUrp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

private:
    // The employee of the values, else that of stored leave pk; "" when neither is known.
    QString pracownik(const QString &pk, const TAppMapa *wartosci) const;
    bool nakladaSie(const QString &pk, const QString &prc, const TAppMapa *wartosci) const;
    bool ponadLimit(const QString &pk, const QString &prc, int dni, bool edycja) const;
};
