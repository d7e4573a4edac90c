// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZsr: the logic of an item's components (ZUZYCIE_SUROWCOW, MI_ZSR). A corrected consumption of a
// batch-reserved material never goes below what its line holds reserved (-202); the edit of a component
// of an unfinished item opens its form and afterwards releases the line's reservations (consumption 0)
// or asks the line logic to reserve (the form's box). Slots: 2 the substitute of the material, 3 a
// further material added to the item (-201 at 4), 4 the consumption recounted from the recipe. Keys
// from G_ZSR_ID. Rights: UPR_PRD_ZPR.

#include "uLog.h"

class LogZsr : public TLog
{
public:
    static constexpr int iPRODUKCJA_ZAKONCZONA = -201;
    static constexpr int iPONIZEJ_REZERWACJI = -202;

    LogZsr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Slot 2: the component's material replaced by a substitute chosen in its stock list; the
    // procedure's result, 0 when nothing was chosen or the item is finished.
    int Zamiennik(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 3: a material chosen in the production warehouse's stock added beside the component; the
    // new component's key, 0 when nothing was chosen, -105 for a component or item not found, -201
    // (shown) at 4.
    int DodajSurowiecDoProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 4: the consumption of the components of "ID_LIST" recounted from their recipe for
    // "ZPRPZ_ILOSC_WYPRODUKOWANA"; 0.
    int PrzeliczIlosc(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The status of the component's item, 4 (finished) when it is empty or no number.
    int statusPozycji(const QString &pozycja) const;
};
