// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogScs: the work times of service orders (SERWIS_CZASY, MI_SCS): an employee's period or minutes
// on one activity of an order. A period must end after it starts and must not overlap another
// period of the employee (P_SCS_SPRAWDZ); every saved time marks its activity as being carried out.

#include "uLog.h"

class LogScs : public TLog
{
public:
    LogScs();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // -201 for an end not after the start, or a start whose end was emptied; the result of
    // P_SCS_SPRAWDZ when it is not 1. Minutes alone (no start) pass.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // The employee, then (for an order without a given activity) the activity, then the form; 0 when
    // a chooser was cancelled or no activity is known.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // REALIZACJA = 1 on the activity of the saved time; a failure is ignored.
    void oznaczRealizacje(int idCzasu);
};
