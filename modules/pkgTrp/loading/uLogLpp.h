// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLpp: the logic of a waybill's loaded items (LISTY_PRZEWOZOWE_POZYCJE, MI_LPP), keys from
// G_LPP_ID. Every change needs the waybill in planning (STATUS 1); a new item needs its quantity in
// the stock of the waybill's loading warehouse. Adding chooses the product from that stock first.
// Rights: UPR_LGS.

#include "uLog.h"

class LogLpp : public TLog
{
public:
    LogLpp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Delete: -203 unless the waybill is in planning. Save: -201 without a product, -202 without a
    // quantity; a new item -204 above the stock of the waybill's warehouse.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The waybill FK_LPE of the values (-1 unknown, -203 not in planning), the product chosen from its
    // warehouse's stock (0 none), then the item's form.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The item's form; -1 for an unknown item or waybill, -203 for a waybill not in planning.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // The waybill's row by key; false when not found.
    bool list(const QString &lpe, TAppMapa &wiersz) const;
    int formularz(bool edycja, const QString &pk, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};
