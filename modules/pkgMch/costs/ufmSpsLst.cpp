// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSpsLst.h"

#include "uAppLog.h"
#include "uvynRefreshData.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {{"DATA_OD", 130, true, "cxerDataCzas"}, {"DATA_DO", 130, true, "cxerDataCzas"}};
const QString kRzeczywisty = QStringLiteral("RZECZYWISTY");

}   // namespace

const TOpisListy kOpisSpsLst = {"fmSpsLst", kKolumny, pbKlonuj};

void TfmSpsLst::AfterCreate()
{
    const QString rodzaj = AppLog::vynValue(Params, kRzeczywisty);
    if (rodzaj == u"0" || rodzaj == u"1")
        rdMain->Conditions.insert(
            {kRzeczywisty, TvynDbWhereConditions(vynSqlGlobal::woEqual, rodzaj, QString(), false, false)});
    TfmMchListaOpisana::AfterCreate();
}

int TfmSpsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *w = values ? values : &wlasne;
    (*w)[kRzeczywisty] = AppLog::vynValue(Params, kRzeczywisty);
    return TfmMchListaOpisana::DodajRekord(w, params);
}
