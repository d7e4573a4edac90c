// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSps: the downtimes of service orders (SERWIS_PRZESTOJE, MI_SPS), planned (RZECZYWISTY 0) or
// actual (1). The first actual downtime of an order raised from a failure report starts, by
// default, at the moment of the report.

#include "uLog.h"

class LogSps : public TLog
{
public:
    LogSps();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // -301 when the start is not before the end or either is no date-time.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // The moment of the failure report of the order, for its first actual downtime; empty otherwise.
    QString poczatekPierwszego(int zlecenie) const;
};
