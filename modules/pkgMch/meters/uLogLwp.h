// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLwp: the logic of meter readings (LICZNIKI_WPISY, MI_LWP). A reading's STAN is the quantity the
// meter advanced by; the form turns a typed state into that quantity (WPROWADZONO_ILOSC "0") or
// passes a typed quantity (WPROWADZONO_ILOSC "1"). Only the last reading of a meter, the one with the
// highest key, may be edited or deleted. Adding picks the meter from what the caller gave: the meter
// itself, one of an object's meters, or the system meter of an object chosen here; each new reading
// then asks the database for the notifications of the meter's object (P_PWD_GENERUJ_MSZ).

#include "uLog.h"

class LogLwp : public TLog
{
public:
    LogLwp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A new reset reading (ZEROWANIE "1") asks the reset's right; every other change the object's
    // edit right.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;

    // Whether reading id is the last one of its meter.
    bool CzyOstatniRekord(int id) const;

private:
    // The meter a new reading goes to, from the values (choosing where they leave it open); 0 none.
    int licznik(const TAppMapa &wartosci, QWidget *owner) const;
};
