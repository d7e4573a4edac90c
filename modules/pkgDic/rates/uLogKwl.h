// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKwl: the logic of exchange rates (KURSY_WALUT, MI_KWL), keys from G_KWL_ID. Validates typed
// rates (one rate per currency, type and day, also when a rate is edited), asks before a downloaded
// rate is edited, and answers other modules' rate look-ups in slot sloty::kwl::kPobierzKurs.
// Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

class QDate;

class LogKwl : public TLog
{
public:
    static constexpr int iBRAK_TYPU = -901;
    static constexpr int iBRAK_WALUTY = -902;
    static constexpr int iBRAK_KURSU = -903;
    static constexpr int iKURS_ISTNIEJE = -904;

    LogKwl();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Whether a rate of the currency and type is stored for the day (the day as text).
    bool JestKurs(const QString &data, const QString &tkr, const QString &wlt) const;
    // Whether every currency but "PLN" has a rate of the type for the day; true when there is none.
    bool WszystkieWalutyPosiadajaKurs(const QString &data, const QString &tkr) const;
    // A Saturday or Sunday becomes the Friday before; other days stay.
    static void ZwrocPiatekGdyNiedzielaLubSobota(QDate &data);

private:
    // The rate of PI_WLT_ID and PI_TKR_ID for PI_DATA or the latest earlier day: PO_KURS,
    // PO_DATA_KURSU, PO_NUMER_TABELI; the procedure's PO_WYNIK (the rate's key, negative for none).
    int PobierzKurs(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
