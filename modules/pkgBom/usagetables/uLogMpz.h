// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMpz: the symbols of a usage table (MACIERZE_PRZEDZIALY, MI_MPZ), each unique within its table.
// A symbol that usage data name keeps its text and is not deleted; its description may change.
// Written with the recipes' right.

#include "uLog.h"

class LogMpz : public TLog
{
public:
    LogMpz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A deletion of a symbol in use -203; a save: a symbol its table already holds -201 (`pole`
    // "MPZ_PRZEDZIAL"), a symbol in use given another text (letter case counts) -202.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    QString ZwrocNazwePrzedzialu(int id);
    bool PrzedzialZostalWykorzystany(int id);
};
