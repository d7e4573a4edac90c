// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLwsLst.h"

#include "uxfmSumyListy.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ufmLwpLst.h"

namespace {

// Shows dated work-time entries with ILOSC in the footer, and passes the result of each add, edit
// and delete to OdswiezOtwarta, so that a result above 0 refreshes the open MI_LNE list.
constexpr TKolumnaListy kKolumnyLwsLst[] = {{"DATA", 140}, {"ILOSC", 100, true, "cxerIloscCalkowita"}};

}   // namespace

const TOpisListy kOpisLwsLst = {"fmLwsLst", kKolumnyLwsLst, pbKlonuj};

void TfmLwsLst::BeforeShow()
{
    TfmMchListaOpisana::BeforeShow();
    StopkaListy(*tvMain, "DATA", {{"ILOSC", "# ##0"}});
}

int TfmLwsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Adding goes through DodajDoMastera, with FK_LWS_LNE as the field that ties the entry to its
    // line.
    return mch::OdswiezOtwarta(IDX("MI_LNE"), DodajDoMastera(QStringLiteral("FK_LWS_LNE"), values, params));
}

int TfmLwsLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LNE"), TfmMchListaOpisana::EdytujRekord(values, params));
}

int TfmLwsLst::UsunRekord(int id, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LNE"), TfmMchListaOpisana::UsunRekord(id, params));
}

#include "moc_ufmLwsLst.cpp"
