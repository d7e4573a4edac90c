// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEpr: the logic of production stages (ETAPY_PRODUKCJI, MI_EPR). The validation of a stage edit
// turns a changed finished quantity into a production step before the save (the item's stage step, or
// the undo procedure), and refuses a move to another warehouse's work centre while raw material of the
// stage is reserved; the edit runs in a transaction of its own; slots assign a worker or a machine,
// identify the item of a serial number, undo or reduce a stage's finished quantity. Keys from
// G_EPR_ID. Rights: UPR_PRD_ZPR (the edit right for the writing slots).

#include "uLog.h"

class LogEpr : public TLog
{
public:
    static constexpr int iNIE_ODNALEZIONO = -301;
    static constexpr int iZAKONCZONY = -302;
    static constexpr int iPONAD_POZYCJE = -303;
    static constexpr int iREZERWACJA = -304;

    LogEpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // Slot 0: a worker for the stage (id) or the selection; slot 2: a machine, "_@NULL" clears it.
    int PrzydzielPracownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PrzydzielMaszyne(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1: the key of the only item at 2 of "NUMER_SERYJNY" (-1920, -1921, -1922); "NSR_ID" written.
    int IdentyfikujNsr(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 3: the stage's finished quantity set back to "ILOSC" (none: one step back) by the database.
    int CofnijEtapProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 4: "EPR_ID"'s finished quantity reduced by "ILOSC" (never below 0).
    int ZmniejszIloscNaEpr(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    struct TPrzydzial;
    int przydziel(const TPrzydzial &rodzaj, TAppMapa *params, QWidget *owner, int id);
    int krokProdukcji(const QString &pk, const TAppMapa *wartosci, QString &pole);
    int zmianaGniazda(const QString &pk, const TAppMapa *wartosci);
};
