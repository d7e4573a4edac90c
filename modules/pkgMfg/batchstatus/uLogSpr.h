// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSpr: the logic of batch statuses (STATUSY_PARTII, MI_SPR). A system status (SYSTEMOWY 1), or one
// whose row cannot be read, is neither edited (-301) nor deleted (-302); each refusal is shown.
// Keys from G_SPR_ID. Rights: UPR_MGZ_KJK.

#include "uLog.h"

class LogSpr : public TLog
{
public:
    static constexpr int iNIE_EDYTUJ = -301;
    static constexpr int iNIE_USUWAJ = -302;

    LogSpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

private:
    bool systemowy(const QString &pk) const;
};
