// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOdc: the logic of card readings (ODCZYTY, MI_ODC), keys from P_ODC_ID. A save through the form
// and a delete are refused when the registration day lies in a settlement period (the time read in
// the regional format; an empty or unreadable one refuses a save). Slot 0 registers a reading by card
// code: the dialog DI_ODC, the card looked up by its code, then a row of the code, the direction and
// an empty recorder code, written without validation (the database fills the times and links).
// The readings' right guards adding, editing and deleting.

#include "uEmpSloty.h"
#include "uLog.h"

class LogOdc : public TLog
{
public:
    static constexpr int iBRAK_KARTY = -201;
    static constexpr int iOKRES_ROZLICZONY = -202;
    static constexpr int iZLA_DATA = -203;
    static constexpr int iODCZYTAJ_KARTE = sloty::odc::kOdczytajKarte;

    LogOdc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // The key of the new reading; the dialog's result when cancelled, iBRAK_KARTY for an unknown
    // code, the save's refusal otherwise. Only the owner is used.
    int OdczytajKarte(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
