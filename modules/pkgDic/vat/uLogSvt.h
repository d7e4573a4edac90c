// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSvt: the logic of VAT rates (STAWKI_VAT, MI_SVT), keys from G_SVT_ID. A group letter already
// given to another rate only warns. Serves other modules the filter of the rates their pickers
// offer (slot sloty::svt::kWarianty) and moves every product from a superseded rate to the rate
// replacing it (slot sloty::svt::kAktualizacja). Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

class LogSvt : public TLog
{
public:
    LogSvt();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

private:
    // Under "WHERE" in wynik: only rates in force when SVT_POKAZUJ_NIEOBOWIAZUJACE is 0, only export
    // rates for WARIANT "EXPORT"; both joined with AND, empty without a condition.
    int Warianty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Rate id takes the place of the rate it replaces on every product, sale and purchase rate
    // alike, in one transaction, after the user's consent; the count shown after the commit. 0, or
    // the failing update's result.
    int Aktualizacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
