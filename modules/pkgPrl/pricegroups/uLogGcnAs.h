// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGcnAs: the price groups by assortment (GRUPY_CENOWE_ASORTYMENTU, MI_GCNAS). Its form writes
// nothing: adding saves the group (code, category, product group) and then the amount of the chosen
// currency in the row the database made; editing saves the code and the amount of the row edited.
// Validation accepts every record. Rights: UPR_SPR_CNN.

#include "uLog.h"

class LogGcnAs : public TLog
{
public:
    LogGcnAs();

    QString NewPKValue() override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // id: the key of the amount row.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
