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
    // The terminal's add: START 1 starts the product row PPR_ID, START 0 resumes it (KONTEKST "PRD") or
    // writes the worker's entry (KONTEKST "WEJDZ"); the new registration's key, or 0.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes one registration (after the list's question): not in a settled period (0), not on a
    // finished stage (-203), after the question of its kind (RODZAJ_OPERACJI); with its quantities,
    // the stage's finished quantity lowered by their sum, in one transaction. 1, or 0 / a code.
    int Usun(const QString &pk, TAppMapa *params) override;
    // Edits one registration in a transaction of its own: a quantity row (RODZAJ_OPERACJI "2") is
    // refused (-205), a settled start gives 0, a finished stage asks first; after the form a changed
    // start or stop must pass the moment test, else the whole edit is rolled back. 1, or 0 / a code.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // After the form saved: the moments of registration id that differ from the old ones pass the
    // moment test (readings checked with "1").
    bool SprawdzPoprawnoscEdytowanychDanych(const QString &id, const QString &staryStart, const QString &staryStop,
                                            const QString &sprawdzOdczyty);
    // P_TEST_RCP with the inputs (PI_PRC_ID, PI_EPR_ID, PI_DATA, PI_SPRAWDZ_ODCZYTY): its PO_WYNIK, a
    // refusal shown through the stored-procedure messages.
    int WykonajProcedureSprawdzajaca(TAppMapa *wejscie);
    // The registrations, stages, assignments, quantities, readings, the terminal rows and the stage
    // procedures move onto the transaction's back-end together.
    void ZmienDbTech(TvynDbTech *dbt) override;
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

    // Slot 4: the worker's (ID_PRC) suspended products on unfinished stages, at the work centre ID_GPD
    // when it is above 0.
    int IloscWstrzymanych(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 11: a registration opened again on each of those stages; the number opened.
    int WznowWszystkieWstrzymaneEczDlaPracownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 10: the open registrations of every worker on EPR_ID closed, after DI_PRC_TRM confirms it
    // (not asked with NIE_POKAZUJ_LISTY_PRACOWNIKOW "1" or when only PRC_ID_NIE_POKAZUJ works there);
    // 1 for a stage without work time, the dialog's result, or 0 when a close failed.
    int WstrzymajCzasPracyPracownikowEtapu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The worker's open registrations on the stage closed at the server's moment: 1, -1 on a
    // database error.
    int WstrzymajCzasPracyPracownika(const QString &pracownik, const QString &etap);
    // A registration of the worker on the stage opened now: its key or the save's code.
    int WznowCzasPracyPracownika(const QString &pracownik, const QString &etap);
    // The worker's status on a stage that registers work time, else the stage's.
    static int StatusOperacjiTerminala(int rejestrujCzas, int statusPracownika, int statusEtapu);

    // The worker's entry (TYP 0) or exit (TYP 1) reading, written only when it changes his presence;
    // its key, or 0 when nothing was written.
    int WejsciePracownikaDoPracy(const QString &pracownik);
    int WyjsciePracownikaZPracy(const QString &pracownik);

    // Start of work on the terminal row (with FK_ECZ_AGR): the status refusal, the stage procedure for a
    // stage not started, the registration where the stage keeps work time; its key or 0.
    int Start(const TAppMapa &wiersz, TAppMapa *wartosci);
    // Resume of a suspended product (KONTEKST, FK_ECZ_AGR, ZAKONCZONY in the row), or the entry with
    // KONTEKST "WEJDZ"; the new registration's key or 0.
    int Wznow(const TAppMapa &wiersz, TAppMapa *wartosci);
    // The worker's (FK_ECZ_PRC) open registrations closed on the row's stage, or with KONTEKST "WYJDZ"
    // on every stage he works on, then his exit; wyjscie tells whether the exit reading was written. 1.
    int WstrzymajZWyjsciemLubBez(TAppMapa *params, QWidget *owner, bool *wyjscie = nullptr);
    // Slot 0: STOP 1 ends the operation (quantity, stage procedure, the stage's other workers) in one
    // transaction; otherwise suspends, with KONTEKST "WYJDZ" leaving (WYJSCIE "1" in the result).
    int Stop(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slots 5 and 6: the end of the day of the workers of ID_PRC_LST, or of the members of the groups
    // of ID_AGR_LST (each worker once); the number of exits written.
    int StopPracownicy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int StopGrupy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 7: the serial-number reader dialog with the caller's parameters.
    int Czytnik(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1: the product of the code SZUKANY_KOD (NSR_ID into the result), then its assignment to the
    // logged-in worker or to the piecework group GRUPA_AKORDOWA; 2 when no product has the code, the
    // identification's code (shown) when it fails.
    int SzukajKod(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The product NSR_ID for the logged-in worker ZALOGOWANY at GNIAZDO_PRODUKCYJNE_ID (questions where
    // another holds it), or for GRUPA_AKORDOWA: 1 may be worked on, 0 refused or declined, 3 the
    // workstation's conditions forbid it.
    int PrzydzielNsrDoPracownika(TAppMapa *params);
    int PrzydzielNsrDoGrupyAkordowej(TAppMapa *params);
    // The assignment of the product's item at 2 to ZALOGOWANY or to the members of AGR_ID through the
    // assignment procedures: their result, 1 when one of them holds it already without a work centre.
    int Przydziel(TAppMapa *params);
    // The deletion question of a registration's row of the kind (0 the start, 1 the interval); true
    // unless the operator answers "Nie" (no question for another kind).
    bool CzyNaPewnoUsunacEcz(const QString &id, const QString &rodzaj);
    // ZAKONCZONY / REJESTRUJ_CZAS_PRACY of the stage read by key equal "1".
    bool CzyEtapZakonczony(const QString &etap) const;
    bool CzyRejestrujemyCzasPracy(const QString &etap) const;
    // FK_ECZ_EPR of the registration; "0" for a key that is no whole number other than 0, or none.
    QString ZwrocEprId(const QString &id) const;
    // The sum of the registration's quantities as the database gives it ("0" without any).
    QString ZwrocSumeIlosciEil(const QString &id) const;
    // The serial-number labels of the order item (record) with the print schema; nothing below 1.
    static void DrukujNsr(int schemat, int rekord, QWidget *owner, bool podglad);

private:
    // An open registration of the values on the terminal row's stage and item (with its group),
    // validated and checked; its key or 0.
    int rejestracja(const TAppMapa &wiersz, const TAppMapa *wartosci);
    int zakonczDzien(const QStringList &pracownicy, QWidget *owner);
    int odczyt(const QString &pracownik, bool wejscie);
    bool m_funkcja = false;   // this object registered the named function
};
