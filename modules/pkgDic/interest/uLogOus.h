// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOus: the logic of statutory interest periods (ODSETKI_USTAWOWE, MI_OUS), keys from G_OUS_ID.
// A period starts no later than it ends and shares no day with another period (the database's
// P_OKRES_POPRAWNY); an empty date is refused before the check. Adding proposes the period after
// the latest one. Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

class LogOus : public TLog
{
public:
    static constexpr int iKONIEC_PRZED_POCZATKIEM = -901;
    static constexpr int iBLAD_KONTROLI = -902;
    static constexpr int iZLY_POCZATEK = -903;
    static constexpr int iZLY_KONIEC = -904;
    static constexpr int iZLE_DATY = -905;

    LogOus();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The form of a new period, its dates proposed: from the day after the latest period's end (the
    // server's today when there is none) to one calendar month after that end.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // The refusal shown, its field named; the code.
    int odmowa(int kod, QString &pole, const char *kolumna);
};
