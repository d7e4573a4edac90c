// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLwpLst.h"

#include "uxfmSumyListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

namespace {

// Lists meter readings and keeps the open meter list in step with them. BeforeShow adds the footer
// and then decides whether the object columns stay. Adding, editing and deleting run the base
// operation first and hand its result to OdswiezOtwarta, which returns it unchanged to the caller.
constexpr TKolumnaListy kKolumnyLwpLst[] = {
    {"MSZ_KOD"},
    {"MSZ_NAZWA", 200},
    {"MSZ_OPIS", 200, false},
    {"MSZ_NUMER_INW", 100, false},
    {"MSZ_NUMER_FABRYCZNY"},
    {"MSZ_KOD_KRESKOWY", 100, false},
    {"LCZ_KOD", 120},
    {"DATA", 120},
    {"STAN", 90, true, "cxerIlosc"},
    {"STAN_BIEZACY", 90, true, "cxerIlosc"},
    {"JM_KOD", 60},
    {"KNT_KOD"},
    {"KNT_NAZWA", 200, false},
    {"PRD_KOD"},
    {"PRD_NAZWA", 200, false},
    {"UWAGI", 250},
    {"LWP_KOSZT", 90, true, "cxerKwota"},
};

}   // namespace

const TOpisListy kOpisLwpLst = {"fmLwpLst", kKolumnyLwpLst, pbKlonuj};

namespace mch {

int OdswiezOtwarta(int identyfikator, int wynik)
{
    // When no list is open under the identifier, nothing is refreshed and the result still goes
    // back.
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(identyfikator))
            lista->Refresh(0);
    return wynik;
}

}   // namespace mch

void TfmLwpLst::BeforeShow()
{
    TfmMchListaOpisana::BeforeShow();
    // The footer: the sum of the costs and the count of the readings.
    StopkaListy(*tvMain, "DATA", {{"LWP_KOSZT", nullptr}}, {true, true, true});
    // The master identifier arrives as text, hence the comparison of strings. Under an MI_LWS
    // master the method ends here and the six object columns remain.
    if (parametr(QStringLiteral("_@MASTER_MI")) == QString::number(IDX("MI_LWS")) || !IF)
        return;
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
    // The names are separated by colons, with one at each end as well.
    p.InsOvr(QStringLiteral("FIELD_NAMES"),
             QStringLiteral(":MSZ_KOD:MSZ_NAZWA:MSZ_OPIS:MSZ_NUMER_INW:MSZ_NUMER_FABRYCZNY:MSZ_KOD_KRESKOWY:"));
    IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

int TfmLwpLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LCZ"), TfmMchListaOpisana::DodajRekord(values, params));
}

int TfmLwpLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LCZ"), TfmMchListaOpisana::EdytujRekord(values, params));
}

int TfmLwpLst::UsunRekord(int id, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LCZ"), TfmMchListaOpisana::UsunRekord(id, params));
}

#include "moc_ufmLwpLst.cpp"
