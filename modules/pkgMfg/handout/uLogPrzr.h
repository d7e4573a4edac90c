// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrzr: raw materials handed to workers, used and returned (PRACOWNICY_REZERWACJE, MI_PRZR). A
// record needs a worker (-301), a material (-302), a quantity above 0 (-303) and the material's stock
// row in the warehouse (-1, no message); a new hand-out takes no more than that stock (-304). Adding
// without a worker asks for one first. Slot 0 hands out the materials of chosen production orders in
// the two-panel dialog. Keys from G_PRZR_ID. Rights: UPR_PRD_ZPR.

#include "uLog.h"

class LogPrzr : public TLog
{
public:
    static constexpr int iBRAK_PRACOWNIKA = -301;
    static constexpr int iBRAK_SUROWCA = -302;
    static constexpr int iBRAK_ILOSCI = -303;
    static constexpr int iPONAD_STAN = -304;

    LogPrzr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Slot 0: the orders of "ID_ZPR_LST" (else chosen in the orders list) handed out in DI_PRZR with
    // "MGZ_ID"; the dialog's result, -1 when no order was given or chosen, 0 when they have no items.
    int PrzydzielSurowce(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
