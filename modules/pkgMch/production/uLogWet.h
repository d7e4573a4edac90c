// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWet: the stages of a product (WYROBY_ETAPY, MI_WET), each an operation on an object, an object
// group or both, of a kind (0 variable, 1 fixed, 2 cyclic), with a time, a cost and a cycle. A new
// stage first asks for its group. LP is numbered by the database.

#include "uLog.h"

class LogWet : public TLog
{
public:
    LogWet();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // An object or a group (-301, FK_WET_MSZ in error); a cyclic stage needs a cycle above 0 (-302).
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The group list in choose mode presets FK_WET_GMS (a cancelled choice presets nothing), then
    // the form of a new stage: its result.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
