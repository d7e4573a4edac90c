// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrzDew: the documents of a shipment (PRZ_2_DEW, MI_PRZDEW): a sales document chosen and linked
// to the shipment FK_PRZ of the values once.

#include "uLog.h"

class LogPrzDew : public TLog
{
public:
    static constexpr int iJUZ_POWIAZANY = -201;

    LogPrzDew();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The new link's key; 0 without a shipment or when no document was chosen; -201 (shown) for a
    // document already linked to the shipment.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
