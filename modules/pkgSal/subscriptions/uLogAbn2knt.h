// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAbn2knt: the subscribers of a subscription (ABN_2_KNT, MI_ABN2KNT). A contractor stands on a
// subscription once and its term ends no earlier than it starts; adding chooses contractors from
// their list first, and several chosen are saved at once with the settings entered once.

#include "uLog.h"

class LogAbn2knt : public TLog
{
public:
    LogAbn2knt();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // One subscriber row per contractor key of the list, each with the other values; 1.
    int ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj) override;
};
