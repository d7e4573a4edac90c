// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSrwDzl: the logic of scheduled activities (MI_SRWDZL, table SERWIS_DZIALANIA), also the logic
// object of the schedule (MI_SDZ), which has none of its own. Every edit goes to the edit form of
// MI_SDZ. Adding either plans chosen definitions on a service order (FK_SDZ_SRW in the values: each
// definition once per order, with its default employee and its parts) or, with DO_MASZYNY = "1" in
// the params, one chosen definition for a chosen object through that form.
//
// Named functions of IF, registered by the constructor unless the name is taken already:
//     Sdz_Przypisz_Pracownikow (SDZ_IDS)  employees chosen go to every listed activity
//     Sdz_Usun_Pracownikow (SDZ_IDS)      employees chosen leave the listed activities; -301 when
//                                         none of them has an employee
//     Sdz_Zmien_Date (SDZ_IDS)            the planned days move as the date-shift dialog says; 0
// SDZ_IDS is a comma-separated list of keys; an item that is no key is left out. A non-empty
// PRC_IDS makes the first two do nothing (result 0).

#include "uLog.h"

#include <QStringList>

class TvynParametry;

class LogSrwDzl : public TLog
{
public:
    LogSrwDzl();
    // Takes back the named functions this object registered.
    ~LogSrwDzl() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The key of the last activity planned on the order (0: none), or the form's result for an object.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form of MI_SDZ on record id; its result (0 while it is not registered).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int PrzypiszPracownikow(TvynParametry *p);
    int UsunPracownikow(TvynParametry *p);
    int ZmienDate(TvynParametry *p);

    // Planned minutes of a definition's hours (text with "," or "."): hours x 60 truncated toward
    // zero, 0 for a text that is no number.
    static int MinutyDefinicji(const QString &godziny);

private:
    int dodajDoObiektu(TAppMapa &params, TAppMapa &wartosci, QWidget *owner);
    int dodajDoZlecenia(int zlecenie, const TAppMapa &params, QWidget *owner);
    int zaplanuj(int zlecenie, int definicja);
    int formularz(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);

    QStringList m_funkcje;   // the names this object registered
};
