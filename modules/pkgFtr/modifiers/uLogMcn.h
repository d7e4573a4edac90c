// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMcn: the price-list modifiers of product features (MODYFIKATORY_CENNIKI, MI_MCN), keys from
// P_MCN_ID. The database makes one per feature row and price list; the windows only change their
// amounts, one or many at once (slot 0). Rights: the catalogue's.

#include "uLog.h"

class LogMcn : public TLog
{
public:
    static constexpr int iAKTUALIZACJA = -201;

    LogMcn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;

    // Slot 0: KWOTA of the params written to every modifier whose key is in ID_LIST (whole numbers
    // separated by commas) in one update. The update's result; 0 for an empty or malformed list
    // (nothing changed); -201 after its message when the update fails.
    int AktualizujModyfikator(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
