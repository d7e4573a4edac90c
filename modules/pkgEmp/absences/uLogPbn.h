// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPbn: the logic of absence reasons (POWODY_NIEOBECNOSCI, MI_PBN), keys from P_PBN_ID. A reason
// needs its code, then its description (blanks count as filled); deleting is never refused by these
// rules. The right to edit employee records guards adding, editing and deleting.

#include "uLog.h"

class LogPbn : public TLog
{
public:
    static constexpr int iBRAK_KODU = -101;
    static constexpr int iBRAK_OPISU = -102;

    LogPbn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
