// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGms: the groups of objects (GRUPY_MASZYN, MI_GMS). A group's name is unique and not empty. A
// group carries the features every object of the group has, entered in the group's form: adding
// and cloning a group run in a transaction of their own, which the features share, so that a
// cancelled form leaves neither the group nor its features.

#include "uLog.h"

class LogGms : public TLog
{
public:
    LogGms();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The name must be unique (-302) before it must not be empty (-303).
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // Inserts the group of the values map, NAZWA and OPIS empty where absent: its key or the failure code.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *) override;
    // The new group edited in its form: the form's result, or the failed insert's code.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A new group with the name and description of group id (its features are not copied).
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The group's table and the features' table (and view).
    void ZmienDbTech(TvynDbTech *dbt) override;
};
