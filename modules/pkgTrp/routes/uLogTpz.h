// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTpz: the logic of route stops (TRASY_POZYCJE, MI_TPZ), keys from G_TPZ_ID. Adding a stop
// chooses its place in the place list first; nothing opens when none is chosen. Slot 0
// (ZmienKolejnosc) moves stop ID_TPZ to position KOLEJNOSC through the database. Rights: UPR_LGS.

#include "uLog.h"

class LogTpz : public TLog
{
public:
    static constexpr int sZmienKolejnosc = 0;

    LogTpz();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    int ZmienKolejnosc(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
