// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWkn: the logic of product defects (WYNIKI_KONTROLI, MI_WKN). A defect is saved only with a group
// (FK_WKG above 0); the delete route does not ask for one. Keys from G_WKN_ID. Rights: UPR_MGZ_KJK.

#include "uLog.h"

class LogWkn : public TLog
{
public:
    static constexpr int iBRAK_GRUPY = -201;

    LogWkn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
