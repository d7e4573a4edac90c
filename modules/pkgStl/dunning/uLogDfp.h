// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDfp: the logic of a dunning document's positions (DOKUMENTY_FINANSE_POZYCJE, MI_DFP), keys
// from G_DFP_ID. The database writes them; a position of an approved document is never deleted.
// Rights: UPR_FNN_DKM.

#include "uLog.h"

class LogDfp : public TLog
{
public:
    static constexpr int iZATWIERDZONY = -901;

    LogDfp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
