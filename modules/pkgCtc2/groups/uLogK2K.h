// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogK2K: a contractor's memberships in groups (KNT_2_KGR, MI_K2K). A membership is only added or
// deleted: the add picks the group in the group tree's choice window and refuses a group the
// contractor already holds (-201), read through the table's current back-end, so inside the
// contractor's edit transaction it sees the memberships added earlier in the same edit.

#include "uLog.h"

class LogK2K : public TLog
{
public:
    LogK2K();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The chosen group for FK_K2K_KNT of the values: the new membership's key, the choice window's
    // result (0 or less) when nothing was chosen, -201 for a group already held.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
