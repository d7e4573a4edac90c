// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEcz: the logic of work-time registrations (ETAPY_CZASY, MI_ECZ) at the shop floor. Its slots
// keep their fixed numbers (sloty::ecz); the registry holds its named settled-period test
// "Ecz_Data_w_okresie_nie_rozliczonym" while it lives. Keys from P_ECZ_ID. Rights: UPR_PRD_ZPR.

#include "uLog.h"

class QDateTime;
class QVariant;
class TvynParametry;

class LogEcz : public TLog
{
public:
    static constexpr int iKONIEC_PRZED_POCZATKIEM = -201;
    static constexpr int iOKRES_ROZLICZONY = -202;
    static constexpr int iUSUN_ZAKONCZONY = -203;
    static constexpr int iEDYTUJ_ZAKONCZONY = -204;
    static constexpr int iEDYTUJ_ILOSC = -205;

    LogEcz();
    ~LogEcz() override;

    QString NewPKValue() override;
    // The texts of -201…-205, an empty one for -101, else the stored-procedure message of the code.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The start outside every settled period (else -202 shown, 0), then, unless skipped, a stop not
    // before the start (-201 shown and returned); 1.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // True when the day of the date (empty: now) begins after the end of the last settled period;
    // false (with -202 shown when asked) otherwise.
    bool CzyDataPrzypadaNaOkresNieRozliczony(const QString &data, bool pokazKomunikat);
    // The named function: DATA, BRAK_KOMUNIKATU "1" to show nothing; a boolean.
    QVariant Ecz_Data_w_okresie_nie_rozliczonym(TvynParametry *p);
    // The workstation's identification switches as one mode: 0 none, 1 worker, 2 worker and work
    // centre, 3 also other groups, 4 any other combination.
    int SprawdzWarunkiStanowiska() const;

    // Slot 2: 1 when the worker (id) is at work by his newest card reading, else 0.
    int SprawdzOdczyt(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 3: the activity SZUKANA_CZYNNOSC into the result (KOD, OPIS, FK_CZN_OTC, ID); 1 found, 0 not,
    // -1 on a database error.
    int SzukajCzynnosci(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 9: 1 when ECZ_ID is its worker's latest registration on its stage, else 0.
    int CzyOstatniEczPracownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The quantity done and the activity of a stop on the stage: the proposal of the order item logic,
    // asked in DI_EPR_ILOSC when the stage edits it ("1") or has several activities; ILOSC and CZN_ID
    // land in the result whatever the answer. Above 0 when the quantity is known, else the dialog's result.
    int EdycjaIlosciOrazCzynnosci(const QString &etap, TAppMapa *wynik, QWidget *owner);
    // Slot 8: the quantity ILOSC (activity CZN_ID) on the worker's newest registration on EPR_ID; a
    // stage that keeps no work time first gets a registration of its own. The quantity row's key, 1
    // when there was nothing to write, 0 when the stage or the registration is missing.
    int RejestrujCzasPracyOrazIlosci(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The worker's entry (TYP 0) or exit (TYP 1) reading, written only when it changes his presence;
    // its key, or 0 when nothing was written.
    int WejsciePracownikaDoPracy(const QString &pracownik);
    int WyjsciePracownikaZPracy(const QString &pracownik);

private:
    int odczyt(const QString &pracownik, bool wejscie);
    bool m_funkcja = false;   // this object registered the named function
};
