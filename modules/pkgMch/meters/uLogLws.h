// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLws: the logic of the work-time entries of a production line (LINIE_WPISY, MI_LWS): minutes of
// work, 0 or more. A new entry saved with "Przeprowadź korektę odczytów dla urządzeń" ticked opens
// the readings list of that entry, where the readings of the line's objects are entered on their
// system meters and tied to the entry.

#include "uLog.h"

class LogLws : public TLog
{
public:
    LogLws();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
