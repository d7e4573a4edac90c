// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMsz: the logic of the maintained object (MI_MSZ, table MASZYNY): a machine, accessory, tool,
// other object or building. An object is added in a transaction of its own: its blank row is
// inserted first and the edit form opens on it in edit mode, so that the form's dependent lists
// write into the same transaction; cancelling the form leaves no trace. The code is unique among
// the objects not tied to a product batch, the barcode among all objects.

#include "uLog.h"

class LogMsz : public TLog
{
public:
    LogMsz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;
};
