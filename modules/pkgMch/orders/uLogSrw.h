// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSrw: the logic of service orders (MI_SRW, table SERWIS). An order is added, edited, cloned and
// executed in a transaction of its own that stays open while its form is shown: the rows the form's
// dependent lists write (activities, staff, parts, costs, times, downtimes, notifications) commit or
// vanish with it. Other modules call the numbered slots by position:
//     0 ZlecenieZeZgloszenia (failure report id), 1 WykonajZlecenie (order id),
//     2 DodajCyklicznie (order id), 3 GenerujZlecenieZRewersu (claim line id),
//     4 ZlecenieZPowiadomien (PWD_IDS in params).
// The edit form hands CYKLICZNIE = "1" and WYKONAJ = "1" back in the params map it was given.

#include "uLog.h"

#include <QDateTime>

class LogSrw : public TLog
{
public:
    LogSrw();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // Inserts the order without checks, then one activity row per id of DZIALANIA (params); the key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // The order's table and the records of its whole family: activities, costs, staff, parts,
    // recommended activities, work times, downtimes, notifications and the order procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // ---- slots ----
    int ZlecenieZeZgloszenia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int WykonajZlecenie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DodajCyklicznie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int GenerujZlecenieZRewersu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZlecenieZPowiadomien(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // One activity row per notification of PWD_IDS for order id (main when it is the only one),
    // each notification then at status 1: the number of rows added.
    int DzialaniaZPowiadomien(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The wall-clock date-time moved by `ile` units: 1 hours, 2 days, 3 weeks, 4 calendar months,
    // 5 calendar years (a day past the month's end becomes its last day).
    static QDateTime Przesun(const QDateTime &od, int jednostka, qint64 ile);
    // The whole hours from b to d plus one second; both read as wall-clock times without a zone.
    static qint64 OffsetGodzin(const QDateTime &b, const QDateTime &d);

private:
    bool prawo(const char *kod);
    int zapiszCzynnosc(TAppMapa &czynnosc);
    void poWykonaniu(int id, QWidget *owner);
};
