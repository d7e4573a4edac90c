// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGpu: the warehouse groups (GRUPY_PRODUKTOW_UZYTKOWNIKA, MI_GPU), a free tree through FK_GPU
// (NULL at the top), keys from P_GPU_ID. A group's code is unique among the groups of its parent
// (the top-level ones share one), in any letter case (-502, an error); an edited group may take
// neither itself nor one of its descendants as its parent (-501), so the tree never closes a loop.

#include "uLog.h"

class LogGpu : public TLog
{
public:
    LogGpu();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
