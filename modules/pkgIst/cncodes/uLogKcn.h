// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKcn: the logic of CN codes (KODY_CN, MI_KCN), keys from P_KCN_ID. Only a code whose SYSTEMOWY
// is exactly 0 opens for editing; a code a product points to is not deleted. Any text of up to
// eight characters is a code: -103 stays in the messages, raised by nothing.

#include "uLog.h"

class LogKcn : public TLog
{
public:
    static constexpr int iUZYWANY = -101;
    static constexpr int iSYSTEMOWY = -102;
    static constexpr int iZLY_FORMAT = -103;

    LogKcn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
