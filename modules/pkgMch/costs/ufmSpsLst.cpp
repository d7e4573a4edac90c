// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSpsLst.h"

#include "uAppLog.h"
#include "uvynRefreshData.h"

namespace {

// Keeps a downtime list to one kind: its RZECZYWISTY param becomes a condition of the query and a
// value of the row being added.
constexpr TKolumnaListy kKolumnySpsLst[] = {{"DATA_OD", 130, true, "cxerDataCzas"},
                                            {"DATA_DO", 130, true, "cxerDataCzas"}};
const QString kRzeczywistySpsLst = QStringLiteral("RZECZYWISTY");

}   // namespace

const TOpisListy kOpisSpsLst = {"fmSpsLst", kKolumnySpsLst, pbKlonuj};

void TfmSpsLst::AfterCreate()
{
    // Any value other than "0" or "1" adds no condition, so the kind is then not filtered here.
    const QString rodzaj = AppLog::vynValue(Params, kRzeczywistySpsLst);
    if (rodzaj == u"0" || rodzaj == u"1")
        rdMain->Conditions.insert(
            {kRzeczywistySpsLst, TvynDbWhereConditions(vynSqlGlobal::woEqual, rodzaj, QString(), false, false)});
    TfmMchListaOpisana::AfterCreate();
}

int TfmSpsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // The list's kind overwrites one given by the caller.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[kRzeczywistySpsLst] = AppLog::vynValue(Params, kRzeczywistySpsLst);
    return TfmMchListaOpisana::DodajRekord(w, params);
}

#include "moc_ufmSpsLst.cpp"
