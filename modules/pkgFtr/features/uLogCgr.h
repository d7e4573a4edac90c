// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCgr: the feature groups (CECHY_GRUPY, MI_CGR), keys from P_CGR_ID. A name must be unique
// among groups (-301). A clone is copied by the database and edited in one transaction of its own:
// cancelling its form leaves no copy. Rights: the catalogue's.

#include "uLog.h"

class LogCgr : public TLog
{
public:
    static constexpr int iNAZWA_ISTNIEJE = -301;

    LogCgr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The group table record and the clone procedure only.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // A new group with an empty name, saved without validation: its key, or the refusing code.
    int WstawNowyRekord();
};
