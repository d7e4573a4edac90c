// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKln: calendar events (KALENDARZ, MI_KLN) and their reminders. An event's end may equal its
// start but never come before it (-101). A reminder is due for user U when the event's OPCJE holds
// the reminder bit (4 or 5), V_KALENDARZ shows it to everybody or to U (WYSWIETL 0 or U) and its
// DATA_PRZYPOMNIENIA is not later than the workstation's clock. Six operations at fixed slots
// (uCtcSloty.h): relabel, cancel one, cancel all, postpone, count, show the due list.

#include "uLog.h"

class QDateTime;

class LogKln : public TLog
{
public:
    LogKln();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;

    int UpdateLabel(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int OdwolajPrzypomnienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int OdwolajWszystkiePrzypomnienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UspijPrzypomnienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SaPrzypomnienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PokazPrzypomnienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The WHERE text of the due-reminder count for the user at the moment.
    QString WarunekPrzypomnien(const QString &uzytkownik, const QDateTime &teraz) const;

private:
    int zapiszKolumny(TAppMapa *params, int id);
    int odwolaj(int id);
};
