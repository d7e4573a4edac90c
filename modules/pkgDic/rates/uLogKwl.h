// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKwl: the logic of exchange rates (KURSY_WALUT, MI_KWL), keys from G_KWL_ID. Validates typed
// rates (one rate per currency, type and day, also when a rate is edited), asks before a downloaded
// rate is edited, and answers other modules' rate look-ups in slot sloty::kwl::kPobierzKurs.
// Registers the named function "WypelnijTabeleKursowAktualnymiKursamiNBP": the day's average rates
// of the national bank downloaded into the rate table (uLogKwlNbp.cpp).
// Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

#include <QVariant>

class QDate;
class TvynParametry;

class LogKwl : public TLog
{
public:
    static constexpr int iBRAK_TYPU = -901;
    static constexpr int iBRAK_WALUTY = -902;
    static constexpr int iBRAK_KURSU = -903;
    static constexpr int iKURS_ISTNIEJE = -904;

    LogKwl();
    ~LogKwl() override;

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

    // The national bank's average rates of the day DATA_KURSU (a date or its text; a weekend day
    // means the Friday before) saved for every system rate type, all in one transaction. True when
    // at least one rate was saved and committed. KOMUNIKAT in the parameters: empty, or why the run
    // failed (rolled back then, except for a rate type without a table on or before the day, whose
    // earlier types' rates are kept), and a line per table naming each currency left without a rate
    // and why; it is also an ERROR line of the system log and a message unless _@NO_MESSAGES is "1".
    QVariant WypelnijTabeleKursowAktualnymiKursamiNBP(TvynParametry *parametry);

private:
    struct TWynikNbp
    {
        int zapisane = 0;
        QString komunikat;
    };
    TWynikNbp pobierzKursyNbp(const QVariant &dataKursu);

    // The rate of PI_WLT_ID and PI_TKR_ID for PI_DATA or the latest earlier day: PO_KURS,
    // PO_DATA_KURSU, PO_NUMER_TABELI; the procedure's PO_WYNIK (the rate's key, negative for none).
    int PobierzKurs(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    bool m_funkcjaNbp = false;   // the named function is this object's
};
