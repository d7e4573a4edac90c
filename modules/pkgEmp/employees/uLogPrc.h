// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrc: the logic of employees (PRACOWNICY, MI_PRC), keys from G_PRC_ID. Adding, editing and
// cloning run the employee card inside a transaction on a back-end of their own: a cancelled card
// leaves nothing; a new or cloned employee then gets a work-calendar template of its own (through
// the templates' logic object, skipped with a warning while no module registers it). Published
// operations: 0 the settlement print with its period, 1 an active employee by card code, 2 a new
// random identifier, 3 calendar days over a period, 4 one right switched.
// Rights: UPR_PRC_EPR_DDJ to add and clone, UPR_PRC_EPR_EDC to edit, UPR_PRC_EPR_USN to delete.

#include "uEmpSloty.h"
#include "uLog.h"

#include <functional>

class LogPrc : public TLog
{
public:
    static constexpr int sDrukujRozliczeniePracownikow = sloty::prc::kDrukujRozliczeniePracownikow;
    static constexpr int sIdPrcFromNumSer = sloty::prc::kIdPrcFromNumSer;
    static constexpr int sGenerujIdPracownika = sloty::prc::kGenerujIdPracownika;
    static constexpr int sUstawDzienWolny = sloty::prc::kUstawDzienWolny;
    static constexpr int sZaznaczUprawnienie = sloty::prc::kZaznaczUprawnienie;

    static constexpr int iBRAK_GRUPY = -901;
    static constexpr int iPRACOWNIK_SYSTEMOWY = -902;
    static constexpr int iIDENTYFIKATOR_ZAJETY = -903;

    // The identifier's alphabet: no Q and no V.
    static constexpr const char *kAlfabet = "ABCDEFGHIJKLMNOPRSTUWXYZ1234567890";

    LogPrc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The card code unique among the other employees (-903, field NUMER_SERYJNY), then a group
    // chosen (-901 for the key "0").
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The values with an empty KOD saved as a new employee without checks; its key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A system employee (SYSTEMOWY 1, or a row that cannot be read) is refused with -902.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The multi-record edit of MI_PRC_, without a transaction.
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The employee, rights, attachment, right-tree, leave and template-day tables, the calendar
    // view and the four employee procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // Gives employee id a template of its own (KOD = the employee's) when it has none.
    void UstawSzablonPracy(int id);

private:
    // Adding and cloning: the add right, then the work on the maps (local ones for null) in the
    // logic's own transaction; the new employee's template after the commit.
    using TPracaNowego = std::function<int(TAppMapa &params, TAppMapa &wartosci)>;
    int NowyPracownik(TAppMapa *params, TAppMapa *wartosci, const TPracaNowego &praca);
    // The defaults of a new employee, each only when absent.
    void DomyslneDodawania(TAppMapa &wartosci) const;

    int DrukujRozliczeniePracownikow(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int IdPrcFromNumSer(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int GenerujIdPracownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UstawDzienWolny(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZaznaczUprawnienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
