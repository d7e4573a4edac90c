// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The purchase-price entry of an approved receipt. LogDewCen (MI_DEWCEN) saves the supplier's
// document number and its two dates on the header (the table of MI_DEW): the number is required,
// and an edit is refused while a line still has a zero purchase price. LogDpzCen (MI_DPZCEN) opens
// the item price form (the edit opener of MI_DPZCEN) for a line, which saves through the line logic
// of MI_DPZ. Both draw new keys from their table's own generator, never a second one.

#include "uLog.h"

class LogDewCen : public TLog
{
public:
    LogDewCen();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
};

class LogDpzCen : public TLog
{
public:
    LogDpzCen();

    QString NewPKValue() override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
