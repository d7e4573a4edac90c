// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogScz: the spare parts of service orders (SERWIS_CZESCI, MI_SCZ): for each part the activity it
// serves, the planned and the used quantity. While the order is carried out (AKCJA_WYKONAJ "1") the
// used quantity of a stock-controlled product may not exceed the parts warehouse's stock.
//
// Slots: 0 WydajCzesci (ID_SRW: the issue document of the order's parts), 1 ZwrocStan (PRD_ID: the
// stock of the parts warehouse under ILOSC), 2 SprawdzCzyWydacCzesci (SRW_ID: whether the order has
// parts to issue).

#include "uLog.h"

class LogScz : public TLog
{
public:
    LogScz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // -201 for a used quantity over the stock (execution only), -203 for a negative quantity.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // The part, then (unless given) the activity, then the form; 0 without an order, with a part
    // already given, or when a chooser was cancelled.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // The stock of PRD_ID in the parts warehouse under ILOSC (empty without one or without a stock
    // row); 1 when a parts warehouse exists, else 0.
    int StanIlosc(const TAppMapa *params, TAppMapa *wynik) const;

private:
    int WydajCzesci(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZwrocStan(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SprawdzCzyWydacCzesci(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The check of the stock of the execution mode: 1, or -201 shown.
    int sprawdzStan(const TAppMapa *wartosci, QString &pole);
};
