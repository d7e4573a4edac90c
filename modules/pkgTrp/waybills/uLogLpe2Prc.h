// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLpe2Prc: the drivers of waybills (LPE_2_PRC, MI_LPE2PRC), keys from G_LPE2PRC_ID. Adding picks
// an active employee from the employee list and links them to the waybill of the values' LPE_ID;
// an employee already on the waybill is refused (-201), also when another workstation linked them
// meanwhile (the pair is unique in the database). Rights: UPR_LGS.

#include "uLog.h"

class LogLpe2Prc : public TLog
{
public:
    static constexpr int iJUZ_NA_LISCIE = -201;

    LogLpe2Prc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
