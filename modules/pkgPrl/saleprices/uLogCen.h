// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCen: the logic of sale prices (CENY, MI_CEN): keys from G_CEN_ID, the texts of -755 and -301,
// and the edit of several prices through the bulk form of MI_CEN_, which saves through this object.
// Rights: UPR_SPR_ECNSP for every command (the database makes and removes the price rows).

#include "uLog.h"

class LogCen : public TLog
{
public:
    static constexpr int iBLAD_ZAPISU_CEN = -755;
    static constexpr int iBRAK_CEN_KONTRAHENTA = -301;

    LogCen();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
