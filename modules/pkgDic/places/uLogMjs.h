// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMjs: the logic of places (MIEJSCOWOSCI, MI_MJS), keys from G_MJS_ID. A place needs a name; a
// name another place has is saved only when the user confirms. Rights: UPR_CRM (places are part of
// the contractors' addresses).

#include "uLog.h"

class LogMjs : public TLog
{
public:
    static constexpr int iBRAK_NAZWY = -301;

    LogMjs();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
