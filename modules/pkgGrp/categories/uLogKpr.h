// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKpr: the production categories of raw materials (KATEGORIE_PRODUKTOW, MI_KPR), keys from
// P_KPR_ID. A category and the price groups entered in its form are written in one transaction of
// its own (adding starts from an empty, new row). A category that a recipe component names as a
// category is not deleted (-201).

#include "uGrpLogTransakcji.h"

class LogKpr : public TGrpLogTransakcji
{
public:
    LogKpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
