// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmScsLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"

namespace {

// Describes the columns of the work time list and wraps its add, edit and delete, so that a
// successful change also refreshes an open MI_SDZ list. Add and edit share poZapisie; delete
// refreshes the activities itself.
constexpr TKolumnaListy kKolumnyScsLst[] = {
    {"DZL_KOD", 100, false},
    {"DZL_OPIS", 250},
    {"DATA_OD", 130, true, "cxerDataCzas"},
    {"DATA_DO", 130, true, "cxerDataCzas"},
    {"CZAS", 80},
    {"KOSZT", 100, true, "cxerKwota"},
    {"PRC_KOD", 100},
    {"PRC_NAZWISKO_IMIE", 200, false},
    {"GPR_KOD", 100},
    {"UWAGI", 300},
};

void odswiezCzynnosci(int klucz)
{
    const int czynnosci = IDX("MI_SDZ");
    if (AppIF && AppIF->OpenLists.Exs(czynnosci))
        AppIF->OpenLists.Val(czynnosci)->Refresh(klucz);
}

}   // namespace

const TOpisListy kOpisScsLst = {"fmScsLst", kKolumnyScsLst, pbKlonuj};

int TfmScsLst::poZapisie(int wynik, int master)
{
    if (wynik > 0) {
        // The activities go first and this list last, with the saved key; a result of 0 or less
        // refreshes neither.
        odswiezCzynnosci(master);
        Refresh(wynik);
    }
    return wynik;
}

int TfmScsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Read before the base call, so the refresh uses the master under which the add began.
    const int master = KluczMastera();
    return poZapisie(TfmMchListaOpisana::DodajRekord(values, params), master);
}

int TfmScsLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int master = KluczMastera();
    return poZapisie(TxfmListaBazowa::EdytujRekord(values, params), master);
}

int TfmScsLst::UsunRekord(int id, TAppMapa *params)
{
    const int wynik = TfmMchListaOpisana::UsunRekord(id, params);
    if (wynik > 0)
        odswiezCzynnosci(0);
    return wynik;
}

#include "moc_ufmScsLst.cpp"
