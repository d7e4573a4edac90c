// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTgn: work-centre types (TYPY_GNIAZD, MI_TGN). A new type, added in its form, by code (the
// operation picker's "KREATOR") or as a clone, gets its work centres generated at once, numbered from
// 1, the first one the type's default.

#include "uLog.h"

class LogTgn : public TLog
{
public:
    LogTgn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // An employee group in a save from the form (-901); a deletion is always accepted.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // params "KREATOR" "1": the type of params "KOD" and "FK_GPC" saved unchecked, without a form;
    // otherwise the form. Then params "_ILOSC_GNIAZD" work centres (1 unless given). The new key, or
    // the form's or the save's result.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form on a copy of the type, then the copy's own work centres as for Dodaj.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Work centre number `numer` of the type, saved unchecked through the work centres' logic: the
    // code is the type's code and the number, the type's code cut so that the code keeps to 35
    // characters. The save's result.
    int GenerujGniazda(int numer, int typ, const QString &kodTypu);

private:
    // The work centres of a new type (its key, or the add's result when not above 0).
    int generujDla(int wynik, const TAppMapa *params);
};
