// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKgr: the contractor groups (KONTRAHENCI_GRUPY, MI_KGR), a tree through FK_KGR_KGR. A group's
// code is unique among the groups of its parent (top-level groups share one), in any letter case
// (-203); an edited group may not take itself or one of its descendants as its parent (-202), so
// the tree never closes a loop through the program.

#include "uLog.h"

class LogKgr : public TLog
{
public:
    LogKgr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
