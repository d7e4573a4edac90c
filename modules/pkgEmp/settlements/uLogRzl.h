// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRzl: the logic of work-time settlement periods (ROZLICZENIA, MI_RZL), keys from P_RZL_ID. A save
// needs both dates readable, the end not before the start and no day shared with another period (its
// own row left out); deleting is never refused here. Adding opens the edit form and, once it saved,
// settles the period by P_ERZ_ROZLICZ_OD_DO for the current login; the new key is the answer whatever
// the procedure answers (it reports its own refusal).

#include "uLog.h"

class LogRzl : public TLog
{
public:
    static constexpr int iDATA_DO_PRZED_OD = -301;
    static constexpr int iOKRES_ZAJETY = -302;
    static constexpr int iZLA_DATA = -303;

    LogRzl();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
