// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGcnPr: the price groups of a product (GRUPY_CENOWE_PRODUKTOW, MI_GCNPR), one price per active
// price list. Its form writes nothing: adding saves the group (product, code) and then the price of
// the chosen list in the row the database made; editing saves the code and the price of the row
// edited; deleting a price row deletes its group with all its prices. Rights: UPR_SPR_CNN.

#include "uLog.h"

class LogGcnPr : public TLog
{
public:
    LogGcnPr();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // id: the key of the price row.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // pk: the key of the price row; 0 when it cannot be read.
    int Usun(const QString &pk, TAppMapa *params) override;
};
