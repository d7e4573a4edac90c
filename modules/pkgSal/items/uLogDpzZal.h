// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpzZal: the rules of an advance invoice's lines (the logic of MI_DPZZAL, working on the
// document lines of MI_DPZ). A line's advance (CENA_WALUTA, gross) may not exceed the maximum the
// database computes (P_DPZ_ZAL_MAX_KWOTA); its edit opens the advance editor TfrDpzZalEdc, which
// saves through this object. New keys come from the line table's own generator; rights follow the
// line's document.

#include "uLogPrawaDokumentow.h"

class LogDpzZal : public TLogPozycjiDokumentu
{
public:
    LogDpzZal();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
