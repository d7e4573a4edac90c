// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKmp: the logic of workstations (KOMPUTERY, MI_KMP). Every record is accepted as the table
// layer lets it through; an edit confirmed on this computer's own row reloads the workstation
// container of AppData at once, so its settings apply without a restart.

#include "uLog.h"

class LogKmp : public TLog
{
public:
    LogKmp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Reloads the workstation container from the row `id` when it is this computer's row.
    void AktualizujKontenerStanowisko(int id);
};
