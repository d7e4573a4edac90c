// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMcz: the machine time slots of production orders (MASZYNY_CZASY, MI_MCZ): a planned duration
// in minutes on a machine or a machine group, placed once it has a start and an end. A slot that
// ends before it starts is refused. Slots dropped onto a machine are laid end to end there.

#include "uLog.h"

#include <QList>

class QDateTime;

class LogMcz : public TLog
{
public:
    LogMcz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // -301 (shown) when both CZAS_OD and CZAS_DO read as date and time and the start is later;
    // otherwise, and for a deletion, 1.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // Places the slots of the keys on the machine one after another from the start, in the order of
    // their LP: each begins where the previous one ends and lasts its CZAS rounded to the nearest
    // minute. Each slot is saved on its own (CZAS_OD, CZAS_DO, FK_MCZ_MSZ) without validation; a
    // failed save is reported by the record layer and the others still go. The number saved.
    int UlozNaMaszynie(const QList<int> &sloty, int maszyna, const QDateTime &od);
};
