// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZmn: the logic of substitutes (ZAMIENNIKI, MI_ZMN): another product that may be consumed in
// place of a product, one way only. Adding picks the substitute in the product list first (for a
// product with a feature group, then one of its variants); a product lists a substitute once (-101)
// and a conversion has no zero numerator or denominator (-201). The database gives a new row its
// priority, after the product's other substitutes.

#include "uLog.h"

class LogZmn : public TLog
{
public:
    LogZmn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The preset values hold FK_PRD; the form's result, or 0 when nothing was picked.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
