// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogM2P: the products that are parts of, or services for, an object (MSZ_2_PRD, MI_M2P). Added
// from an object (the user chooses a part, or a service when the params carry USLUGA) or from a
// product (the user chooses an object); an existing pair is refused.

#include "uLog.h"

class LogM2P : public TLog
{
public:
    LogM2P();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The new row's key, -301 (from an object) or -302 (from a product) for an existing pair, or 0
    // when neither side was given or nothing was chosen.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    int dodajPare(int obiekt, int produkt, int kodIstniejacej);
};
